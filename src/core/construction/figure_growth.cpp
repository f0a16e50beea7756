/*
 * Keeps the object tables dense, with each kind filling indices 1 to ObjCount and steps filling 1
 * to StepCount. HasRoom adds a planned growth to the counts and compares the sums with the
 * capacities before anything is made. NewObject raises a count by one. RemoveObject closes the gap
 * left by an object by moving the later records down and renumbering every step's references to
 * them.
 */
#include "construction/figure_growth.h"

namespace zm {

namespace {

// Moves records from+1 ... last of the table down one index.
template <class Rec>
void ShiftDown(Table<Rec>& table, int from, int last) {
  // For example, from 2 and last 5 moves records 3, 4 and 5 to 2, 3 and 4, leaving a copy at 5 for
  // the caller to clear.
  for (int i = from; i < last; ++i) table[i] = table[i + 1];
}

void RenumberAfter(Figure& fig, ObjRef removed) {
  const auto renumber = [&](StepSlots& slots) {
    for (int j = 1; j <= kSlots; ++j) {
      ObjRef& r = slots[static_cast<std::size_t>(j)];
      // Only references of the same kind above the removed index go down by one.
      if (r.kind == removed.kind && r.index > removed.index) --r.index;
    }
  };
  for (int n = 1; n <= fig.StepCount; ++n) {
    renumber(fig.StepIn[n]);
    renumber(fig.StepOut[n]);
  }
}

}  // namespace

bool HasRoom(const Figure& fig, const Growth& growth) {
  for (std::size_t k = 0; k < growth.objects.size(); ++k)
    if (fig.ObjCount[k] + growth.objects[k] > fig.capacity) return false;
  return fig.StepCount + growth.steps <= fig.StepCapacity();
}

Growth OutputsOf(const Figure& fig, int n) {
  Growth growth;
  for (int j = 1; j <= kSlots; ++j) {
    const std::int16_t kind = fig.StepOut[n][static_cast<std::size_t>(j)].kind;
    // A slot asking for a number counts as one number object, and the steps stay 0.
    if (kind == kNeedsNumber) ++growth.objects[kNumber];
    if (kind >= kPoint && kind <= kCircle) ++growth.objects[static_cast<std::size_t>(kind)];
  }
  return growth;
}

ObjRef NewObject(Figure& fig, std::int16_t kind) {
  const auto k = static_cast<std::size_t>(kind);
  ++fig.ObjCount[k];
  // The new count is the object's index, so a count of 4 gives object 5.
  return {kind, fig.ObjCount[k]};
}

ObjRef NewIndependentNumber(Figure& fig, double value) {
  const ObjRef ref = NewObject(fig, kNumber);
  NumberRec& n = fig.Numbers[ref.index];
  n.value = value;
  n.check = kValid;
  n.independenceFlag = kTrue;
  return ref;
}

void DropLastStep(Figure& fig) {
  // Does nothing when there are no steps.
  if (fig.StepCount <= 0) return;
  fig.StepIn[fig.StepCount] = StepSlots{};
  fig.StepOut[fig.StepCount] = StepSlots{};
  --fig.StepCount;
}

void RemoveObject(Figure& fig, ObjRef ref) {
  // Kinds outside number to circle are ignored, as are indices outside 1 to the count.
  if (ref.kind < kNumber || ref.kind > kCircle) return;
  const auto k = static_cast<std::size_t>(ref.kind);
  const int last = fig.ObjCount[k];
  if (ref.index < 1 || ref.index > last) return;
  if (ref.index < last) {
    switch (ref.kind) {
      case kNumber: ShiftDown(fig.Numbers, ref.index, last); break;
      case kPoint: ShiftDown(fig.Points, ref.index, last); break;
      case kLine: ShiftDown(fig.Lines, ref.index, last); break;
      default: ShiftDown(fig.Circles, ref.index, last); break;
    }
    RenumberAfter(fig, ref);
  }
  // The last index is cleared either way, since it holds either the removed object or a copy
  // already moved down.
  ClearObject(fig, {ref.kind, static_cast<std::int16_t>(last)});
  --fig.ObjCount[k];
}

}  // namespace zm
