/*
 * Runs the command-line tool's render and bench subcommands through Cli and checks the exit
 * status, both output streams and the files left in a temporary folder of the test's own. The
 * fixture makes that folder before each test and removes it after. Tests that end by asserting the
 * folder is empty show that a failed run wrote nothing. Successful renders are read back as PNG
 * pixels or SVG text. Failing runs are checked for the usage text, the path or the reason on
 * stderr, and runs through FaultyFileSystem or KilledBeforeRename check that a file already at the
 * output path survives a write that did not finish.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/cli_run.h"
#include "platform_posix/faulty_file_system.h"
#include "qt/gui_session.h"
#include "source_dir.h"

namespace zm {
namespace {

namespace fs = std::filesystem;

// Figure that every run expected to succeed loads; the missing-input cases use another path inside
// the test folder.
const std::string kBench60 = ZM_SOURCE_DIR + "/tests/fixtures/bench60.txt";

class RenderCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test, so each test has its own under the system
    // temporary directory.
    dir = fs::temp_directory_path() /
          ("zm-render-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
  }
  // remove_all deletes whatever a run wrote, so no test sees another's files.
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  fs::path dir;
};

TEST_F(RenderCliTest, PngHasTheAskedSizeAndShowsTheFigureOnTheBackground) {
  struct Case {
    std::vector<std::string> size;
    int width, height;
  };
  // The first case passes no --size and so checks the default of 640 by 480; the second checks
  // that an explicit WIDTHxHEIGHT is followed.
  for (const Case& c : {Case{{}, 640, 480}, Case{{"--size", "320x200"}, 320, 200}}) {
    SCOPED_TRACE(c.width);
    std::vector<std::string> args = {"render", kBench60, Path("figure.png")};
    args.insert(args.end(), c.size.begin(), c.size.end());
    const CliRun run = Cli(args);
    ASSERT_EQ(run.status, kExitDone) << run.err;
    // A successful render prints nothing on stdout.
    EXPECT_TRUE(run.out.empty());
    // Reading the picture back needs the application for the image plugins as well.
    GuiSession gui;
    const QImage picture(QString::fromStdString(Path("figure.png")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), c.width);
    EXPECT_EQ(picture.height(), c.height);
    // The top-right pixel must be the light grey background (192, 192, 192).
    EXPECT_EQ(picture.pixel(c.width - 1, 0), qRgb(192, 192, 192));
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 64;
    EXPECT_GT(dark, 500) << "lines, circles and labels in black";
  }
}

TEST_F(RenderCliTest, SvgIsADocumentOfTheClientSizeWithTheLabels) {
  const CliRun run = Cli({"render", kBench60, Path("figure.svg"), "--size", "400x300"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const std::string svg = ReadBytes(Path("figure.svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // The viewBox must equal the asked size, so the document's user units are the client's pixels.
  EXPECT_NE(svg.find("viewBox=\"0 0 400 300\""), std::string::npos);
  EXPECT_NE(svg.find(">A</text>"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST_F(RenderCliTest, WrongUsageExitsTwoAndWritesNothing) {
  const std::string png = Path("out.png");
  // The cases cover an extension other than .png or .svg, no extension, no output path, --size
  // with no value, with one number, with a zero, negative, non-digit or too large side, an unknown
  // option, a size in the place of an argument, and bench or report given the wrong words.
  const std::vector<std::vector<std::string>> cases = {
      {"render", kBench60, Path("out.bmp")},
      {"render", kBench60, Path("out")},
      {"render", kBench60},
      {"render", kBench60, png, "--size"},
      {"render", kBench60, png, "--size", "640"},
      {"render", kBench60, png, "--size", "0x480"},
      {"render", kBench60, png, "--size", "640x-1"},
      {"render", kBench60, png, "--size", "64ox480"},
      {"render", kBench60, png, "--size", "100000x480"},
      {"render", kBench60, png, "--width", "640x480"},
      {"render", kBench60, png, "640x480", "--size"},
      {"bench"},
      {"bench", kBench60, "--size", "x"},
      {"bench", kBench60, "extra"},
      {"report", kBench60, "--size", "640x480"},
  };
  for (const auto& args : cases) {
    std::string line;
    // Joins the arguments so a failing case names itself in the trace.
    for (const auto& a : args) line += a + " ";
    SCOPED_TRACE(line);
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_NE(run.err.find("usage: zomeda-cli"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
  }
  // No case may leave any file behind, not even a partial picture.
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(RenderCliTest, UnusableInputOrPlaceExitsOne) {
  struct Case {
    std::string name;
    std::vector<std::string> args;
    // The text stderr must contain: the missing input's path, or the output that could not be
    // created; the SVG case asks only for the file name.
    std::string says;
  };
  const std::string missing = Path("missing.txt");
  const std::string noFolder = Path("no/such/folder/out.png");
  for (const Case& c : {
           Case{"missing figure, png", {"render", missing, Path("out.png")}, missing},
           Case{"missing figure, svg", {"render", missing, Path("out.svg")}, missing},
           Case{"missing figure, bench", {"bench", missing}, missing},
           Case{"picture cannot be written", {"render", kBench60, noFolder}, noFolder},
           Case{"svg cannot be written", {"render", kBench60, Path("no/such/out.svg")}, "out.svg"},
       }) {
    SCOPED_TRACE(c.name);
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, kExitUnusable);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(RenderCliTest, AFailedPictureWriteLeavesThePreviousPictureAndSaysWhy) {
  using testing_files::Fault;
  // Bytes put at the output path before the run; any write that got through would change them.
  const std::string previous = "the previous picture";
  struct Case {
    const char* what;
    Fault fault;
    const char* reason;
  } cases[] = {
      {"folder refusing a new file", Fault::kFolderRefused, "保存先のフォルダに書き込めません。"},
      {"full disk", Fault::kDiskFull, "ディスクの空き容量が足りません。"},
      {"failing rename", Fault::kRenameFails, "ファイルを書き込めません。"},
  };
  // Each fault is tried for both formats.
  for (const char* name : {"figure.png", "figure.svg"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + ", " + c.what);
      {
        // The temporary stream is destroyed at the end of the statement, which closes the file
        // before the run.
        std::ofstream(Path(name), std::ios::binary) << previous;
      }
      testing_files::FaultyFileSystem faulty(c.fault);
      const CliRun run = Cli({"render", kBench60, Path(name)}, faulty);
      EXPECT_EQ(run.status, kExitUnusable);
      // stderr must hold a beep line, then the message line, with the fault's reason following the
      // general failure sentence directly.
      EXPECT_NE(run.err.find(std::string("beep\nmessage: 画像の保存に失敗しました。") + c.reason),
                std::string::npos)
          << run.err;
      EXPECT_EQ(ReadBytes(Path(name)), previous);
      // Once the previous file is removed the folder must be empty, so the failed write left no
      // other file behind.
      fs::remove(Path(name));
      EXPECT_TRUE(fs::is_empty(dir));
    }
  }
}

TEST_F(RenderCliTest, AKillBeforeTheRenameLeavesThePreviousPicture) {
  const std::string previous = "the previous picture";
  {
    std::ofstream(Path("figure.png"), std::ios::binary) << previous;
  }
  ASSERT_TRUE(testing_files::KilledBeforeRename(
      [&](FileSystem& faulty) { Cli({"render", kBench60, Path("figure.png")}, faulty); }));
  EXPECT_EQ(ReadBytes(Path("figure.png")), previous);
}

TEST_F(RenderCliTest, AFolderOfThePictureNameIsLeftAsItWas) {
  // A directory standing at the output name must be neither replaced nor filled.
  fs::create_directory(Path("figure.png"));
  const CliRun run = Cli({"render", kBench60, Path("figure.png")});
  EXPECT_EQ(run.status, kExitUnusable);
  EXPECT_NE(run.err.find("画像の保存に失敗しました。保存先と同じ名前のフォルダがあります。"),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(fs::is_empty(Path("figure.png")));
}

TEST_F(RenderCliTest, BenchPrintsItsTwoLines) {
  for (const std::vector<std::string>& size : {std::vector<std::string>{}, {"--size", "320x240"}}) {
    std::vector<std::string> args = {"bench", kBench60};
    args.insert(args.end(), size.begin(), size.end());
    const CliRun run = Cli(args);
    ASSERT_EQ(run.status, kExitDone) << run.err;
    // regex_match needs the whole output to match: exactly a total time with three decimals for
    // 100 steps and a per-step time with one decimal, each ending in a newline, and nothing else.
    EXPECT_TRUE(std::regex_match(run.out, std::regex("bench: 100 steps in [0-9]+\\.[0-9]{3} ms\n"
                                                     "per_step_us: [0-9]+\\.[0-9]\n")))
        << run.out;
  }
}

}  // namespace
}  // namespace zm
