/*
 * Evaluates the point-producing steps of a construction. Each evaluator reads its inputs through
 * StepIo, computes only when every input record is valid, and stores the resulting position or no
 * position at all. The triangle centres, the perpendicular feet and the crossings come from the
 * primitives, while the complex-number operations are worked out here. kPointTable maps each
 * packed step code to its evaluator, and EvalPointStep runs a single step through it.
 */
#include <cmath>
#include <optional>

#include "geometry/evaluators.h"
#include "geometry/primitives.h"
#include "geometry/step_io.h"

namespace zm {

namespace {

// A divisor whose real and imaginary parts are both smaller than this counts as zero.
constexpr double kSmallestDivisor = 0.01;


// The centre is a template argument, so P1, P2 and P4 to P6 each get their own instance of one
// body that reads three points and stores one.
template <TriangleCentre centre>
void CentreOfTriangle(StepIo& io) {
  const PointRec& a = io.Point(1);
  const PointRec& b = io.Point(2);
  const PointRec& c = io.Point(3);
  io.Store(1, AllValid(a, b, c) ? centre(At(a), At(b), At(c)) : std::nullopt);
}

void Centroid(StepIo& io) {
  const PointRec& a = io.Point(1);
  const PointRec& b = io.Point(2);
  const PointRec& c = io.Point(3);
  std::optional<Vec2> at;
  // This is the plain mean of the three vertices, so a degenerate triangle still has a centroid.
  if (AllValid(a, b, c)) at = Vec2{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
  io.Store(1, at);
}

void LinesCrossing(StepIo& io) {
  const LineRec& l1 = io.Line(1);
  const LineRec& l2 = io.Line(2);
  io.Store(1, AllValid(l1, l2) ? CrossLL(Geometry(l1), Geometry(l2)) : std::nullopt);
}

void LineCircleCrossing(StepIo& io) {
  const LineRec& l = io.Line(1);
  const CircleRec& c = io.Circle(2);
  // The order is read once and may have its swap flag turned by the crossing, so that the two
  // solutions stay where they were drawn. It is then handed back with them to StoreBoth.
  SolutionOrder order = io.Order();
  io.StoreBoth(AllValid(l, c) ? CrossLC(Geometry(l), Geometry(c), order) : std::nullopt, order);
}

void CirclesCrossing(StepIo& io) {
  const CircleRec& c1 = io.Circle(1);
  const CircleRec& c2 = io.Circle(2);
  SolutionOrder order = io.Order();
  io.StoreBoth(AllValid(c1, c2) ? CrossCC(Geometry(c1), Geometry(c2), order) : std::nullopt, order);
}

// DivisionPoint gives (n p + m q) / (m + n). With m = 1 and n = 3 this is (3p + q) / 4, a quarter
// of the way from p to q. When m + n = 0 there is no point.
void Division(StepIo& io) {
  const PointRec& p = io.Point(1);
  const PointRec& q = io.Point(2);
  const NumberRec& m = io.Number(3);
  const NumberRec& n = io.Number(4);
  io.Store(1, AllValid(p, q, m, n) ? DivisionPoint(At(p), At(q), m.value, n.value) : std::nullopt);
}

// ExtensionPoint divides with weights k + 1 and -k, which gives q + k (q - p). With k = 1 this is
// 2q - p, one length PQ beyond q.
void Extension(StepIo& io) {
  const PointRec& p = io.Point(1);
  const PointRec& q = io.Point(2);
  const NumberRec& k = io.Number(3);
  io.Store(1, AllValid(p, q, k) ? ExtensionPoint(At(p), At(q), k.value) : std::nullopt);
}

void Rotation(StepIo& io) {
  const PointRec& p = io.Point(1);
  const PointRec& centre = io.Point(2);
  const NumberRec& degrees = io.Number(3);
  io.Store(1, AllValid(p, centre, degrees) ? RotatePoint(At(p), At(centre), degrees.value)
                                           : std::nullopt);
}

// The point mirrored through its foot on the line.
void LineReflection(StepIo& io) {
  const PointRec& p = io.Point(1);
  const LineRec& l = io.Line(2);
  std::optional<Vec2> at;
  if (AllValid(p, l)) {
    const std::optional<LineGeometry> toFoot = PerpendicularLine(Geometry(l), At(p));
    if (toFoot) at = PointSymmetry(At(p), toFoot->end2);
  }
  io.Store(1, at);
}

void PointReflection(StepIo& io) {
  const PointRec& p = io.Point(1);
  const PointRec& centre = io.Point(2);
  io.Store(1, AllValid(p, centre) ? PointSymmetry(At(p), At(centre)) : std::nullopt);
}

// The inverse is the foot of the point on its own polar.
void Inversion(StepIo& io) {
  const PointRec& p = io.Point(1);
  const CircleRec& c = io.Circle(2);
  std::optional<Vec2> at;
  if (AllValid(p, c)) {
    const std::optional<LineGeometry> polar = PolarLine(At(p), Geometry(c));
    if (polar) at = FootOnLine(*polar, At(p));
  }
  io.Store(1, at);
}

// Points as complex numbers x + iy.

bool NearZero(Vec2 z) {
  return std::abs(z.x) < kSmallestDivisor && std::abs(z.y) < kSmallestDivisor;
}

std::optional<Vec2> Sum(Vec2 p, Vec2 q) { return Vec2{p.x + q.x, p.y + q.y}; }
std::optional<Vec2> Difference(Vec2 p, Vec2 q) { return Vec2{p.x - q.x, p.y - q.y}; }
std::optional<Vec2> Product(Vec2 p, Vec2 q) {
  return Vec2{p.x * q.x - p.y * q.y, p.x * q.y + q.x * p.y};
}
// This computes p times the conjugate of q, divided by |q|^2. With p = 1 and q = i, the norm is 1
// and the result is (0, -1), that is -i.
std::optional<Vec2> Quotient(Vec2 p, Vec2 q) {
  if (NearZero(q)) return std::nullopt;
  const double norm = q.x * q.x + q.y * q.y;
  return Vec2{(p.x * q.x + p.y * q.y) / norm, (p.y * q.x - p.x * q.y) / norm};
}

using ComplexOp = std::optional<Vec2> (*)(Vec2, Vec2);

template <ComplexOp op>
void Complex(StepIo& io) {
  const PointRec& p = io.Point(1);
  const PointRec& q = io.Point(2);
  io.Store(1, AllValid(p, q) ? op(At(p), At(q)) : std::nullopt);
}

// The conjugate is divided by |p|^2, so (2, 0) gives (0.5, 0).
void Reciprocal(StepIo& io) {
  const PointRec& p = io.Point(1);
  std::optional<Vec2> at;
  if (AllValid(p) && !NearZero(At(p))) {
    const double norm = p.x * p.x + p.y * p.y;
    at = Vec2{p.x / norm, -p.y / norm};
  }
  io.Store(1, at);
}

// The argument in [0, 2 pi), from the arctangent: the cut of a non-integer power runs along
// the positive real axis.
double Argument(Vec2 z) {
  double phi = 0;
  if (z.x != 0)
    phi = std::atan(z.y / z.x) + (z.x < 0 ? kPi : 0);
  else if (z.y > 0)
    phi = kHalfPi;
  else if (z.y < 0)
    phi = -kHalfPi;
  return phi < 0 ? phi + kTwoPi : phi;
}

// In polar form this is rho^n (cos n phi, sin n phi). For p = i and n = 2: rho = 1 and phi = pi/2,
// which gives (cos pi, sin pi), about (-1, 0). rho is computed before the validity test but used
// only after it.
void Power(StepIo& io) {
  const PointRec& p = io.Point(1);
  const NumberRec& exponent = io.Number(2);
  std::optional<Vec2> at;
  const double rho = std::sqrt(p.x * p.x + p.y * p.y);
  // 0 has no power with a negative exponent.
  if (AllValid(p, exponent) && !(rho == 0 && exponent.value < 0)) {
    const double n = exponent.value;
    const double scale = std::pow(rho, n);
    const double phi = Argument(At(p));
    at = Vec2{scale * std::cos(n * phi), scale * std::sin(n * phi)};
  }
  io.Store(1, at);
}

void FromCoordinates(StepIo& io) {
  const NumberRec& x = io.Number(1);
  const NumberRec& y = io.Number(2);
  io.Store(1, AllValid(x, y) ? std::optional(Vec2{x.value, y.value}) : std::nullopt);
}

// Codes that are not listed ("PNEW", "PNEQ", "PBND", ...) change nothing: free and bound points
// move through dragging and their bindings, and composite codes are expanded into listed ones.
constexpr StepProc kPointProcs[] = {
    {PackCode("P1"), CentreOfTriangle<Circumcentre>},
    {PackCode("P2"), CentreOfTriangle<Incentre>},
    {PackCode("P3"), Centroid},
    {PackCode("P4"), CentreOfTriangle<Orthocentre>},
    {PackCode("P5"), CentreOfTriangle<Excentre>},
    {PackCode("P6"), CentreOfTriangle<NinePointCentre>},
    {PackCode("PC1"), LinesCrossing},
    {PackCode("PC2"), LineCircleCrossing},
    {PackCode("PC3"), CirclesCrossing},
    {PackCode("PN"), Division},
    {PackCode("PEXT"), Extension},
    {PackCode("PT1"), Rotation},
    {PackCode("PT2"), LineReflection},
    {PackCode("PT3"), PointReflection},
    {PackCode("PT4"), Inversion},
    {PackCode("PO+"), Complex<Sum>},
    {PackCode("PO-"), Complex<Difference>},
    {PackCode("PO*"), Complex<Product>},
    {PackCode("PO/"), Complex<Quotient>},
    {PackCode("PO^"), Power},
    {PackCode("PO-1"), Reciprocal},
    {PackCode("PXY"), FromCoordinates},
};

constexpr ProcTable kPointTable(kPointProcs);

}  // namespace

void EvalPointStep(Figure& fig, Alerts& alerts, int step) { RunStep(kPointTable, fig, alerts, step); }

}  // namespace zm
