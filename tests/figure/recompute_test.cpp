/*
 * Checks dependency marking and recomputation on figures built by hand, step by step, without
 * picking. MarkDependencies gives each object and step a level in its check or state and counts
 * the passes needed. RecomputeAll then evaluates the steps, RecomputeFromScratch revives and
 * recomputes every object, and EvalStep evaluates a single step by its code.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "cli/scripted_shell.h"
#include "figure/recompute.h"

namespace zm {
namespace {

class RecomputeTest : public ::testing::Test {
 protected:
  void SetUp() override { NewFigure(fig, kStandardCapacity); }

  // Appends a step; returns its index.
  int AddStep(const char* code, std::initializer_list<ObjRef> in, std::initializer_list<ObjRef> out) {
    return AppendStep(fig, code, in, out);
  }

  // The index is taken before the step is appended, so the output of the PNEW step names the new
  // point.
  ObjRef AddFreePoint(double x, double y) {
    const auto index = ++fig.ObjCount[kPoint];
    PointRec& p = fig.Points[index];
    p.x = x;
    p.y = y;
    p.check = kValid;
    p.independenceFlag = kTrue;
    const ObjRef ref{kPoint, index};
    AddStep("PNEW", {}, {ref});
    return ref;
  }

  // Only reserves an index; the record keeps check 0 until something computes it.
  ObjRef NewObject(std::int16_t kind) { return {kind, ++fig.ObjCount[kind]}; }

  Figure fig;
  ScriptedShell shell;
};

TEST_F(RecomputeTest, AnEmptyListNeedsNoPass) {
  MarkDependencies(fig, shell, {});
  EXPECT_EQ(fig.PassCount, 0);
  RecomputeAll(fig, shell);
  EXPECT_TRUE(shell.Log().empty());
}

TEST_F(RecomputeTest, AStepThatNamesEntryZeroMakesNoObjectThere) {
  // A file may bring a step whose output is (point, 0) and a later step that uses it.
  const ObjRef a = AddFreePoint(3, 4);
  // Entry 0 is no object, yet after recomputing it reads as invalid, and so does the line that
  // uses it.
  const ObjRef phantom{kPoint, 0};
  AddStep("PNEW", {}, {phantom});
  const ObjRef line = NewObject(kLine);
  AddStep("L1", {a, phantom}, {line});

  RecomputeFromScratch(fig, shell);
  EXPECT_EQ(std::as_const(fig).Points[0].check, kInvalid);
  EXPECT_EQ(fig.Lines[line.index].check, kInvalid);
}

TEST_F(RecomputeTest, MarkingGivesFreePointsTheirStepAndLaterStepsTheSmallestInputLevel) {
  const ObjRef a = AddFreePoint(0, 0);
  const ObjRef b = AddFreePoint(3, 4);
  const ObjRef line = NewObject(kLine);
  AddStep("L1", {a, b}, {line});

  // The free-point steps get state -1, and their points get -1 and -2 from their step numbers.
  // Step 3 takes its smallest input level, -2, and marks its line -3; one pass is enough.
  MarkDependencies(fig, shell, {});
  EXPECT_EQ(fig.Points[a.index].check, -1);
  EXPECT_EQ(fig.Points[b.index].check, -2);
  EXPECT_EQ(fig.Lines[line.index].check, -3);
  EXPECT_EQ(fig.StepState[1], -1);
  EXPECT_EQ(fig.StepState[2], -1);
  EXPECT_EQ(fig.StepState[3], -2);
  EXPECT_EQ(fig.PassCount, 1);

  RecomputeAll(fig, shell);
  EXPECT_EQ(fig.Lines[line.index].check, kValid);
  // The line from (0, 0) to (3, 4) has length 5, so the x of its direction is 3 / 5 = 0.6.
  EXPECT_DOUBLE_EQ(fig.Lines[line.index].direction.x, 0.6);
}

TEST_F(RecomputeTest, AMissingInputGivesLevelZeroWhateverTheOtherInputsAre) {
  const ObjRef a = AddFreePoint(0, 0);
  const ObjRef b = NewObject(kPoint);  // never computed: check 0
  const ObjRef line = NewObject(kLine);
  fig.Lines[line.index].check = kValid;
  const int step = AddStep("L1", {b, a}, {line});
  // b has check 0, so the step's level is 0 even though a is valid, and marking turns the line's
  // valid check into 0.
  EXPECT_EQ(StepLevel(fig, step), 0);
  MarkDependencies(fig, shell, {});
  EXPECT_EQ(fig.Lines[line.index].check, 0);
}

TEST_F(RecomputeTest, UnaffectedStepsAreLeftOutAndBoundPointStepsStayValid) {
  const ObjRef p = NewObject(kPoint);
  const ObjRef q = NewObject(kPoint);
  const ObjRef r = NewObject(kPoint);
  for (ObjRef ref : {p, q, r}) fig.Points[ref.index].check = kUnaffected;
  fig.Points[q.index].x = 6;
  const ObjRef centroid = NewObject(kPoint);
  const ObjRef bound = NewObject(kPoint);
  fig.Points[centroid.index].x = 99;
  const int step = AddStep("P3", {p, q, r}, {centroid});
  AddStep("PBND", {p}, {bound});

  // All inputs are unaffected, so the centroid step is skipped, while the PBND step on p is still
  // evaluated.
  EXPECT_EQ(StepLevel(fig, step), kUnaffected);
  MarkDependencies(fig, shell, {});
  RecomputeAll(fig, shell);
  EXPECT_EQ(fig.Points[centroid.index].check, kUnaffected);
  EXPECT_EQ(fig.Points[centroid.index].x, 99) << "a step at level 2 is not evaluated";
  EXPECT_EQ(fig.Points[bound.index].check, kValid);
}

TEST_F(RecomputeTest, StepsThatUseLaterObjectsStillEndTheMarking) {
  // A hand-made file can make two steps depend on each other's outputs.
  const ObjRef a = AddFreePoint(0, 0);
  const ObjRef p = NewObject(kPoint);
  const ObjRef q = NewObject(kPoint);
  AddStep("P3", {a, q, q}, {p});
  AddStep("P3", {a, p, p}, {q});
  fig.Points[p.index].check = kValid;
  fig.Points[q.index].check = kValid;
  MarkDependencies(fig, shell, {});
  // The two P3 steps feed each other, yet marking stops within as many passes as there are steps,
  // and RecomputeAll returns.
  EXPECT_LE(fig.PassCount, fig.StepCount);
  RecomputeAll(fig, shell);
}

TEST_F(RecomputeTest, BoundPointsAddAPassAndFollowTheirHost) {
  const ObjRef a = AddFreePoint(1, 2);
  const ObjRef b = NewObject(kPoint);
  PointRec& onA = fig.Points[b.index];
  onA.independenceFlag = kTrue;
  onA.bindingKind = 1;
  onA.bindingIndex = a.index;
  onA.check = kValid;
  AddStep("PNEW", {}, {b});

  MarkDependencies(fig, shell, {});
  // The point bound to a needs a second pass. After a moves to x 5, the bound point takes a's
  // coordinates (5, 2).
  EXPECT_EQ(fig.PassCount, 2);
  fig.Points[a.index].x = 5;
  RecomputeAll(fig, shell);
  EXPECT_EQ(onA.x, 5);
  EXPECT_EQ(onA.y, 2);
}

TEST_F(RecomputeTest, RecomputeFromScratchRevivesEveryObjectThatExists) {
  const ObjRef a = AddFreePoint(0, 0);
  const ObjRef b = AddFreePoint(0, 0.005);  // too close for a line
  const ObjRef line = NewObject(kLine);
  AddStep("L1", {a, b}, {line});
  RecomputeFromScratch(fig, shell);
  // Points 0.005 apart give no line, so its check is 0. Once b is moved to (0, 4), a fresh
  // recompute makes the line valid.
  EXPECT_EQ(fig.Lines[line.index].check, 0);

  fig.Points[b.index].y = 4;
  RecomputeFromScratch(fig, shell);
  EXPECT_EQ(fig.Lines[line.index].check, kValid);
}

TEST_F(RecomputeTest, CalcStepsEvaluateTheirFormulaThroughTheDispatcher) {
  const ObjRef n1 = NewObject(kNumber);
  const ObjRef n2 = NewObject(kNumber);
  const ObjRef sum = NewObject(kNumber);
  fig.Numbers[n1.index].value = 6;
  fig.Numbers[n2.index].value = 3;
  fig.Numbers[sum.index].formula.Assign("N1+N2");
  const int step = AddStep("CALC", {}, {sum});
  // The CALC step has no inputs; its formula, held on the output number, gives 6 + 3 = 9.
  EvalStep(fig, shell, step);
  EXPECT_EQ(fig.Numbers[sum.index].value, 9);
  EXPECT_EQ(fig.Numbers[sum.index].check, kValid);
}

}  // namespace
}  // namespace zm
