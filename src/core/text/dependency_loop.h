#pragma once
// Objects made from themselves. A figure read from a file may have a step whose inputs come,
// through any chain of steps, formulas and bound points, from its own outputs; recomputing such
// a figure never settles, since every pass moves the objects on the loop once more.

#include <optional>

#include "figure/figure.h"

namespace zm {

// Where a loop closes: at a step (whose inputs, or formula operands, come from its outputs) or
// at a bound point (whose host comes from the point).
struct DependencyLoop {
  enum class At { kStep, kBoundPoint };
  At at = At::kStep;
  int index = 0;  // the step, or the point
};

// A loop of the figure's steps, CALC formulas and bindings, as recomputation follows them;
// none when every object is made from others only.
std::optional<DependencyLoop> FindDependencyLoop(const Figure& fig);

}  // namespace zm
