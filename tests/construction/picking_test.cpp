// Picking by click, second click, Enter, the arrow keys and Escape; what is never offered.

#include <gtest/gtest.h>

#include "construction/session_fixture.h"
#include "window/end_of_event.h"

namespace zm::constructiontest {
namespace {

using Picking = SessionFixture;

constexpr At kA{0, 0}, kB{4, 0}, kC{0, 3};

// (3.5, 0.2) is nearest B. The second click is nearest the point on offer, so it chooses B and
// fills slot 1 of step 4.
TEST_F(Picking, AClickOffersTheNearestAndASecondClickChoosesIt) {
  PlacePoints({kA, kB, kC});
  StartConstruction(app, "L1");
  PickClick(app, 3.5, 0.2);
  EXPECT_EQ(app.pick.PickCurrent, P(2));
  EXPECT_EQ(PanelText(app, 4), "点B");
  EXPECT_EQ(app.fig.StepIn[4][1].index, 0) << "the first click only offers";
  PickClick(app, 3.9, -0.1);
  EXPECT_EQ(app.fig.StepIn[4][1], P(2));
}

// (0, 5) is equally far from both points. Moving the offer to B first shows that the tie, not the
// earlier offer, decides for A.
TEST_F(Picking, TiesGoToTheSmallerIndex) {
  PlacePoints({{-1, 0}, {1, 0}});
  StartConstruction(app, "L1");
  PickKey(app, kKeyDown);  // offer B, so that the tie decides
  PickClick(app, 0, 5);
  EXPECT_EQ(app.pick.PickCurrent, P(1));
}

// Once A fills the first input, the offer moves to P(2), and clicks and arrow keys only cycle
// between B and C.
TEST_F(Picking, AChosenPointIsNeverOfferedAgainForTheSameStep) {
  PlacePoints({kA, kB, kC});
  StartConstruction(app, "L1");
  Pick(kA);
  EXPECT_EQ(app.pick.PickCurrent, P(2)) << "the first candidate not chosen";
  PickClick(app, kA.x, kA.y);
  EXPECT_NE(app.pick.PickCurrent, P(1)) << "a click next to A";
  for (int key : {kKeyDown, kKeyDown, kKeyDown, kKeyUp, kKeyUp, kKeyUp}) {
    PickKey(app, key);
    EXPECT_NE(app.pick.PickCurrent, P(1)) << "key " << key;
  }
}

// P1 offers the first point at once, and the arrow keys step through the candidates, wrapping at
// both ends.
TEST_F(Picking, ArrowKeysWrapAround) {
  PlacePoints({kA, kB, kC});
  StartConstruction(app, "P1");
  EXPECT_EQ(app.pick.PickCurrent, P(1));
  PickKey(app, kKeyUp);
  EXPECT_EQ(app.pick.PickCurrent, P(3)) << "up from the first goes to the last";
  PickKey(app, kKeyDown);
  EXPECT_EQ(app.pick.PickCurrent, P(1)) << "down from the last goes to the first";
  PickKey(app, kKeyEnter);
  EXPECT_EQ(app.fig.StepIn[4][1], P(1));
}

TEST_F(Picking, OnlySegmentsAreOfferedWhereASegmentIsNeeded) {
  PlacePoints({kA, kB, kC});
  for (const auto& [from, to] : {std::pair{kA, kB}, std::pair{kB, kC}, std::pair{kA, kC}}) {
    StartConstruction(app, "L1");
    Pick(from);
    Pick(to);
  }
  app.fig.Lines[2].kind = 1;  // B-C is a segment
  StartConstruction(app, "C4");
  EXPECT_EQ(app.pick.PickCurrent, L(2));
  for (int key : {kKeyDown, kKeyUp}) {
    PickKey(app, key);
    EXPECT_EQ(app.pick.PickCurrent, L(2));
  }
  PickClick(app, 0, 0);
  EXPECT_EQ(app.fig.StepIn[app.fig.StepCount][1], L(2)) << "a click on line A-B chooses the only segment";
}

TEST_F(Picking, AnObjectThatDoesNotExistIsNeverTheNearest) {
  PlacePoints({kA, kB, kC});
  StartConstruction(app, "P3");
  PickKey(app, kKeyDown);  // offer B
  app.fig.Points[1].check = kInvalid;
  // From (0, 0), B is 4 away and C is 3 away, so with A invalid, C is offered.
  PickClick(app, 0, 0);
  EXPECT_EQ(app.pick.PickCurrent, P(3)) << "A is invalid, C is the nearest that exists";
}

TEST_F(Picking, TheDragPickingOffersFreePointsAndTheSecondClickChoosesTheMovingPoint) {
  PlacePoints({kA, kB, kC});
  StartConstruction(app, "P3");
  Pick(kA);
  Pick(kB);
  Pick(kC);
  app.FirstMove = kTrue;
  PushMode(app, kModeDeform);
  PushMode(app, kModeSelect);
  StartDragPick(app, kPoint);
  EXPECT_EQ(app.pick.PickCount, 3) << "the centroid is not free";
  EXPECT_EQ(app.pick.PickCurrent, P(1));
  // From (1.3, 1.8), C is about 1.77 away, A about 2.22 and B about 3.25. The centroid, about 0.80
  // away, is not a candidate.
  PickClick(app, 1.3, 1.8);  // nearer the centroid (4/3, 1) than any free point; C is the nearest free one
  EXPECT_EQ(app.pick.PickCurrent, P(3));
  EXPECT_EQ(CurrentMode(app), kModeSelect);
  EXPECT_EQ(app.status.bevel[4], PanelBevel::kRaised);
  // The click nearest C chooses it: the select mode is popped, leaving deform, and the moving
  // point becomes 3.
  PickClick(app, 0.1, 2.9);
  EXPECT_EQ(CurrentMode(app), kModeDeform);
  EXPECT_EQ(app.MovingPoint, 3);
}

TEST_F(Picking, WhileTheNumberDialogIsOpenClicksChooseNothing) {
  PlacePoints({kA, kB});
  StartConstruction(app, "C1");
  Pick(kA);
  ASSERT_TRUE(app.dialogs.selNum.visible);
  PickClick(app, kA.x, kA.y);
  PickClick(app, kA.x, kA.y);
  // Slot 2 of step 3 still holds the number marker, so neither click filled it.
  EXPECT_EQ(app.fig.StepIn[3][2], (ObjRef{kNeedsNumber, 0})) << "no point can fill a number slot";
  PickKey(app, kKeyEscape);
  EXPECT_FALSE(app.dialogs.selNum.visible);
  EXPECT_EQ(app.fig.StepCount, 2);
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
}

}  // namespace
}  // namespace zm::constructiontest
