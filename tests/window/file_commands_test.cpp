#include <gtest/gtest.h>

#include <string>

#include "figure/version.h"
#include "window/window_fixture.h"

namespace zm::windowtest {
namespace {

using FileCommandsTest = WindowFixture;

TEST_F(FileCommandsTest, SaveThenLoadBringsTheFigureBackAndNamesTheFile) {
  BuildTriangleWithCircle();
  shell.QueueFile(PathOf("tri.txt"));
  Menu("mnuSave");
  EXPECT_EQ(app.CurrentFile, PathOf("tri.txt"));
  EXPECT_EQ(shell.Panel(2), "tri.txt");
  EXPECT_EQ(shell.Caption(), "[tri.txt] Zomeda / Win " + std::string(kProgramVersion));
  EXPECT_EQ(CurrentMode(app), kModeStandard);

  PlacePoints({{6, 6}});
  shell.QueueFile(PathOf("tri.txt"));
  Menu("mnuLoad");
  EXPECT_EQ(app.fig.ObjCount[kPoint], 3);
  EXPECT_EQ(app.fig.ObjCount[kCircle], 1);
  EXPECT_EQ(app.fig.Circles[1].check, kValid);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_EQ(app.ModeTop, 1);
}

// A cancelled dialog, or a path of blanks, leaves the figure and the current file alone.
TEST_F(FileCommandsTest, CancelOrABlankPathKeepsFigureAndFile) {
  PlacePoints({{1, 1}});
  for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("   ")}) {
    for (const char* command : {"mnuLoad", "mnuSave"}) {
      SCOPED_TRACE(command);
      shell.QueueFile(answer);
      Menu(command);
      EXPECT_EQ(app.fig.ObjCount[kPoint], 1);
      EXPECT_EQ(app.CurrentFile, "untitled");
      EXPECT_EQ(CurrentMode(app), kModeStandard);
      EXPECT_EQ(app.ModeTop, 1);
    }
  }
}

// A menu command that replaces the figure first ends the construction that is open, so no
// half-entered step is saved or left below the loaded figure.
TEST_F(FileCommandsTest, AnOpenConstructionIsEndedBeforeASave) {
  PlacePoints({{1, 1}, {2, 2}});
  Menu("mnuMdis2P");
  Choose({1, 1});
  shell.QueueFile(PathOf("two.txt"));
  Menu("mnuSave");
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_EQ(app.fig.StepCount, 2);
  shell.QueueFile(PathOf("two.txt"));
  Menu("mnuLoad");
  EXPECT_EQ(app.fig.StepCount, 2);
  EXPECT_EQ(app.fig.ObjCount[kNumber], 0);
}

}  // namespace
}  // namespace zm::windowtest
