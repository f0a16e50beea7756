// Any bytes as a construction file: the loader takes or refuses them without harm, and a figure
// it takes gives the same report after a save and a reload.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_run.h"
#include "text/report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zm::fuzz::Run run;
  if (!zm::fuzz::LoadBytes(run, {reinterpret_cast<const char*>(data), size})) return 0;
  (void)zm::ReportText(run.app.fig, run.app.CurrentFile);
  zm::fuzz::CheckConsistent(run.app);
  zm::fuzz::CheckRoundTrip(run.app, zm::fuzz::Values::kRead);
  return 0;
}
