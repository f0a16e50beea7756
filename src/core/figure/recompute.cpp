/*
 * MarkDependencies runs level passes, each followed by bound-point placing, until no level changes
 * or StepCount + 1 passes are spent, then derives PassCount and runs that many final passes.
 * RecomputeAll reads the StepState and PassCount this leaves, so a marking must come first.
 * StepLevel reads the checks of a step's inputs and SetOutputChecks writes those of its outputs,
 * which later steps read in turn.
 */
#include "figure/recompute.h"

#include <algorithm>

#include "geometry/evaluators.h"
#include "text/expressions.h"

namespace zm {

namespace {

constexpr std::uint64_t kBoundPointPrefix = PackCode("PBND");

// Packs the first four character codes a byte each, first highest, and compares them with
// kBoundPointPrefix; a code above 0x7F cannot be one of those letters, so it answers false there.
bool StartsWithPbnd(const ProcCode& code) {
  std::uint64_t packed = 0;
  for (int i = 0; i < 4; ++i) {
    if (code.At(i) > 0x7F) return false;
    packed = (packed << 8) | code.At(i);
  }
  return packed == kBoundPointPrefix;
}

// 0 and kUnaffected pass through; any other level becomes -n, so step 7 at level -1 gives -7, and
// step 1 gives -1, which is kValid.
std::int16_t OutputCheckFor(std::int16_t level, int n) {
  if (level == 0) return 0;
  if (level == kUnaffected) return kUnaffected;
  return static_cast<std::int16_t>(-n);
}

// One level pass of the marking; returns whether any level changed.
bool LevelPass(Figure& fig) {
  bool changed = false;
  for (int n = 1; n <= fig.StepCount; ++n) {
    const std::int16_t level = StepLevel(fig, n);
    if (level != fig.StepState[n]) changed = true;
    fig.StepState[n] = level;
    SetOutputChecks(fig, n, OutputCheckFor(level, n));
  }
  return changed;
}

// As a level pass but without tracking changes, except that an unaffected step whose code starts
// with "PBND" gets kValid outputs; bound points then keep the smaller check.
void FinalPass(Figure& fig, Alerts& alerts) {
  for (int n = 1; n <= fig.StepCount; ++n) {
    const std::int16_t level = StepLevel(fig, n);
    fig.StepState[n] = level;
    SetOutputChecks(fig, n, OutputCheckFor(level, n));
    if (level == kUnaffected && StartsWithPbnd(fig.StepCode[n])) SetOutputChecks(fig, n, kValid);
  }
  PlaceBoundPoints(fig, alerts, true);
}

}  // namespace

void EvalStep(Figure& fig, Alerts& alerts, int n) {
  const ProcCode& code = fig.StepCode[n];
  // Tested before the first-letter dispatch; a code with any other first letter changes nothing.
  if (code.Packed() == kCalc) {
    EvalCalcStep(fig, n);
    return;
  }
  switch (code.FirstLetter()) {
    case U'N': EvalNumberStep(fig, alerts, n); break;
    case U'P': EvalPointStep(fig, alerts, n); break;
    case U'L': EvalLineStep(fig, alerts, n); break;
    case U'C': EvalCircleStep(fig, alerts, n); break;
    default: break;
  }
}

std::int16_t StepLevel(const Figure& fig, int n) {
  std::int16_t level = kUnaffected;
  for (int i = 1; i <= kSlots; ++i) {
    const ObjRef in = fig.StepIn[n][i];
    // Kind 0, kNeedsNumber or kInputsEnd with index 0 ends the inputs; ending at slot 1 means no
    // inputs, level -1.
    if (in.kind % 100 == 0 && in.index == 0) {
      if (i == 1) level = -1;
      break;
    }
    const std::int16_t check = CheckOf(fig, in);
    if (check == 0) return 0;
    level = std::min(level, check);
  }
  return level;
}

void SetOutputChecks(Figure& fig, int n, std::int16_t v) {
  for (int i = 1; i <= kSlots; ++i) {
    const ObjRef out = fig.StepOut[n][i];
    if (out.IsNull()) return;
    // The outputs of a step still being entered, or one saved so, are not made yet (index 0).
    if (out.index != 0) SetCheck(fig, out, v);
  }
}

void MarkDependencies(Figure& fig, Alerts& alerts, ObjRef moving) {
  for (int n = 1; n <= fig.StepCapacity(); ++n) fig.StepState[n] = 0;
  const bool movingPoint = moving.kind == kPoint;
  if (movingPoint) fig.Points[moving.index].check = kValid;
  // A file may bring a list whose steps use objects of later steps; the levels of a list of
  // StepCount steps settle within StepCount + 1 passes whenever they settle at all.
  const int maxLevelPasses = fig.StepCount + 1;
  int levelPasses = 0;
  bool anyBound = false;
  bool changed = true;
  while (changed && levelPasses < maxLevelPasses) {
    changed = LevelPass(fig);
    anyBound = PlaceBoundPoints(fig, alerts, false) || anyBound;
    ++levelPasses;
  }
  // Example: no change on the third pass gives PassCount 2, or 3 when some point is bound.
  fig.PassCount = static_cast<std::int16_t>(levelPasses - 1 + (anyBound ? 1 : 0));
  // Set again because PlaceBoundPoints gives a bound point its host's check, which may have
  // replaced it.
  if (movingPoint) fig.Points[moving.index].check = kValid;
  for (int pass = 0; pass < fig.PassCount; ++pass) FinalPass(fig, alerts);
}

void RecomputeAll(Figure& fig, Alerts& alerts) {
  for (int pass = 0; pass < fig.PassCount; ++pass) {
    for (int n = 1; n <= fig.StepCount; ++n)
      if (fig.StepState[n] != kUnaffected) EvalStep(fig, alerts, n);
    PlaceBoundPoints(fig, alerts, true);
  }
}

void RecomputeFromScratch(Figure& fig, Alerts& alerts) {
  for (int i = 1; i <= fig.Numbers.LastIndex(); ++i)
    if (fig.Numbers[i].check != 0) fig.Numbers[i].check = kValid;
  for (int i = 1; i <= fig.Points.LastIndex(); ++i)
    if (fig.Points[i].check != 0) fig.Points[i].check = kValid;
  // A null reference has kind 0, so no point is forced valid during the marking.
  MarkDependencies(fig, alerts, ObjRef{});
  RecomputeAll(fig, alerts);
}

}  // namespace zm
