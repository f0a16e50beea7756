/*
 * Tests the command-line tool end to end on one fixture and every sample figure. Each test works
 * in its own temporary folder, named after the test and removed afterwards. The tests check that
 * report and save round-trip, that unusable input and wrong usage exit with their own codes and
 * messages, and that help prints the usage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_run.h"
#include "source_dir.h"

namespace zm {
namespace {

namespace fs = std::filesystem;

const std::string kSourceDir = ZM_SOURCE_DIR;

// The report without its first line, which names the file.
std::string WithoutFileName(const std::string& report) { return report.substr(report.find('\n')); }

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("zm-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

std::vector<fs::path> SampleFiles() {
  // The fixture always comes first, followed by every .txt in examples in directory order.
  std::vector<fs::path> files = {kSourceDir + "/tests/fixtures/bench60.txt"};
  for (const auto& entry : fs::directory_iterator(kSourceDir + "/examples"))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  return files;
}

TEST_F(CliTest, SaveThenReportGivesTheSameReportAndASecondSaveTheSameBytes) {
  for (const fs::path& file : SampleFiles()) {
    SCOPED_TRACE(file.string());
    const CliRun report = Cli({"report", file.string()});
    ASSERT_EQ(report.status, kExitDone) << report.err;
    // rfind at position 0 returning 0 checks that the report starts with that line.
    EXPECT_EQ(report.out.rfind("FileName : " + file.string() + "\n", 0), 0u);
    // The report uses bare LF line ends.
    EXPECT_EQ(report.out.find('\r'), std::string::npos);

    const fs::path once = dir / "once.txt", twice = dir / "twice.txt";
    ASSERT_EQ(Cli({"save", file.string(), once.string()}).status, kExitDone);
    ASSERT_EQ(Cli({"save", once.string(), twice.string()}).status, kExitDone);
    // A saved file saved again is byte for byte the same, so saving settles after one pass.
    EXPECT_EQ(ReadBytes(once), ReadBytes(twice));
    // Only the first line may differ, since it names the file that was read.
    EXPECT_EQ(WithoutFileName(Cli({"report", once.string()}).out), WithoutFileName(report.out));
  }
}

TEST_F(CliTest, UnusableInputExitsOneAndSaysWhy) {
  const fs::path missing = dir / "missing.txt";
  const CliRun run = Cli({"report", missing.string()});
  EXPECT_EQ(run.status, kExitUnusable);
  EXPECT_NE(run.err.find("beep"), std::string::npos);
  EXPECT_NE(run.err.find(missing.string()), std::string::npos);
  EXPECT_TRUE(run.out.empty());

  const fs::path bad = dir / "bad.txt";
  // A file holding only "99" and CR LF, which the tool refuses.
  std::ofstream(bad, std::ios::binary) << "99\r\n";
  const CliRun refused = Cli({"save", bad.string(), (dir / "out.txt").string()});
  EXPECT_EQ(refused.status, kExitUnusable);
  EXPECT_NE(refused.err.find("message: "), std::string::npos);
  // A refused save leaves no output file.
  EXPECT_FALSE(fs::exists(dir / "out.txt"));
}

TEST_F(CliTest, WrongUsageExitsTwoWithTheUsageAndHelpPrintsIt) {
  // Each list has a missing argument, one too many, or an unknown command.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"report"}, {"save", "a"}, {"report", "a", "b"}, {"draw", "a"}}) {
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_NE(run.err.find("usage: zomeda-cli"), std::string::npos);
  }
  for (const char* help : {"--help", "-h"}) {
    const CliRun run = Cli({help});
    EXPECT_EQ(run.status, kExitDone) << help;
    EXPECT_NE(run.out.find("usage: zomeda-cli"), std::string::npos) << help;
    EXPECT_TRUE(run.err.empty()) << help;
  }
}

}  // namespace
}  // namespace zm
