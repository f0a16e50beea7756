// Number texts: any text reads as a number or as none, the same way through every entry point;
// every finite value the program writes reads back (exactly from the shortest text, to 15
// significant digits from the shown one).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_run.h"
#include "text/number_reading.h"
#include "text/number_text.h"

namespace {

void CheckWrittenReadsBack(double x) {
  const std::string shortest = zm::ShortestNumberText(x);
  if (zm::ReadNumber(shortest) != x) zm::fuzz::Fail("the shortest text does not read back", shortest);
  const std::string shown = zm::NumberText(x);
  if (std::string_view(zm::NumberTextChars(x).View()) != shown)
    zm::fuzz::Fail("the two number writers differ", shown);
  const double back = zm::ReadNumber(shown);
  if (!std::isfinite(back) || std::abs(back - x) > 1e-14 * std::abs(x))
    zm::fuzz::Fail("a shown number does not read back to 15 digits", shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto leading = zm::ReadLeadingNumber(text);
  const double read = zm::ReadNumber(text);
  if (leading ? !(read == *leading || (std::isnan(read) && std::isnan(*leading))) : read != 0)
    zm::fuzz::Fail("ReadNumber and ReadLeadingNumber differ", text);
  if (leading && std::isnan(*leading)) zm::fuzz::Fail("a text reads as NaN", text);
  (void)zm::RoundToInt16(read);
  if (std::isfinite(read)) CheckWrittenReadsBack(read);
  return 0;
}
