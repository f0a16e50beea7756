#pragma once
// The bookkeeping of a run checked from outside, for the fuzz targets and the soak: the mode
// stack, the step list, the object counts and the picking state agree with each other between
// two events.

#include <optional>
#include <string>

#include "figure/app.h"

namespace zm {

// What is wrong; nothing when the run is consistent.
std::optional<std::string> Inconsistency(const App& app);

}  // namespace zm
