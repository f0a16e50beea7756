#include <gtest/gtest.h>

#include <string>

#include "figure/version.h"
#include "window/new_constchk.h"
#include "window/window_fixture.h"

namespace zm::windowtest {
namespace {

using MainWindowTest = WindowFixture;

TEST_F(MainWindowTest, StartsInTheStandardModeWithTheDesignedMenus) {
  EXPECT_EQ(shell.Caption(), "[untitled] Zomeda / Win " + std::string(kProgramVersion));
  EXPECT_EQ(shell.Panel(1), "標準");
  EXPECT_EQ(shell.Panel(2), "untitled");
  EXPECT_EQ(shell.Panel(3), "×軌");
  EXPECT_EQ(app.ModeTop, 1);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_TRUE(shell.Checked("mnuLocusOff"));
  EXPECT_FALSE(shell.Checked("mnuLocusOn"));
  EXPECT_TRUE(shell.Checked("mnuOchrDisp"));
  for (const char* never : {"mnuDeformPts", "mnuVar", "mnuMcalc", "mnuLocusSet"}) {
    EXPECT_FALSE(shell.Enabled(never)) << never;
    EXPECT_FALSE(MenuItemEnabled(app, never)) << never;
  }
  EXPECT_FALSE(MenuItemEnabled(app, "mnuNoSuchItem"));
  EXPECT_FALSE(MenuClick(app, "mnuNoSuchItem"));
}

// While a point is dragged only zoom, locus, edit and help can be used; Escape (here a right
// click, first ending the choice of the point, then the drag) brings the other menus back.
TEST_F(MainWindowTest, DragModeDisablesTheMenusThatChangeTheFigure) {
  PlacePoints({{1, 1}});
  Click(5, 5);  // a click in the standard mode with a point starts "1点を動かす"
  ASSERT_EQ(CurrentMode(app), kModeSelect);
  EXPECT_EQ(shell.Bevel(4), PanelBevel::kRaised);
  for (const char* off : {"mnuFile", "mnuDeform", "mnuConstruction", "mnuMeasure", "mnuOption"})
    EXPECT_FALSE(shell.Enabled(off)) << off;
  for (const char* off : {"mnuLoad", "mnuSave", "mnuNew", "mnuCgaisetsu", "mnuMdis2P", "mnuWidth"}) {
    EXPECT_FALSE(MenuItemEnabled(app, off)) << off;
    EXPECT_FALSE(MenuClick(app, off)) << off;
  }
  for (const char* on : {"mnuZoomIn", "mnuLocusOn", "mnuEditFigDataView", "mnuVersion"})
    EXPECT_TRUE(MenuItemEnabled(app, on)) << on;

  RightClick();
  EXPECT_EQ(CurrentMode(app), kModeDeform);
  RightClick();
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_EQ(app.ModeTop, 1);
  EXPECT_TRUE(MenuItemEnabled(app, "mnuLoad"));
  EXPECT_TRUE(shell.Enabled("mnuFile"));
}

TEST_F(MainWindowTest, DraggingMovesThePickedPointUntilEscape) {
  PlacePoints({{1, 1}, {-3, 2}});
  Menu("mnuDeform1Pt");
  Choose({-3, 2});
  ASSERT_EQ(CurrentMode(app), kModeDeform);
  EXPECT_EQ(app.MovingPoint, 2);
  Form_MouseMove(app, 0, 0, 7, 7);  // no button: nothing
  EXPECT_DOUBLE_EQ(app.fig.Points[2].x, -3);
  Form_MouseMove(app, kButtonLeft, 0, 2.5, -1.5);
  EXPECT_DOUBLE_EQ(app.fig.Points[2].x, 2.5);
  EXPECT_DOUBLE_EQ(app.fig.Points[2].y, -1.5);
  Key(kKeyEscape);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
}

TEST_F(MainWindowTest, RightClickInTheStandardModeChangesNothing) {
  PlacePoints({{1, 1}});
  shell.ClearLog();
  RightClick();
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_EQ(app.ModeTop, 1);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 1);
  EXPECT_TRUE(shell.Log().empty());
}

// On an empty figure a click means "例の読み込み": the file dialog's answer is loaded.
TEST_F(MainWindowTest, ClickOnAnEmptyFigureOpensTheLoadDialog) {
  BuildTriangleWithCircle();
  shell.QueueFile(PathOf("tri.txt"));
  Menu("mnuSave");
  Menu("mnuNew");
  CommandYes_Click(app);
  Key(kKeyEscape);  // ends the placement of the new figure's first point
  ASSERT_EQ(app.fig.ObjCount[kPoint], 0);

  Click(0, 0);  // no answer queued: the dialog is cancelled
  EXPECT_EQ(app.fig.ObjCount[kPoint], 0);
  EXPECT_EQ(CurrentMode(app), kModeStandard);

  shell.QueueFile(PathOf("tri.txt"));
  Click(0, 0);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 3);
  EXPECT_EQ(app.fig.ObjCount[kCircle], 1);
  EXPECT_EQ(app.CurrentFile, PathOf("tri.txt"));
  EXPECT_EQ(shell.Panel(2), "tri.txt");
  EXPECT_EQ(CurrentMode(app), kModeStandard);
}

TEST_F(MainWindowTest, StatusPanelsSwitchTheLocusAndLoad) {
  ZMStatus1_PanelClick(app, 3);
  EXPECT_EQ(app.LocusSW, kTrue);
  EXPECT_EQ(shell.Panel(3), "軌");
  EXPECT_TRUE(shell.Checked("mnuLocusOn"));
  EXPECT_FALSE(shell.Checked("mnuLocusOff"));
  ZMStatus1_PanelClick(app, 3);
  EXPECT_EQ(shell.Panel(3), "×軌");
  EXPECT_TRUE(shell.Checked("mnuLocusOff"));

  PlacePoints({{1, 1}});
  shell.QueueFile(PathOf("one.txt"));
  Menu("mnuSave");
  PlacePoints({{2, 2}});
  for (int panel : {1, 4}) ZMStatus1_PanelClick(app, panel);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 2);
  shell.QueueFile(PathOf("one.txt"));
  ZMStatus1_PanelClick(app, 2);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 1);
}

}  // namespace
}  // namespace zm::windowtest
