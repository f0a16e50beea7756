// Composite procedures: the ordinary steps they expand into, and the values of n refused.

#include <gtest/gtest.h>

#include "construction/session_fixture.h"

namespace zm::constructiontest {
namespace {

using Composite = SessionFixture;

constexpr At kA{0, 0}, kB{4, 0}, kC{0, 3}, kD{4, 3};

// Dividing AB into n = 3 parts expands into an opening PNEQ step holding A, B, n and the end mark,
// one PN step for each inner point, and a closing PNEQ step with no inputs.
TEST_F(Composite, NSectionOfASegmentMakesTheDivisionSteps) {
  PlacePoints({kA, kB});
  StartConstruction(app, "PNEQ");
  Pick(kA);
  Pick(kB);
  EXPECT_EQ(app.dialogs.selNum.Text1, "2") << "the dialog starts with n = 2 typed";
  AnswerNumber(3);

  EXPECT_EQ(Codes(), (std::vector<std::string>{"PNEW", "PNEW", "PNEQ", "PN", "PN", "PNEQ"}));
  EXPECT_EQ(Inputs(3), (std::vector<ObjRef>{P(1), P(2), N(1), {kInputsEnd, 0}}));
  EXPECT_EQ(Inputs(4), (std::vector<ObjRef>{P(1), P(2), N(2), N(3)}));
  EXPECT_EQ(Inputs(5), (std::vector<ObjRef>{P(1), P(2), N(4), N(5)}));
  EXPECT_EQ(Outputs(5), (std::vector<ObjRef>{P(4)}));
  EXPECT_TRUE(Inputs(6).empty());
  // Number 1 is n. The PN steps get the pairs (1, 2) and (2, 1), held in numbers 2 and 3 and in
  // numbers 4 and 5.
  const std::vector<double> values{3, 1, 2, 2, 1};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(app.fig.Numbers[i].value, values[static_cast<std::size_t>(i) - 1]);
  // The first division point lies a third of the way along: 0 + 4 × 1/3 = 4/3.
  EXPECT_DOUBLE_EQ(app.fig.Points[3].x, 4.0 / 3);
  EXPECT_EQ(app.fig.Points[3].kind, 1);
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
}

// With n = 4, A and B are already vertices, so only two turning steps follow, each by 360 / 4 = 90
// degrees. Four L1 steps then join the vertices as segments, and a closing LRGN step ends the
// group.
TEST_F(Composite, RegularPolygonTurnsVerticesAndJoinsThemAsSegments) {
  PlacePoints({kA, kB});
  StartConstruction(app, "LRGN");
  AnswerNumber(4);
  Pick(kA);
  Pick(kB);

  EXPECT_EQ(Codes(), (std::vector<std::string>{"PNEW", "PNEW", "LRGN", "PT1", "PT1", "L1", "L1", "L1", "L1", "LRGN"}));
  EXPECT_EQ(Inputs(4), (std::vector<ObjRef>{P(1), P(2), N(2)}));
  EXPECT_EQ(Inputs(5), (std::vector<ObjRef>{P(2), P(3), N(3)}));
  EXPECT_EQ(app.fig.Numbers[2].value, 90);
  const std::vector<std::vector<ObjRef>> sides{{P(1), P(2)}, {P(2), P(3)}, {P(3), P(4)}, {P(4), P(1)}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Inputs(6 + k), sides[static_cast<std::size_t>(k)]);
    EXPECT_EQ(app.fig.Lines[k + 1].kind, 1);
  }
  EXPECT_EQ(app.fig.Points[3].kind, 0);
  // Vertex 3 is A turned about B, at (4, -4); vertex 4 is B turned about vertex 3, at (0, -4).
  EXPECT_NEAR(app.fig.Points[4].x, 0, 1e-12);
  EXPECT_NEAR(app.fig.Points[4].y, -4, 1e-12) << "A turned about B by +90 degrees lies below AB";
}

// The points are placed as B, A, C, so P(1) is B and P(2) is A. Three parts need two half lines:
// numbers 2 and 3 hold 3 and 1 for the first, and number 5 holds 2 for the second.
TEST_F(Composite, NSectionOfAnAngleMakesHalfLines) {
  PlacePoints({kB, kA, kC});
  StartConstruction(app, "LH2+");
  Pick(kB);
  Pick(kA);
  Pick(kC);
  AnswerNumber(3);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"PNEW", "PNEW", "PNEW", "LH2+", "LH2", "LH2", "LH2+"}));
  EXPECT_EQ(Inputs(5), (std::vector<ObjRef>{P(1), P(2), P(3), N(2), N(3)}));
  EXPECT_EQ(app.fig.Numbers[2].value, 3);
  EXPECT_EQ(app.fig.Numbers[3].value, 1);
  EXPECT_EQ(app.fig.Numbers[5].value, 2);
  EXPECT_EQ(app.fig.Lines[2].kind, 2);
}

