// Whole sessions: each tests/scenario/NAME.play played by zomeda-cli play in a folder of its own
// (the files a script saves and loads are relative to it), against the reviewed NAME.transcript,
// in which kVersionMark stands for the program's version. Regenerate with
// scripts/update-golden.sh, then review the diff.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/cli_run.h"
#include "figure/version.h"
#include "qt/gui_session.h"
#include "source_dir.h"

namespace zm {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(ZM_SOURCE_DIR) / "tests/scenario";

// Written in place of the version, so that a new version changes no transcript
// (scripts/update-golden.sh puts it there).
constexpr std::string_view kVersionMark = "@VERSION@";

// A transcript as the current version plays it.
std::string ExpectedOutput(const fs::path& transcript) {
  std::string text = ReadBytes(transcript);
  for (std::size_t at = text.find(kVersionMark); at != std::string::npos;
       at = text.find(kVersionMark, at + kProgramVersion.size()))
    text.replace(at, kVersionMark.size(), kProgramVersion);
  return text;
}

class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = fs::current_path();
    dir = fs::temp_directory_path() /
          ("zm-scenario-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(home);
    fs::remove_all(dir);
  }
  fs::path home, dir;
};

TEST_F(ScenarioTest, EverySessionPlaysAsReviewed) {
  int sessions = 0;
  for (const auto& entry : fs::directory_iterator(kScenarios)) {
    if (entry.path().extension() != ".play") continue;
    ++sessions;
    SCOPED_TRACE(entry.path().filename().string());
    const CliRun run = Cli({"play", entry.path().string()});
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_EQ(run.err, "");
    fs::path transcript = entry.path();
    transcript.replace_extension(".transcript");
    EXPECT_EQ(run.out, ExpectedOutput(transcript));
  }
  EXPECT_GE(sessions, 3);
}

// The picture is the window's as it stands at the end: here the triangle of the session,
// drawn on the 640 x 480 client area.
TEST_F(ScenarioTest, PngIsTheWindowsPictureAtTheEnd) {
  const CliRun run = Cli({"play", (kScenarios / "session.play").string(), "--png", "end.png"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  GuiSession gui;
  const QImage picture("end.png");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), 640);
  EXPECT_EQ(picture.height(), 480);
  const QRgb background = picture.pixel(0, 0);
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != background;
  EXPECT_GT(drawn, 500);
}

TEST_F(ScenarioTest, UnreadableScriptOrWrongWordsAreRefused) {
  const CliRun missing = Cli({"play", "missing.play"});
  EXPECT_EQ(missing.status, kExitUnusable);
  EXPECT_NE(missing.err.find("missing.play"), std::string::npos);
  EXPECT_EQ(missing.out, "");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"play"}, {"play", "a.play", "--png"}, {"play", "a.play", "--size", "x.png"},
        {"play", "a.play", "b.play"}}) {
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_NE(run.err.find("zomeda-cli play SCRIPT [--png OUT]"), std::string::npos);
  }
}

}  // namespace
}  // namespace zm
