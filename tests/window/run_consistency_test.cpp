#include <gtest/gtest.h>

#include <optional>

#include "window/run_consistency.h"
#include "window/sel_num.h"
#include "window/window_fixture.h"

namespace zm::windowtest {
namespace {

using RunConsistencyTest = WindowFixture;

// A picking's candidates stay in the list after it ends. Here the point offered for a drag is
// undone, and a construction whose first input is a number starts with the list untouched: the
// leftover names a missing point, but no click or key reads it while the number is asked for.
TEST_F(RunConsistencyTest, LeftoverCandidatesDoNotCountWhileANumberIsAskedFor) {
  PlacePoints({{1, 1}});
  Click(1, 1);
  Key(kKeyEscape);
  Key(kKeyEscape);
  Menu("mnuCundo");
  Menu("mnuMFtan");
  ASSERT_TRUE(app.dialogs.selNum.visible);
  ASSERT_EQ(app.fig.ObjCount[kPoint], 0);
  EXPECT_EQ(Inconsistency(app), std::nullopt);

  Click(1, 1);
  Key(kKeyDown);
  Key(kKeyEnter);
  EXPECT_EQ(CurrentMode(app), kModeSelectConstruct);
  EXPECT_EQ(Inconsistency(app), std::nullopt);

  NewNum_Click(app);
  Text1_Change(app, "1");
  NewNumOK_Click(app);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_EQ(app.fig.StepCount, 1);
  EXPECT_EQ(Inconsistency(app), std::nullopt);
}

// A picking that offers objects fills the list afresh, so there a missing candidate is a fault.
TEST_F(RunConsistencyTest, MissingCandidateOfAnObjectPickingIsReported) {
  PlacePoints({{1, 1}});
  Menu("mnuCPN");
  ASSERT_EQ(CurrentMode(app), kModeSelectConstruct);
  EXPECT_EQ(Inconsistency(app), std::nullopt);
  app.pick.PickList[1] = {kPoint, 2};
  EXPECT_EQ(Inconsistency(app), "a candidate names a missing object");
}

}  // namespace
}  // namespace zm::windowtest