// The L1 steps start at step 7, after the LPGN and LPG+ steps. They join the vertices in the pick
// order C, A, D, B and close back to C.
TEST_F(Composite, PolygonOfPickedVerticesJoinsThemInTheOrderPicked) {
  PlacePoints({kA, kB, kC, kD});
  StartConstruction(app, "LPGN");
  AnswerNumber(4);
  for (const At& v : {kC, kA, kD, kB}) Pick(v);

  EXPECT_EQ(Codes(), (std::vector<std::string>{"PNEW", "PNEW", "PNEW", "PNEW", "LPGN", "LPG+", "L1", "L1", "L1",
                                               "L1", "LPGN"}));
  const std::vector<std::vector<ObjRef>> sides{{P(3), P(1)}, {P(1), P(4)}, {P(4), P(2)}, {P(2), P(3)}};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Inputs(7 + k), sides[static_cast<std::size_t>(k)]);
  EXPECT_EQ(app.fig.ObjCount[kLine], 4);
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
}

// Escape after three of the four vertices removes every step of the polygon, leaving only the four
// free-point steps.
TEST_F(Composite, EscapeWhileVerticesArePickedRemovesThePolygon) {
  PlacePoints({kA, kB, kC, kD});
  StartConstruction(app, "LPGN");
  AnswerNumber(4);
  Pick(kA);
  Pick(kB);
  Pick(kC);
  PickKey(app, kKeyEscape);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"PNEW", "PNEW", "PNEW", "PNEW"}));
  EXPECT_EQ(app.fig.ObjCount[kLine], 0);
  EXPECT_EQ(app.fig.ObjCount[kNumber], 1) << "the typed number stays";
  EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
}

TEST_F(Composite, CountsThatMakeNoFigureAreRefusedWithAMessage) {
  struct Case {
    const char* code;
    double n;
    bool refused;
  };
  // Refused counts are a division into 1 part, a count that is not whole, a polygon of 2 sides and
  // a huge count. Two parts and a triangle are accepted.
  const Case cases[] = {
      {"PNEQ", 1, true}, {"PNEQ", 2, false}, {"PNEQ", 2.5, true}, {"LRGN", 2, true},
      {"LRGN", 3, false}, {"PNEQ", 1e300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " n = " + std::to_string(c.n));
    // Each case starts from an empty figure and a cleared log, so its message and step counts are
    // its own.
    NewFigure(app.fig, kStandardCapacity);
    PlacePoints({kA, kB});
    shell.ClearLog();
    StartConstruction(app, c.code);
    // A regular polygon asks for its count before the picks; a division asks after them.
    if (std::string(c.code) == "LRGN") AnswerNumber(c.n);
    Pick(kA);
    Pick(kB);
    if (std::string(c.code) == "PNEQ") AnswerNumber(c.n);
    EXPECT_EQ(Messages().size(), c.refused ? 1u : 0u);
    EXPECT_EQ(app.fig.StepCount > 2, !c.refused);
    EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
  }
}

}  // namespace
}  // namespace zm::constructiontest
