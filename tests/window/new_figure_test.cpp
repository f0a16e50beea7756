/*
 * Tests the "mnuNew" command. An empty figure goes straight to placing a first point; a figure
 * with points first shows the confirmation dialog and changes nothing. Its yes, cancel and save
 * buttons then empty the figure, keep it, or save it under a queued file name. The dialog does not
 * block other commands.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "window/new_constchk.h"
#include "window/window_fixture.h"

namespace zm::windowtest {
namespace {

using NewFigureCommandTest = WindowFixture;

TEST_F(NewFigureCommandTest, WithoutPointsStartsPlacingTheFirstPointAtOnce) {
  Menu("mnuNew");
  EXPECT_FALSE(shell.DialogShown(Dialog::kNewConstchk));
  EXPECT_EQ(CurrentMode(app), kModePlacePoint);
  // The click places a point and Escape ends the placement, leaving exactly one.
  Click(2, 3);
  Key(kKeyEscape);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 1);
}

TEST_F(NewFigureCommandTest, WithPointsAsksFirstAndChangesNothingYet) {
  PlacePoints({{1, 1}, {2, 2}});
  Menu("mnuNew");
  EXPECT_TRUE(shell.DialogShown(Dialog::kNewConstchk));
  EXPECT_TRUE(app.dialogs.newConstchkVisible);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 2);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
}

TEST_F(NewFigureCommandTest, YesEmptiesTheFigureAndPlacesAFirstPoint) {
  BuildTriangleWithCircle();
  Menu("mnuNew");
  CommandYes_Click(app);
  EXPECT_FALSE(shell.DialogShown(Dialog::kNewConstchk));
  EXPECT_FALSE(app.dialogs.newConstchkVisible);
  EXPECT_EQ(CurrentMode(app), kModePlacePoint);
  EXPECT_EQ(app.fig.ObjCount[kCircle], 0);
  // Escape here ends the placement before any click, so no point is made.
  Key(kKeyEscape);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 0);
  EXPECT_EQ(app.fig.StepCount, 0);
}

TEST_F(NewFigureCommandTest, CancelAndSaveKeepTheFigure) {
  BuildTriangleWithCircle();
  Menu("mnuNew");
  CommandCancel_Click(app);
  EXPECT_FALSE(shell.DialogShown(Dialog::kNewConstchk));
  EXPECT_EQ(app.fig.ObjCount[kPoint], 3);

  Menu("mnuNew");
  shell.QueueFile(PathOf("kept.txt"));
  // The save button's file dialog is answered by the name queued just before.
  CommandSave_Click(app);
  EXPECT_FALSE(shell.DialogShown(Dialog::kNewConstchk));
  EXPECT_TRUE(std::filesystem::exists(PathOf("kept.txt")));
  EXPECT_EQ(app.CurrentFile, PathOf("kept.txt"));
  EXPECT_EQ(app.fig.ObjCount[kPoint], 3);
  EXPECT_EQ(app.fig.ObjCount[kCircle], 1);
  EXPECT_EQ(CurrentMode(app), kModeStandard);

  // A button of a dialog that is not open does nothing.
  CommandYes_Click(app);
  // The dialog was closed by the save, so this yes must not empty the figure.
  EXPECT_EQ(app.fig.ObjCount[kPoint], 3);
}

// The dialog does not block the window: "はい" ends a construction begun meanwhile.
TEST_F(NewFigureCommandTest, YesEndsAConstructionOpenedWhileItWaited) {
  PlacePoints({{1, 1}, {2, 2}});
  Menu("mnuNew");
  Menu("mnuMdis2P");
  ASSERT_EQ(CurrentMode(app), kModeSelectConstruct);
  CommandYes_Click(app);
  EXPECT_EQ(CurrentMode(app), kModePlacePoint);
  EXPECT_EQ(app.ModeTop, 2);
  // The construction opened meanwhile had its own step; only the new first point's step remains.
  EXPECT_EQ(app.fig.StepCount, 1);  // the first point's step
}

}  // namespace
}  // namespace zm::windowtest
