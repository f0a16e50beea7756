#pragma once
// Geometric building blocks shared by the step evaluators, picking and dragging.
//
// Values in, values out: coordinates, radii and measures in, the result out, or nothing where
// the primitive fails (one of its degenerate cases, or a result that is not finite, so that no
// NaN or infinity ever reaches a table). An intermediate result is a few doubles, never a whole
// record. Angles are radians inside and degrees where a measure is returned. The evaluators
// pass values only from records that exist and store an empty result as check 0.

#include <cstdint>
#include <optional>

#include "geometry/plane.h"

namespace zm {

// Tolerances.
inline constexpr double kTangency = 0.0001;       // discriminants within this of 0 are 0
inline constexpr double kSamePosition = 0.001;    // |dx| + |dy| below this: same place
inline constexpr double kCosineClamp = 0.000001;  // 1 - c^2 below this: c becomes +1
inline constexpr double kRotationMatch = 0.01;    // AngleSigned: coordinates match
inline constexpr double kStraightAngle = 0.01;    // AngleSigned: degrees

// The geometric fields of a line that exists.
struct LineGeometry {
  Vec2 end1;
  Vec2 end2;
  Vec2 direction;
};

// The geometric fields of a circle that exists.
struct CircleGeometry {
  Vec2 centre;
  double radius = 0;
};

// The two solutions of a two-solution intersection, in the order they are stored.
struct TwoPoints {
  Vec2 first;
  Vec2 second;
};

double ArcCosAngle(double c);  // radians in (-pi/2, pi/2]

// Points.
std::optional<Vec2> CentreAsPoint(const CircleGeometry& c);
std::optional<Vec2> DivisionPoint(Vec2 p, Vec2 q, double m, double n);  // none when m + n = 0
std::optional<Vec2> ExtensionPoint(Vec2 p, Vec2 q, double k);
std::optional<Vec2> PointSymmetry(Vec2 p, Vec2 centre);
std::optional<Vec2> RotatePoint(Vec2 p, Vec2 centre, double degrees);
std::optional<Vec2> UnitStepToward(Vec2 p, Vec2 q);
std::optional<Vec2> Incentre(Vec2 p, Vec2 q, Vec2 r);
std::optional<Vec2> Circumcentre(Vec2 p, Vec2 q, Vec2 r);
std::optional<Vec2> Excentre(Vec2 p, Vec2 q, Vec2 r);
std::optional<Vec2> Orthocentre(Vec2 p, Vec2 q, Vec2 r);
std::optional<Vec2> NinePointCentre(Vec2 p, Vec2 q, Vec2 r);
using TriangleCentre = std::optional<Vec2> (*)(Vec2 p, Vec2 q, Vec2 r);  // any of the five above

// Lines.
std::optional<LineGeometry> LineThrough2Points(Vec2 p, Vec2 q);
// From p to its foot on l, turned counterclockwise from l's direction.
std::optional<LineGeometry> PerpendicularLine(const LineGeometry& l, Vec2 p);
std::optional<Vec2> FootOnLine(const LineGeometry& l, Vec2 p);  // of the perpendicular through p
std::optional<LineGeometry> PerpendicularBisector(const LineGeometry& segment);
std::optional<LineGeometry> AngleBisector(Vec2 p, Vec2 q, Vec2 r);
std::optional<LineGeometry> PolarLine(Vec2 p, const CircleGeometry& c);

// Circles: every circle ends in one of these two forms, so its radius always comes from a
// measure.
std::optional<CircleGeometry> CircleCentreRadius(Vec2 centre, double radius);  // none if r < 0
std::optional<CircleGeometry> CircleCentrePoint(Vec2 centre, Vec2 onCircle);

// What keeps the two solutions of one intersection step on the same geometric solution from
// one recomputation to the next: where the step's two outputs were drawn last and the step's
// SwapFlag, which KeepSolutionOrder turns. An order whose two places are equal (such as the
// default one) never turns its flag.
struct SolutionOrder {
  Vec2 recorded1;
  Vec2 recorded2;
  std::int16_t swapFlag = kFalse;
};

// Intersections. The two-solution ones keep the solution order through KeepSolutionOrder.
std::optional<Vec2> CrossLL(const LineGeometry& l1, const LineGeometry& l2);
std::optional<TwoPoints> CrossLC(const LineGeometry& l, const CircleGeometry& c,
                                 SolutionOrder& order);
std::optional<TwoPoints> CrossCC(const CircleGeometry& c1, const CircleGeometry& c2,
                                 SolutionOrder& order);
void KeepSolutionOrder(SolutionOrder& order, TwoPoints& solutions);
bool SamePosition(Vec2 a, Vec2 b);  // |dx| + |dy| below kSamePosition

// Measures.
std::optional<double> DistancePP(Vec2 p, Vec2 q);
std::optional<double> DistancePL(Vec2 p, const LineGeometry& l);
std::optional<double> DistancePC(Vec2 p, const CircleGeometry& c);
std::optional<double> AngleUnsigned(Vec2 p, Vec2 q, Vec2 r);

// A signed angle in degrees and whether a turn of arm QP reproduced arm QR. When neither turn
// does, the angle is the unsigned one negated and the caller reports "Error in Angle".
struct AngleMeasure {
  double degrees = 0;
  bool reproduced = true;
};
std::optional<AngleMeasure> AngleSigned(Vec2 p, Vec2 q, Vec2 r);

}  // namespace zm
