// Undo removes the last step with exactly the objects it made; redo starts its procedure again.

#include <gtest/gtest.h>

#include "construction/session_fixture.h"
#include "construction/undo_redo.h"

namespace zm::constructiontest {
namespace {

using UndoRedo = SessionFixture;

constexpr At kA{0, 0}, kB{4, 0}, kC{0, 3};

TEST_F(UndoRedo, UndoRemovesTheIntersectionAndKeepsItsLines) {
  PlacePoints({kA, kB, kC});
  for (const auto& [from, to] : {std::pair{kA, kB}, std::pair{kA, kC}}) {
    StartConstruction(app, "L1");
    Pick(from);
    Pick(to);
  }
  StartConstruction(app, "PC1");
  Pick(kB);
  Pick(kC);
  ASSERT_EQ(app.fig.ObjCount[kPoint], 4);
  app.fig.Points[4].name.Assign("X");
  UndoLastStep(app);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 3);
  EXPECT_EQ(app.fig.ObjCount[kLine], 2);
  EXPECT_EQ(app.fig.StepCount, 5);
  // The cleared record takes the automatic name for index 4 in place of X.
  EXPECT_EQ(app.fig.Points[4].name.Trimmed(), "D") << "the record is cleared and named again";
}

// Undoing the only step empties the figure completely.
TEST_F(UndoRedo, UndoOfAFreePointAndOfAnEmptyList) {
  PlacePoints({kA});
  UndoLastStep(app);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 0);
  EXPECT_EQ(app.fig.StepCount, 0);
  UndoLastStep(app);
  EXPECT_EQ(app.fig.StepCount, 0) << "nothing to undo";
}

// Number 2, with value 7, outlives the abandoned PN. Undoing ND2P removes number 1, and the typed
// number moves down to index 1, still independent.
TEST_F(UndoRedo, UndoKeepsANumberTypedAfterTheStepThatItRemoves) {
  PlacePoints({kA, kB});
  StartConstruction(app, "ND2P");
  Pick(kA);
  Pick(kB);
  StartConstruction(app, "PN");
  Pick(kA);
  Pick(kB);
  AnswerNumber(7);  // number 2, typed; then the construction is given up
  PickKey(app, kKeyEscape);
  ASSERT_EQ(app.fig.ObjCount[kNumber], 2);
  UndoLastStep(app);  // the distance, number 1
  EXPECT_EQ(app.fig.ObjCount[kNumber], 1);
  EXPECT_EQ(app.fig.Numbers[1].value, 7);
  EXPECT_EQ(app.fig.Numbers[1].independenceFlag, kTrue);
}

TEST_F(UndoRedo, RedoStartsTheLastProcedureAgain) {
  PlacePoints({kA, kB, kC});
  StartConstruction(app, "P1");
  for (const At& v : {kA, kB, kC}) Pick(v);
  // Redo adds P1 as a new step and offers the first point.
  RepeatLastProcedure(app);
  EXPECT_EQ(Codes().back(), "P1");
  EXPECT_EQ(CurrentMode(app), kModeSelectConstruct);
  EXPECT_EQ(app.pick.PickCurrent, P(1));
}

TEST_F(UndoRedo, RedoAfterAFreePointPlacesAnotherAndRedoOnNothingDoesNothing) {
  // With no steps, redo leaves the mode stack unchanged. After a free point, redo enters placing,
  // and the click places point 2.
  RepeatLastProcedure(app);
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
  PlacePoints({kA});
  RepeatLastProcedure(app);
  EXPECT_EQ(CurrentMode(app), kModePlacePoint);
  FreePointClick(app, 1, 1);
  EXPECT_EQ(app.fig.Points[2].x, 1);
}

TEST_F(UndoRedo, RedoAfterARegularPolygonAsksForItsNumber) {
  PlacePoints({kA, kB});
  StartConstruction(app, "LRGN");
  AnswerNumber(3);
  Pick(kA);
  Pick(kB);
  RepeatLastProcedure(app);
  EXPECT_EQ(Codes().back(), "LRGN");
  EXPECT_TRUE(app.dialogs.selNum.visible);
  // The dialog reopens with the previous count, 3, already typed.
  EXPECT_EQ(app.dialogs.selNum.Text1, "3");
}

}  // namespace
}  // namespace zm::constructiontest
