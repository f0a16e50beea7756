// Constructions entered as a user enters them: the step that results, the objects it makes,
// the modes, and what is refused.

#include <gtest/gtest.h>

#include "construction/session_fixture.h"
#include "text/proc_description.h"
#include "window/end_of_event.h"

namespace zm::constructiontest {
namespace {

using ConstructionFlow = SessionFixture;

// A, B and C form a right angle at A with legs 4 and 3, so BC is 5.
constexpr At kA{0, 0}, kB{4, 0}, kC{0, 3};

// A click fixes a point where it lands. The arrow keys move the point on offer and Enter fixes it,
// after which a further point is offered; Escape drops only that pending point.
TEST_F(ConstructionFlow, FreePointsArePlacedByClicksAndKeysAndEscapeDropsOnlyThePendingOne) {
  StartFreePoint(app);
  EXPECT_EQ(CurrentMode(app), kModePlacePoint);
  FreePointClick(app, 1.5, -2);
  FreePointKey(app, kKeyRight);
  FreePointKey(app, kKeyUp);
  FreePointKey(app, kKeyEnter);
  ASSERT_EQ(app.fig.ObjCount[kPoint], 3) << "the third point is on offer";
  EXPECT_EQ(app.fig.Points[3].x, 0);
  FreePointKey(app, kKeyEscape);

  EXPECT_EQ(app.fig.ObjCount[kPoint], 2);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"PNEW", "PNEW"}));
  // The output of the second PNEW step is the point fixed by Enter.
  EXPECT_EQ(Outputs(2), (std::vector<ObjRef>{P(2)}));
  const PointRec& first = app.fig.Points[1];
  EXPECT_EQ(first.x, 1.5);
  EXPECT_EQ(first.y, -2);
  // Ten pixels at 0.05 world units per pixel.
  EXPECT_DOUBLE_EQ(app.fig.Points[2].x, 0.5);
  EXPECT_DOUBLE_EQ(app.fig.Points[2].y, 0.5);
  for (int i : {1, 2}) {
    EXPECT_EQ(app.fig.Points[i].kind, 0);
    EXPECT_EQ(app.fig.Points[i].independenceFlag, kTrue);
  }
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
}

TEST_F(ConstructionFlow, ACircumcircleTakesThreePointsAndMakesOneCircle) {
  PlacePoints({kA, kB, kC});
  StartConstruction(app, "c3");
  // Starting a construction pushes the construct mode and then the select-construct mode on top of
  // the standard one.
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard, kModeConstruct, kModeSelectConstruct}));
  EXPECT_EQ(PanelText(app, 4), "点A") << "the first point is offered at once";
  Pick(kA);
  Pick(kB);
  Pick(kC);

  ASSERT_EQ(app.fig.StepCount, 4);
  // Although started as "c3", the step is stored with code "C3".
  EXPECT_EQ(Codes().back(), "C3");
  EXPECT_EQ(Inputs(4), (std::vector<ObjRef>{P(1), P(2), P(3)}));
  EXPECT_EQ(Outputs(4), (std::vector<ObjRef>{C(1)}));
  EXPECT_EQ(app.fig.Circles[1].check, kValid) << "the redraw evaluated the new step";
  // A right triangle's circumcircle has the hypotenuse as its diameter: radius 5 / 2 = 2.5.
  EXPECT_DOUBLE_EQ(app.fig.Circles[1].radius, 2.5);
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
  EXPECT_EQ(PanelText(app, 4), "");
}

TEST_F(ConstructionFlow, NotEnoughObjectsNamesTheProcedureAndLeavesNothing) {
  PlacePoints({kA, kB});
  StartConstruction(app, "PC1");
  // Two points do not supply what PC1 needs, so it is refused before any step is added.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"「" + ProcDescription("PC1") +
                                                  "」の元にするものが足りません。まず,それを作ってください。"}));
  EXPECT_EQ(app.fig.StepCount, 2);
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
}

