// Giving up a construction, a number or a placement leaves every object that existed before it
// as it was: only the objects of the abandoned step itself go.

#include <gtest/gtest.h>

#include <functional>

#include "construction/session_fixture.h"
#include "window/main_window.h"
#include "window/sel_num.h"

namespace zm::constructiontest {
namespace {

constexpr At kA{0, 0}, kB{4, 0}, kC{0, 3};

// The records of the objects that exist, all four kinds.
struct Objects {
  std::vector<NumberRec> numbers;
  std::vector<PointRec> points;
  std::vector<LineRec> lines;
  std::vector<CircleRec> circles;
  friend bool operator==(const Objects&, const Objects&) = default;
};

template <class Rec>
std::vector<Rec> Records(const Table<Rec>& table, int count) {
  std::vector<Rec> out;
  for (int i = 1; i <= count; ++i) out.push_back(table[i]);
  return out;
}

Objects ObjectsOf(const Figure& fig) {
  return {Records(fig.Numbers, fig.ObjCount[kNumber]), Records(fig.Points, fig.ObjCount[kPoint]),
          Records(fig.Lines, fig.ObjCount[kLine]), Records(fig.Circles, fig.ObjCount[kCircle])};
}

using Abandon = SessionFixture;

struct AbandonCase {
  const char* name;
  // The last step before the abandoned one: a free point, or a constructed midpoint (so that a
  // kind leaking from the abandoned procedure onto it shows).
  bool midpointLast;
  std::function<void()> start;
  std::function<void()> abandon;
};

TEST_F(Abandon, NoOtherObjectChanges) {
  const auto EscapeKey = [this] { Form_KeyDown(app, kKeyEscape, 0); };
  const auto RightClick = [this] { Form_MouseDown(app, kButtonRight, 0, 0, 0); };
  const AbandonCase cases[] = {
      {"Escape while the centroid's inputs are picked", false,
       [this] { StartConstruction(app, "P3"); Pick(kA); }, EscapeKey},
      {"a right click while the circumcircle's inputs are picked", false,
       [this] { StartConstruction(app, "C3"); Pick(kA); Pick(kB); }, RightClick},
      {"Escape while the number dialog asks", true,
       [this] { StartConstruction(app, "PEXT"); Pick(kA); Pick(kB); }, EscapeKey},
      {"the number dialog's cancel in list mode", true,
       [this] { StartConstruction(app, "PEXT"); Pick(kA); Pick(kB); },
       [this] { Cmd_Cancel_Click(app); }},
      {"the number dialog's cancel in new-number mode", false,
       [this] { StartConstruction(app, "PN"); Pick(kA); Pick(kB); },
       [this] { NewNumCancel_Click(app); }},
      {"Escape while a free point is placed", true, [this] { StartFreePoint(app); },
       EscapeKey},
      {"Escape while polygon vertices are picked", false,
       [this] {
         StartConstruction(app, "LPGN");
         AnswerNumber(3);
         Pick(kA);
         Pick(kB);
       },
       EscapeKey},
  };
  for (const AbandonCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewFigure(app.fig, kStandardCapacity);
    PlacePoints({kA, kB, kC});
    if (c.midpointLast) {
      StartConstruction(app, "P1");
      for (At at : {kA, kB, kC}) Pick(at);
    }
    ASSERT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
    const Objects before = ObjectsOf(app.fig);
    const int steps = app.fig.StepCount;

    c.start();
    c.abandon();

    EXPECT_EQ(Modes(), (std::vector<std::int16_t>{kModeStandard}));
    EXPECT_EQ(app.fig.StepCount, steps);
    Objects after = ObjectsOf(app.fig);
    // A number typed for the polygon is the user's own and stays.
    after.numbers.resize(std::min(after.numbers.size(), before.numbers.size()));
    EXPECT_TRUE(after == before);
  }
}

}  // namespace
}  // namespace zm::constructiontest
