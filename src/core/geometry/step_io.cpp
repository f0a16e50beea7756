/*
 * Implements StepIo's stores and two helpers for intersection and angle steps. Each store first
 * tests that the result exists and all its coordinates are finite, then hands the geometry, or
 * null, to Put, which skips an output index the table does not hold and otherwise lets PutResult
 * write the fields and check -1, or only check 0.
 */
#include "geometry/step_io.h"

#include <cmath>

namespace zm {

namespace {

bool Usable(const std::optional<Vec2>& r) { return r && Finite(*r); }
bool Usable(const std::optional<LineGeometry>& r) {
  return r && Finite(r->end1) && Finite(r->end2) && Finite(r->direction);
}
bool Usable(const std::optional<CircleGeometry>& r) {
  return r && Finite(r->centre) && std::isfinite(r->radius);
}

// Writes the geometry of `result` and check -1, or, for no usable result, only check 0.
template <class Rec, class Value>
void Put(Table<Rec>& table, int index, const Value* result) {
  // An output slot of another kind, or an unset one, gives an index the table does not hold, so
  // the result is dropped and entry 0 is never written.
  if (!table.Holds(index)) return;
  PutResult(table[index], result);
}

}  // namespace

SolutionOrder SolutionOrderOf(const Figure& fig, int step) {
  const StepSlots& out = fig.StepOut[step];
  return {At(fig.SnapshotPoints[out[1].IndexIn(kPoint)]),
          At(fig.SnapshotPoints[out[2].IndexIn(kPoint)]),
          fig.SwapFlag[step]};
}

std::optional<double> MeasureAngleSigned(Vec2 p, Vec2 q, Vec2 r, Alerts& alerts) {
  const std::optional<AngleMeasure> angle = AngleSigned(p, q, r);
  if (!angle) return std::nullopt;
  // The measure is still returned after the message.
  if (!angle->reproduced) alerts.MessageBox("Error in Angle");
  return angle->degrees;
}

void StepIo::Store(int slot, const std::optional<Vec2>& result) {
  Put(fig_.Points, out_[slot].IndexIn(kPoint), Usable(result) ? &*result : nullptr);
}

void StepIo::Store(int slot, const std::optional<LineGeometry>& result) {
  Put(fig_.Lines, out_[slot].IndexIn(kLine), Usable(result) ? &*result : nullptr);
}

void StepIo::Store(int slot, const std::optional<CircleGeometry>& result) {
  Put(fig_.Circles, out_[slot].IndexIn(kCircle), Usable(result) ? &*result : nullptr);
}

void StepIo::StoreBoth(const std::optional<TwoPoints>& solutions, const SolutionOrder& order) {
  // The flag is written even when the solutions are unusable.
  fig_.SwapFlag[step_] = order.swapFlag;
  // One non-finite solution drops both, so outputs 1 and 2 always share one check state.
  const bool usable = solutions && Finite(solutions->first) && Finite(solutions->second);
  Put(fig_.Points, out_[1].IndexIn(kPoint), usable ? &solutions->first : nullptr);
  Put(fig_.Points, out_[2].IndexIn(kPoint), usable ? &solutions->second : nullptr);
}

void StepIo::StoreBoth(const std::optional<LineGeometry>& first,
                       const std::optional<LineGeometry>& second) {
  const bool usable = Usable(first) && Usable(second);
  Put(fig_.Lines, out_[1].IndexIn(kLine), usable ? &*first : nullptr);
  Put(fig_.Lines, out_[2].IndexIn(kLine), usable ? &*second : nullptr);
}

}  // namespace zm
