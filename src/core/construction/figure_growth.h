#pragma once
// Growing and shrinking the figure at its end: room checks before a construction makes
// anything, new objects at the next index of their kind, and the removal of objects and steps.

#include <array>
#include <cstdint>

#include "figure/figure.h"

namespace zm {

// New objects of kinds 0 ... 3 and new steps that a construction is about to make.
struct Growth {
  std::array<int, 4> objects{};
  int steps = 0;
};

// Whether the tables have room for the growth.
bool HasRoom(const Figure& fig, const Growth& growth);

// The objects that step n's catalogue row would create: its output slots.
Growth OutputsOf(const Figure& fig, int n);

// The next object of a kind: its count goes up by one and the record at the new count is taken
// as the last clearing left it.
ObjRef NewObject(Figure& fig, std::int16_t kind);

// A new independent number with the value: check state valid, blank name.
ObjRef NewIndependentNumber(Figure& fig, double value);

// Removes the last step: its slots are emptied and the count lowered; its code stays in the
// entry above the list, where a repeat of the last procedure can still read it.
void DropLastStep(Figure& fig);

// Removes one object: the last of its kind is cleared and the count lowered; an earlier one
// (a number typed after the step that made it) is removed by moving the later records down one
// index, so the later objects survive, and every step reference is renumbered.
void RemoveObject(Figure& fig, ObjRef ref);

}  // namespace zm