TEST_F(ConstructionFlow, SegmentRequirementCountsLinesByKind) {
  PlacePoints({kA, kB});
  StartConstruction(app, "L1");
  Pick(kA);
  Pick(kB);
  // The line made by L1 does not count for C4; once its kind is set to 1, C4 is accepted and waits
  // for a pick.
  StartConstruction(app, "C4");
  EXPECT_EQ(Messages().size(), 1u) << "a whole line is no segment";
  app.fig.Lines[1].kind = 1;
  shell.ClearLog();
  StartConstruction(app, "C4");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(CurrentMode(app), kModeSelectConstruct);
}

TEST_F(ConstructionFlow, MeasurementMakesANamedNumber) {
  PlacePoints({kA, kB});
  StartConstruction(app, "ND2P");
  Pick(kA);
  Pick(kB);
  ASSERT_EQ(Outputs(3), (std::vector<ObjRef>{N(1)}));
  // The distance from (0, 0) to (4, 0) is 4, and the measured number is not independent.
  EXPECT_DOUBLE_EQ(app.fig.Numbers[1].value, 4);
  EXPECT_EQ(app.fig.Numbers[1].independenceFlag, 0);
  EXPECT_NE(app.fig.Numbers[1].name.Trimmed(), "") << "the labels were rebuilt";
}

TEST_F(ConstructionFlow, StartingAnotherConstructionCancelsTheOpenOneCleanly) {
  PlacePoints({kA, kB, kC});
  StartConstruction(app, "P1");
  Pick(kA);
  StartConstruction(app, "L1");
  // Starting L1 cancels P1 together with its one pick. L1 therefore becomes step 4, and the stack
  // holds the modes of one construction only.
  EXPECT_EQ(app.fig.StepCount, 4);
  EXPECT_EQ(Codes().back(), "L1");
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard, kModeConstruct, kModeSelectConstruct}));
  Pick(kB);
  Pick(kC);
  // The pick of A given to P1 left no trace, since the inputs of L1 are exactly B and C.
  EXPECT_EQ(Inputs(4), (std::vector<ObjRef>{P(2), P(3)}));
}

TEST_F(ConstructionFlow, EscapeInAPickingCancelsTheWholeConstruction) {
  PlacePoints({kA, kB, kC});
  StartConstruction(app, "P1");
  Pick(kA);
  PickKey(app, kKeyEscape);
  EXPECT_EQ(app.fig.StepCount, 3);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 3);
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
}

// The only step of the figure abandoned: a free point withdrawn, or a point from coordinates
// whose first number is not given. The figure is empty again, and no step is left to mark.
TEST_F(ConstructionFlow, AbandoningTheOnlyStepLeavesAnEmptyFigure) {
  const struct {
    const char* name;
    void (*abandon)(App&);
  } cases[] = {
      {"free point", [](App& a) {
         StartFreePoint(a);
         FreePointKey(a, kKeyEscape);
       }},
      {"no number given", [](App& a) {
         StartConstruction(a, "PXY");
         ASSERT_TRUE(a.dialogs.selNum.visible);
         // The dialog is hidden before ObjectChosen receives a null reference, which is the case
         // where no number was given.
         a.dialogs.selNum.visible = false;
         ObjectChosen(a, ObjRef{});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.abandon(app);
    EXPECT_EQ(app.fig.StepCount, 0);
    EXPECT_EQ(app.fig.ObjCount[kPoint], 0);
    EXPECT_EQ(app.fig.ObjCount[kNumber], 0);
    EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
  }
}

TEST_F(ConstructionFlow, AFullTableRefusesTheConstructionAndTheFigureStillSaves) {
  std::vector<At> thirty;
  // Thirty clicks, at x from -7 to 7.5 in steps of 0.5, fill the point table. The point offered
  // after the thirtieth has no room, which ends placement with a message.
  for (int i = 0; i < 30; ++i) thirty.push_back({i * 0.5 - 7, 1});
  StartFreePoint(app);
  for (const At& p : thirty) FreePointClick(app, p.x, p.y);
  EXPECT_EQ(app.fig.ObjCount[kPoint], 30);
  EXPECT_EQ(Messages().size(), 1u) << "the 31st point is refused with a message";
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
  EXPECT_EQ(app.fig.StepCount, 30);

  shell.ClearLog();
  // P3 would make a new point, and the full table refuses it before any step is added.
  StartConstruction(app, "P3");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(app.fig.StepCount, 30);
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
}

}  // namespace
}  // namespace zm::constructiontest
