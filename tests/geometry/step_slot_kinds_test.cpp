#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "geometry/step_fixture.h"

namespace zm {
namespace {

// A step reads and writes only the objects its slots name. The code decides which table a slot
// is looked up in; a slot that names an object of another kind names nothing there. A damaged
// file once had a nine-point centre whose output slot named circle 1: the step wrote its point
// over point 1, a free point, on every recomputation.
struct SlotKindFigure : StepFigure {
  SlotKindFigure() {
    Add(Pt(0, 0));
    Add(Pt(4, 0));
    Add(Pt(0, 3));
    const ObjRef n = Add(Num(2));
    fig.Numbers[n.index].formula.Assign("#1+#1");
    Add(Num(5));
    AddOutput(kLine);
    AddOutput(kCircle);
  }

  // What entry 1 of every table holds.
  std::vector<double> FirstEntries() const {
    const PointRec& p = fig.Points[1];
    const LineRec& l = fig.Lines[1];
    const CircleRec& c = fig.Circles[1];
    const NumberRec& n = fig.Numbers[1];
    return {p.x, p.y, l.end1.x, l.end2.y, c.centre.x, c.radius, n.value,
            double(p.check), double(l.check), double(c.check), double(n.check)};
  }
};

struct OutputCase {
  const char* what;
  const char* code;
  std::vector<ObjRef> in;
  ObjRef out;  // entry 1 of a table the code does not write
};

TEST(StepSlotKinds, AnOutputOfAnotherKindIsNeverWritten) {
  const OutputCase cases[] = {
      {"nine-point centre into a circle", "P6", {{kPoint, 1}, {kPoint, 2}, {kPoint, 3}}, {kCircle, 1}},
      {"line into a point", "L1", {{kPoint, 2}, {kPoint, 3}}, {kPoint, 1}},
      {"circle into a point", "C3", {{kPoint, 1}, {kPoint, 2}, {kPoint, 3}}, {kPoint, 1}},
      {"distance into a point", "ND2P", {{kPoint, 2}, {kPoint, 3}}, {kPoint, 1}},
      {"formula into a point", "CALC", {}, {kPoint, 1}},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.what);
    SlotKindFigure f;
    const int step = AppendStep(f.fig, c.code, c.in, std::vector<ObjRef>{c.out});
    const std::vector<double> before = f.FirstEntries();
    f.Eval(step);
    EXPECT_EQ(f.FirstEntries(), before);
  }
}

struct InputCase {
  const char* what;
  const char* code;
  std::vector<ObjRef> in;  // one slot names a valid object of another kind than the code takes
  std::int16_t outKind;
};

TEST(StepSlotKinds, AnInputOfAnotherKindIsAnInvalidObject) {
  const InputCase cases[] = {
      {"nine-point centre of a line", "P6", {{kPoint, 1}, {kPoint, 2}, {kLine, 3}}, kPoint},
      {"line through a number", "L1", {{kPoint, 1}, {kNumber, 2}}, kLine},
      {"distance to a circle", "ND2P", {{kPoint, 1}, {kCircle, 2}}, kNumber},
      {"division by a point", "PN", {{kPoint, 1}, {kPoint, 2}, {kPoint, 1}, {kNumber, 1}}, kPoint},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.what);
    SlotKindFigure f;
    const ObjRef out = f.AddOutput(c.outKind);
    const int step = AppendStep(f.fig, c.code, c.in, std::vector<ObjRef>{out});
    f.Eval(step);
    EXPECT_EQ(CheckOf(f.fig, out), kInvalid);
  }
}

}  // namespace
}  // namespace zm
