// Each example, loaded and reported, against the reviewed report in tests/golden; and each example
// saved again gives its own bytes. The examples come from scripts/update-examples.sh, the reports
// from scripts/update-golden.sh: two runs, each diff reviewed on its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "cli/cli_run.h"
#include "source_dir.h"

namespace zm {
namespace {

namespace fs = std::filesystem;

std::string AfterFirstLine(const std::string& text) {
  const auto end = text.find('\n');
  return end == std::string::npos ? std::string() : text.substr(end + 1);
}

TEST(Golden, ExamplesReportAsReviewedAndSaveToTheirOwnBytes) {
  const fs::path source = ZM_SOURCE_DIR;
  // A scratch file of this run's own, so that runs side by side do not share it.
  const fs::path scratch =
      fs::temp_directory_path() / ("zm-golden-" + std::to_string(std::random_device{}()) + ".txt");
  int examples = 0;
  for (const auto& entry : fs::directory_iterator(source / "examples")) {
    if (entry.path().extension() != ".txt") continue;
    ++examples;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    const CliRun report = Cli({"report", entry.path().string()});
    ASSERT_EQ(report.status, kExitDone) << report.err;
    EXPECT_EQ(report.err, "");
    EXPECT_EQ(AfterFirstLine(report.out),
              AfterFirstLine(ReadBytes(source / "tests/golden" / (name + ".report.txt"))));

    ASSERT_EQ(Cli({"save", entry.path().string(), scratch.string()}).status, kExitDone);
    EXPECT_EQ(ReadBytes(scratch), ReadBytes(entry.path()));
  }
  fs::remove(scratch);
  EXPECT_GE(examples, 3);
}

}  // namespace
}  // namespace zm
