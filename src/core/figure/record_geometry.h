#pragma once
// The records' geometric fields as the values the primitives take, and the rule that only
// records that exist give values.

#include "figure/records.h"
#include "geometry/primitives.h"

namespace zm {

// True when no record has check state 0.
template <class... Rec>
bool AllValid(const Rec&... records) {
  return ((records.check != kInvalid) && ...);
}

inline Vec2 At(const PointRec& p) { return {p.x, p.y}; }
inline LineGeometry Geometry(const LineRec& l) { return {l.end1, l.end2, l.direction}; }
inline CircleGeometry Geometry(const CircleRec& c) { return {c.centre, c.radius}; }

}  // namespace zm
