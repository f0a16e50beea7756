/*
 * Unit tests of the plane-geometry primitives: vector normalisation and 2x2 inversion, derived
 * points, lines, intersections, the ordering of two-solution intersections, and distance and angle
 * measures. Most cases sit just on either side of a tolerance, so that moving any threshold breaks
 * a test: 0.01 for lengths and determinants, 0.0001 for tangency, 0.001 for same position, and
 * 1e-6 for the cosine clamp. The primitives return std::optional, and an empty result stands for a
 * degenerate or overflowing input. The helpers P, L, C and LineAtAngle build inputs, and ExpectAt
 * and ExpectBoth compare optional results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "geometry/primitives.h"

namespace zm {
namespace {

Vec2 P(double x, double y) { return {x, y}; }

LineGeometry L(double x1, double y1, double x2, double y2) {
  // value() throws on an empty optional, so L may only be given ends at least 0.01 apart.
  return LineThrough2Points(P(x1, y1), P(x2, y2)).value();
}

// A line through `at` whose direction makes the angle `degrees` with the x axis.
LineGeometry LineAtAngle(Vec2 at, double degrees) {
  // Degrees to radians; the second point is one unit from at along that angle.
  const double t = degrees * kPi / 180;
  return L(at.x, at.y, at.x + std::cos(t), at.y + std::sin(t));
}

CircleGeometry C(double x, double y, double r) { return {{x, y}, r}; }

// A want of nullopt means the result must be empty; otherwise it must be present and within tol on
// each coordinate.
void ExpectAt(const std::optional<Vec2>& p, std::optional<Vec2> want, double tol = 1e-9) {
  if (!want) {
    EXPECT_FALSE(p.has_value());
    return;
  }
  // An ASSERT in a helper returns only from the helper, so the calling test keeps running its
  // other cases.
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->x, want->x, tol);
  EXPECT_NEAR(p->y, want->y, tol);
}

// Both solutions of a two-solution intersection, or neither.
void ExpectBoth(const std::optional<TwoPoints>& s, std::optional<Vec2> want1,
                std::optional<Vec2> want2, double tol = 1e-9) {
  // Only want1 decides whether a result is expected; want2 is not looked at when want1 is empty.
  if (!want1) {
    EXPECT_FALSE(s.has_value());
    return;
  }
  ASSERT_TRUE(s.has_value());
  ExpectAt(s->first, want1, tol);
  ExpectAt(s->second, want2, tol);
}

// --- Vector operations -------------------------------------------------------------------

TEST(PrimitivesVector, NormalisingNeedsALengthOfAtLeastOneHundredth) {
  struct Case {
    const char* rule;
    Vec2 v;
    std::int16_t ok;
  };
  // 0.0099 and 0.0101 straddle the 0.01 minimum length; (3, 4) has length 5 and divides to (0.6,
  // 0.8).
  const Case cases[] = {
      {"a vector of length 0.0099 is shorter than 0.01 and is not normalised", {0.0099, 0}, kFalse},
      {"a vector of length 0.0101 is normalised", {0, 0.0101}, kTrue},
      {"the zero vector is not normalised", {0, 0}, kFalse},
      {"an overflowing length is not normalised", {1e308, 1e308}, kFalse},
      {"(3, 4) becomes (0.6, 0.8)", {3, 4}, kTrue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    Vec2 v = c.v;
    // VecNormalize reports success as kTrue or kFalse and changes v in place.
    EXPECT_EQ(VecNormalize(v), c.ok);
    if (c.ok == kFalse) {
      EXPECT_EQ(v.x, c.v.x) << "a failed normalisation leaves the vector as it was";
      EXPECT_EQ(v.y, c.v.y) << "a failed normalisation leaves the vector as it was";
    } else {
      // Only the length is checked on success; the (3, 4) row's components are not compared.
      EXPECT_NEAR(VecLength(v), 1, 1e-12);
    }
  }
}

TEST(PrimitivesVector, InverseNeedsADeterminantOfAtLeastOneHundredth) {
  struct Case {
    const char* rule;
    double det;
    std::int16_t ok;
  };
  // The determinant rows straddle 0.01, and the sign of the determinant does not matter.
  const Case cases[] = {
      {"|det| 0.0099 is below 0.01: no inverse", 0.0099, kFalse},
      {"|det| 0.0101 has an inverse", 0.0101, kTrue},
      {"a negative det counts by its absolute value", -0.0101, kTrue},
      {"det 0 has no inverse", 0, kFalse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Mat2 m{c.det, 3, 0, 1};  // det = m11 m22 - m21 m12 = c.det
    // Prefilled so a successful call must overwrite it; on failure the inverse is not examined.
    Mat2 inverse{7, 7, 7, 7};
    ASSERT_EQ(Inverse2(m, inverse), c.ok);
    if (c.ok == kFalse) continue;
    // The round trip m then its inverse must give (2, -5) back, which checks the inverse without
    // fixing its entries.
    const Vec2 back = MulMatVec(inverse, MulMatVec(m, {2, -5}));
    EXPECT_NEAR(back.x, 2, 1e-9);
    EXPECT_NEAR(back.y, -5, 1e-9);
  }
}

TEST(PrimitivesVector, ArcCosAngleLiesInMinusHalfPiToHalfPiAndClampsNearPlusMinusOne) {
  struct Case {
    const char* rule;
    double c;
    double want;
  };
  // Rows on either side of the clamp, which takes 1 - c^2 below 1e-6 as a cosine of exactly 1.
  const double justInside = std::sqrt(1 - 0.0000009);   // 1 - c^2 = 0.0000009
  const double justOutside = std::sqrt(1 - 0.0000011);  // 1 - c^2 = 0.0000011
  // Results stay in (-pi/2, pi/2]: for c = -0.5, acos gives 2pi/3 and subtracting pi gives -pi/3.
  // Near -1 and just beyond 1 the clamp gives 0; beyond 1, 1 - c^2 is negative.
  const Case cases[] = {
      {"cosine 0 gives pi/2", 0, kHalfPi},
      {"a positive cosine gives arccos", 0.5, std::acos(0.5)},
      {"a negative cosine gives arccos minus pi", -0.5, std::acos(-0.5) - kPi},
      {"1 - c^2 = 0.0000009 is inside the clamp: 0", justInside, 0},
      {"1 - c^2 = 0.0000011 is outside the clamp", justOutside, std::acos(justOutside)},
      {"a cosine near -1 inside the clamp is taken as +1: 0", -justInside, 0},
      {"a cosine just beyond 1 from rounding is 0", 1.0000000001, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_NEAR(ArcCosAngle(c.c), c.want, 1e-12);
  }
}

// --- Failures ----------------------------------------------------------------------------

TEST(PrimitivesFailure, AResultThatOverflowsIsNoResult) {
  // The gap of 2e308 overflows to infinity, so there is no distance; division with m + n = 2e308
  // overflows the same way.
  EXPECT_FALSE(DistancePP(P(-1e308, 0), P(1e308, 0)).has_value());
  ExpectAt(DivisionPoint(P(1, 0), P(2, 0), 1e308, 1e308), std::nullopt);
  // B + 2(B - A) overflows, because B - A is already 2e308.
  ExpectAt(ExtensionPoint(P(-1e308, 0), P(1e308, 0), 2), std::nullopt);
}

TEST(PrimitivesFailure, DegenerateInputsOfPointConstructions) {
  struct Case {
    const char* rule;
    std::optional<Vec2> got;
    std::optional<Vec2> want;
  };
  // Worked rows: division 1 : 3 from (0,0) to (4,8) is A + 1/4 (B - A) = (1, 2). Reflecting (1,1)
  // in (3,0) gives 2(3,0) - (1,1) = (5, -1). Turning (2,1) about (1,1) by 90 moves the offset
  // (1,0) to (0,1), giving (1, 2). The excentre opposite A weighs B by |CA| = 3 and C by |AB| = 4
  // over -5 + 3 + 4 = 2, giving (12, 12) / 2 = (6, 6). The nine-point centre is midway between
  // circumcentre (2, 1.5) and orthocentre (0, 0).
  const Case cases[] = {
      {"division with m + n = 0 exactly has no point", DivisionPoint(P(0, 0), P(2, 0), 2, -2),
       std::nullopt},
      {"division 1 : 3 lies a quarter of the way", DivisionPoint(P(0, 0), P(4, 8), 1, 3),
       Vec2{1, 2}},
      {"extension by k lies k lengths beyond the second point", ExtensionPoint(P(0, 0), P(1, 2), 3),
       Vec2{4, 8}},
      {"point symmetry reflects the first point in the second", PointSymmetry(P(1, 1), P(3, 0)),
       Vec2{5, -1}},
      {"rotation turns counterclockwise", RotatePoint(P(2, 1), P(1, 1), 90), Vec2{1, 2}},
      {"a unit step toward a point 0.0099 away is impossible",
       UnitStepToward(P(0, 0), P(0.0099, 0)), std::nullopt},
      {"a unit step toward a point 0.0101 away has length 1",
       UnitStepToward(P(0, 0), P(0, 0.0101)), Vec2{0, 1}},
      {"the incentre of three equal points is that point", Incentre(P(2, 3), P(2, 3), P(2, 3)),
       Vec2{2, 3}},
      {"the circumcentre of collinear points does not exist",
       Circumcentre(P(0, 0), P(1, 1), P(3, 3)), std::nullopt},
      {"the circumcentre needs the second point 0.01 away from the first",
       Circumcentre(P(0, 0), P(0.0099, 0), P(0, 3)), std::nullopt},
      {"the circumcentre of a right triangle is the middle of the hypotenuse",
       Circumcentre(P(0, 0), P(4, 0), P(0, 3)), Vec2{2, 1.5}},
      {"the excentre opposite the first point touches the far side",
       Excentre(P(0, 0), P(4, 0), P(0, 3)), Vec2{6, 6}},
      {"the excentre of three equal points does not exist", Excentre(P(1, 1), P(1, 1), P(1, 1)),
       std::nullopt},
      {"the nine-point centre halves circumcentre and orthocentre",
       NinePointCentre(P(0, 0), P(4, 0), P(0, 3)), Vec2{1, 0.75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    ExpectAt(c.got, c.want);
  }
}

// --- Lines ---------------------------------------------------------------------------------

TEST(PrimitivesLines, TheEndsOfALineMustBeAHundredthApart) {
  // The ends straddle the same 0.01 minimum distance as normalisation.
  EXPECT_FALSE(LineThrough2Points(P(1, 1), P(1.0099, 1)).has_value())
      << "ends 0.0099 apart give no direction";
  const std::optional<LineGeometry> l = LineThrough2Points(P(1, 1), P(1, 1.0101));
  ASSERT_TRUE(l.has_value()) << "ends 0.0101 apart give a direction";
  // The direction is stored normalised: (0, 0.0101) / 0.0101 has y = 1.
  EXPECT_NEAR(l->direction.y, 1, 1e-12);
}

TEST(PrimitivesLines, PerpendicularEndsAtTheFoot) {
  // The foot of (5, 4) on y = 1 is (5, 1); the base direction (1, 0) turned counterclockwise is
  // (0, 1).
  LineGeometry k = PerpendicularLine(L(0, 1, 2, 1), P(5, 4)).value();
  EXPECT_NEAR(k.end1.x, 5, 1e-12);
  EXPECT_NEAR(k.end1.y, 4, 1e-12);
  EXPECT_NEAR(k.end2.x, 5, 1e-12) << "end2 is the foot on the line";
  EXPECT_NEAR(k.end2.y, 1, 1e-12);
  EXPECT_NEAR(k.direction.x, 0, 1e-12) << "the direction is turned counterclockwise";
  EXPECT_NEAR(k.direction.y, 1, 1e-12);

  // A point on the line still yields a line, with both ends at the point.
  k = PerpendicularLine(L(0, 1, 2, 1), P(3, 1)).value();
  EXPECT_NEAR(k.end2.x, k.end1.x, 1e-12) << "a point on the line is its own foot";
  EXPECT_NEAR(k.end2.y, k.end1.y, 1e-12);

  // The segment from (0,0) to (4,2) has midpoint (2, 1), and the bisector's direction must be
  // perpendicular to (2, 1).
  k = PerpendicularBisector(L(0, 0, 4, 2)).value();
  EXPECT_NEAR(k.end1.x, 2, 1e-12);
  EXPECT_NEAR(k.end1.y, 1, 1e-12);
  EXPECT_NEAR(k.end2.x, 2, 1e-12);
  EXPECT_NEAR(VecDot(k.direction, {2, 1}), 0, 1e-12);
}

TEST(PrimitivesLines, AngleBisectorRunsFromTheVertexIntoTheAngle) {
  // The arms (4,0) and (0,4) about the origin are at right angles, so the bisector's unit
  // direction is (sqrt(1/2), sqrt(1/2)).
  const LineGeometry b = AngleBisector(P(4, 0), P(0, 0), P(0, 4)).value();
  EXPECT_NEAR(b.end1.x, 0, 1e-12);
  EXPECT_NEAR(b.direction.x, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(b.direction.y, std::sqrt(0.5), 1e-12);
  // A positive end2.x places the second end inside the angle rather than behind the vertex.
  EXPECT_GT(b.end2.x, 0);

  // Three equal points make the bisector degenerate, so no line is returned.
  EXPECT_FALSE(AngleBisector(P(1, 1), P(1, 1), P(1, 1)).has_value())
      << "the vertex coincides with the incentre";
}

TEST(PrimitivesLines, PolarLine) {
  struct Case {
    const char* rule;
    Vec2 p;
    CircleGeometry c;
    bool valid;
    Vec2 end1;
  };
  // end1 is the centre plus (P - centre) scaled by r^2 / |P - centre|^2. For (5, 2) and the circle
  // about (1, 2) of radius 2, the offset (4, 0) scaled by 4 / 16 gives (2, 2). For (3.0101, 3) the
  // scale is 1 / 0.0101^2, which puts end1 at x = 3 + 1 / 0.0101. Points closer than 0.01 to the
  // centre give no polar.
  const Case cases[] = {
      {"the polar of (2, 0) to the unit circle is x = 0.5", P(2, 0), C(0, 0, 1), true, {0.5, 0}},
      {"the polar of (0, 2) meets the vertical through the centre", P(0, 2), C(0, 0, 1), true,
       {0, 0.5}},
      {"the circle's centre has no polar", P(3, 3), C(3, 3, 1), false, {}},
      {"a point 0.0099 from the centre has no polar", P(3.0099, 3), C(3, 3, 1), false, {}},
      {"a point 0.0101 from the centre has a polar", P(3.0101, 3), C(3, 3, 1), true,
       {3 + 1 / 0.0101, 3}},
      {"the polar is moved with the centre", P(5, 2), C(1, 2, 2), true, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const std::optional<LineGeometry> polar = PolarLine(c.p, c.c);
    if (!c.valid) {
      EXPECT_FALSE(polar.has_value());
      continue;
    }
    ASSERT_TRUE(polar.has_value());
    const LineGeometry& l = *polar;
    EXPECT_NEAR(l.end1.x, c.end1.x, 1e-9);
    EXPECT_NEAR(l.end1.y, c.end1.y, 1e-9);
    // Every point X of the polar has (X - c) . (P - c) = r^2.
    const Vec2 pc{c.p.x - c.c.centre.x, c.p.y - c.c.centre.y};
    const Vec2 x2{l.end2.x - c.c.centre.x, l.end2.y - c.c.centre.y};
    // Checking end2 against the defining equation tests the polar's direction without fixing where
    // end2 lies on it.
    EXPECT_NEAR(VecDot(x2, pc), c.c.radius * c.c.radius, 1e-9);
  }
}

// --- Intersections -------------------------------------------------------------------------

TEST(PrimitivesCross, LinesMeetingAtLessThanTheParallelToleranceDoNotIntersect) {
  struct Case {
    const char* rule;
    double degrees;
    bool meets;
  };
  // Angles whose sines are 0.0099 and 0.0101; with unit directions the determinant of the two
  // lines is that sine.
  const double justUnder = std::asin(0.0099) * 180 / kPi;
  const double justOver = std::asin(0.0101) * 180 / kPi;
  // 0.5 degrees has a sine of about 0.0087, below 0.01, and 1 degree about 0.0175, above it; 180
  // degrees has a sine of about zero.
  const Case cases[] = {
      {"lines at 0.5 degrees are near-parallel", 0.5, false},
      {"lines at 1 degree meet", 1, true},
      {"|det| = sin(angle) = 0.0099 is below 0.01: no intersection", justUnder, false},
      {"|det| = sin(angle) = 0.0101 meets", justOver, true},
      {"an obtuse crossing counts by the sine too", 180 - justOver, true},
      {"opposite directions are parallel", 180, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // Every second line passes through (3, 0) on the x axis, so any crossing found must be there.
    ExpectAt(CrossLL(LineAtAngle({0, 0}, 0), LineAtAngle({3, 0}, c.degrees)), c.meets ? std::optional<Vec2>(Vec2{3, 0}) : std::nullopt, 1e-6);
  }
}

TEST(PrimitivesCross, LineAndCircleTouchWithinTheTangencyTolerance) {
  // The line y = 0 directed towards +x and a circle about (0, 1): the discriminant is r^2 - 1.
  struct Case {
    const char* rule;
    double discriminant;
    std::optional<double> s1x;  // nullopt: no intersection
  };
  // With the circle about (0, 1) of radius sqrt(1 + D), the points satisfy x^2 + 1 = 1 + D, so x =
  // +sqrt(D) or -sqrt(D). D within 0.0001 of zero snaps to the single touching point (0, 0), and
  // the +x solution comes first because the line runs towards +x.
  const Case cases[] = {
      {"D = -0.00011 is below -0.0001: no intersection", -0.00011, std::nullopt},
      {"D = -0.00009 is taken as 0: both at the touching point", -0.00009, 0.0},
      {"D = +0.00009 is taken as 0: both at the touching point", 0.00009, 0.0},
      {"D = +0.00011 gives two points", 0.00011, std::sqrt(0.00011)},
      {"D = 3 gives two points, the first farther along the line", 3, std::sqrt(3.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // A fresh, value-initialised order for every case, so no recorded places or flag carry over.
    SolutionOrder order{};
    const std::optional<TwoPoints> s =
        CrossLC(L(-5, 0, 5, 0), C(0, 1, std::sqrt(1 + c.discriminant)), order);
    if (!c.s1x) {
      ExpectBoth(s, std::nullopt, std::nullopt);
      continue;
    }
    ExpectBoth(s, Vec2{*c.s1x, 0}, Vec2{-*c.s1x, 0}, 1e-7);
  }
}

TEST(PrimitivesCross, CirclesTouchWithinTheTangencyToleranceOfQ) {
  // Equal circles about (0, 0) and (2, 0): D = 4 and Q = 16 r^2 - 16, half chord^2 = Q / 16.
  struct Case {
    const char* rule;
    double q;
    std::optional<double> halfChord;  // nullopt: no intersection
  };
  // x = 1 for both circles, and y^2 = r^2 - 1 = Q / 16. Q = 16 gives r = sqrt(2) and crossings (1,
  // 1) and (1, -1), with (1, 1) to the left of the direction from (0,0) to (2,0).
  const Case cases[] = {
      {"Q = -0.00011 is below -0.0001: no intersection", -0.00011, std::nullopt},
      {"Q = -0.00009 is taken as 0: both at the touching point", -0.00009, 0.0},
      {"Q = +0.00009 is taken as 0: both at the touching point", 0.00009, 0.0},
      {"Q = +0.00011 gives two points", 0.00011, std::sqrt(0.00011 / 16)},
      {"Q = 16 gives two points, the first to the left of c1 -> c2", 16, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const double r = std::sqrt(1 + c.q / 16);
    SolutionOrder order{};
    const std::optional<TwoPoints> s = CrossCC(C(0, 0, r), C(2, 0, r), order);
    if (!c.halfChord) {
      ExpectBoth(s, std::nullopt, std::nullopt);
      continue;
    }
    ExpectBoth(s, Vec2{1, *c.halfChord}, Vec2{1, -*c.halfChord}, 1e-7);
  }
}

TEST(PrimitivesCross, CirclesAboutOneCentreDoNotIntersect) {
  // Radius 1 makes the circles coincide and radius 2 makes them concentric; either way there is no
  // pair of points.
  for (double r2 : {1.0, 2.0}) {
    SCOPED_TRACE(r2 == 1 ? "equal circles" : "concentric circles");
    SolutionOrder order{};
    ExpectBoth(CrossCC(C(1, 1, 1), C(1, 1, r2), order), std::nullopt, std::nullopt);
  }
}

TEST(PrimitivesCross, SamePositionIsASumOfCoordinateDifferencesBelowOneThousandth) {
  // 0.0005 + 0.0004 = 0.0009 and 0.0006 + 0.0005 = 0.0011 straddle 0.001 under the sum of absolute
  // differences, not the Euclidean distance.
  EXPECT_TRUE(SamePosition(P(1, 1), {1.0005, 1.0004})) << "|dx| + |dy| = 0.0009 is the same place";
  EXPECT_FALSE(SamePosition(P(1, 1), {1.0006, 0.9995})) << "|dx| + |dy| = 0.0011 is not";
}

// --- Keeping the order of two solutions ------------------------------------------------------

// Two circles crossing at (1, 1) (left of the direction from the first centre to the second)
// and (1, -1) (right of it).
constexpr Vec2 kLeft{1, 1};
constexpr Vec2 kRight{1, -1};

TEST(PrimitivesSolutionOrder, TheFlagTurnsOnlyWhenASolutionSitsAtTheOtherOutputsPlace) {
  struct Case {
    const char* rule;
    std::int16_t flagBefore;
    Vec2 recorded1, recorded2;  // snapshot positions of outputs 1 and 2
    std::int16_t flagAfter;
    Vec2 out1, out2;
  };
  const Vec2 far{50, 50};
  // Circles of radius sqrt(2) about (0,0) and (2,0) give kLeft first when the flag is kFalse. Per
  // the rows, the flag turns when a solution sits at the other output's recorded place and not at
  // its own. When both outputs were recorded at one solution, the match with its own output wins
  // and the flag stays.
  const Case cases[] = {
      {"flag 0, outputs recorded in the natural order: unchanged", kFalse, kLeft, kRight, kFalse,
       kLeft, kRight},
      {"flag -1, outputs recorded right first: stable, right first again", kTrue, kRight, kLeft,
       kTrue, kRight, kLeft},
      {"flag 0, recorded right first: the flag turns and each output stays put", kFalse, kRight,
       kLeft, kTrue, kRight, kLeft},
      {"flag -1, recorded in the natural order: the flag turns back", kTrue, kLeft, kRight, kFalse,
       kLeft, kRight},
      {"one solution at the other output's place, the other far: the flag turns", kFalse, kRight,
       far, kTrue, kRight, kLeft},
      {"both solutions far from both recorded places: unchanged", kFalse, far, {-50, 50}, kFalse,
       kLeft, kRight},
      {"both outputs recorded at one solution: the own match keeps the flag", kFalse, kLeft, kLeft,
       kFalse, kLeft, kRight},
      {"|dx| + |dy| = 0.0009 from the other output counts as there", kFalse,
       {1.0005, -1.0004}, far, kTrue, kRight, kLeft},
      {"|dx| + |dy| = 0.0011 from the other output does not", kFalse, {1.0006, -1.0005}, far,
       kFalse, kLeft, kRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // Aggregate order: the recorded places of outputs 1 and 2, then the flag.
    SolutionOrder order{c.recorded1, c.recorded2, c.flagBefore};
    const std::optional<TwoPoints> s =
        CrossCC(C(0, 0, std::sqrt(2.0)), C(2, 0, std::sqrt(2.0)), order);
    // CrossCC updates the flag in place in the order it is given.
    EXPECT_EQ(order.swapFlag, c.flagAfter);
    ExpectBoth(s, c.out1, c.out2);
  }
}

TEST(PrimitivesSolutionOrder, RepeatedEvaluationIsStable) {
  // Starts with the snapshot in reversed order and the flag clear, so the first pass must turn it.
  SolutionOrder order{kRight, kLeft, kFalse};  // drawn with the right-hand point first
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    const std::optional<TwoPoints> s =
        CrossCC(C(0, 0, std::sqrt(2.0)), C(2, 0, std::sqrt(2.0)), order);
    // After the first pass the outputs are fed back as the snapshot; each then matches its own
    // place, so the flag stays kTrue.
    EXPECT_EQ(order.swapFlag, kTrue) << "turned once, then kept";
    ASSERT_TRUE(s.has_value());
    ExpectAt(s->first, kRight);
    order.recorded1 = s->first;
    order.recorded2 = s->second;
  }
}

TEST(PrimitivesSolutionOrder, AnInvalidIntersectionLeavesTheFlag) {
  SolutionOrder order{kRight, kLeft, kFalse};
  // Coincident circles, then a line y = 3 that misses the unit circle: the snapshot would turn the
  // flag, but with no solutions it is left alone.
  CrossCC(C(0, 0, 1), C(0, 0, 1), order);
  EXPECT_EQ(order.swapFlag, kFalse);
  CrossLC(L(-5, 3, 5, 3), C(0, 0, 1), order);
  EXPECT_EQ(order.swapFlag, kFalse);
}

TEST(PrimitivesSolutionOrder, LineAndCircleKeepTheirOrderToo) {
  // The line y = 0 towards +x meets the unit circle first at (1, 0), then at (-1, 0).
  SolutionOrder order{{-1, 0}, {1, 0}, kFalse};
  const std::optional<TwoPoints> s = CrossLC(L(-5, 0, 5, 0), C(0, 0, 1), order);
  EXPECT_EQ(order.swapFlag, kTrue);
  ExpectBoth(s, Vec2{-1, 0}, Vec2{1, 0});
}

// --- Measures ------------------------------------------------------------------------------

TEST(PrimitivesMeasures, Distances) {
  EXPECT_DOUBLE_EQ(DistancePP(P(0, 0), P(3, 4)).value(), 5);
  // The distance from (2, 5) to the line y = 1 is 5 - 1 = 4.
  EXPECT_NEAR(DistancePL(P(2, 5), L(0, 1, 1, 1)).value(), 4, 1e-12);
  // Distance to a circle is the unsigned gap between |P - centre| and the radius: 2 - 0 = 2 here
  // and 5 - 2 = 3 below.
  EXPECT_DOUBLE_EQ(DistancePC(P(0, 0), C(0, 0, 2)).value(), 2)
      << "inside the circle the distance is positive";
  EXPECT_DOUBLE_EQ(DistancePC(P(0, 5), C(0, 0, 2)).value(), 3);
}

// Angle at vertex q from arm qp to arm qr, in degrees, unsigned and signed.
struct AngleCase {
  const char* rule;
  Vec2 p, q, r;
  double unsignedValue;
  double signedValue;
};

TEST(PrimitivesMeasures, AnglesOfThreePoints) {
  // For 179.95 degrees 1 - c^2 = sin^2(0.05 degrees), about 7.6e-7, below 1e-6; for 179.9 it is
  // about 3.0e-6, above it.
  const double inside = 180 - 0.05;  // the cosine of this angle falls inside the clamp
  const double outside = 180 - 0.1;
  const double t1 = inside * kPi / 180, t2 = outside * kPi / 180;
  // Clockwise turns are negative in the signed value. Arms shorter than 0.01 and arms in the same
  // direction give 0. A straight angle is 0 unsigned and 180 signed.
  const AngleCase cases[] = {
      {"a counterclockwise quarter turn", P(1, 0), P(0, 0), P(0, 1), 90, 90},
      {"a clockwise quarter turn is negative", P(0, 1), P(0, 0), P(1, 0), 90, -90},
      {"about another vertex", P(3, 1), P(2, 1), P(1, 2), 135, 135},
      {"an arm point on the vertex gives 0", P(0, 0), P(0, 0), P(1, 0), 0, 0},
      {"an arm 0.0099 long gives 0", P(0.0099, 0), P(0, 0), P(0, 1), 0, 0},
      {"an arm 0.0101 long measures", P(0.0101, 0), P(0, 0), P(0, 1), 90, 90},
      {"two arms in the same direction give 0", P(2, 0), P(0, 0), P(1, 0), 0, 0},
      {"a straight angle is 0 unsigned and 180 signed", P(-1, 0), P(0, 0), P(1, 0), 0, 180},
      {"179.95 degrees is inside the cosine clamp: a straight angle", P(1, 0), P(0, 0),
       P(std::cos(t1), std::sin(t1)), 0, 180},
      {"179.9 degrees is outside the cosine clamp", P(1, 0), P(0, 0),
       P(std::cos(t2), std::sin(t2)), outside, outside},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.rule);
    const std::optional<double> size = AngleUnsigned(c.p, c.q, c.r);
    ASSERT_TRUE(size.has_value());
    EXPECT_NEAR(*size, c.unsignedValue, 1e-6);
    const std::optional<AngleMeasure> angle = AngleSigned(c.p, c.q, c.r);
    ASSERT_TRUE(angle.has_value());
    EXPECT_NEAR(angle->degrees, c.signedValue, 1e-6);
    // For every ordinary angle in the table, turning one arm by the measured angle is expected to
    // reach the other arm.
    EXPECT_TRUE(angle->reproduced);
  }
}

TEST(PrimitivesMeasures, AnglesOfAnOverflowingArmAreNotMeasured) {
  // The arm from (-1e308, 0) to (1e308, 0) overflows, and the angle is refused rather than given
  // the 0 of a short arm.
  EXPECT_FALSE(AngleSigned(P(1e308, 0), P(-1e308, 0), P(0, 1)).has_value())
      << "an arm that overflows is not a short arm";
  EXPECT_FALSE(AngleUnsigned(P(1e308, 0), P(-1e308, 0), P(0, 1)).has_value());
}

// Far from the origin the unit points of the arms are rounded to the coarse spacing of the
// coordinates (2^-5 at 2^47), so the turned arm misses the other arm by about a hundredth.
TEST(PrimitivesMeasures, ATurnThatMissesTheOtherArmByMoreThanTheMatchToleranceIsFlagged) {
  // Vertex at 2^47 on the x axis, where coordinates are spaced 2^-5 apart.
  const double x0 = std::ldexp(1.0, 47);
  struct Case {
    const char* rule;
    double rx, ry;
    bool reported;
  };
  // The two rows differ only in rx, which shifts the turned arm's miss from 0.00985 to 0.01016,
  // just across the 0.01 match tolerance.
  const Case cases[] = {
      {"the turned arm misses by 0.00985 (below 0.01): it matches", x0 - 14, -9.98, false},
      {"the turned arm misses by 0.01016 (above 0.01): Error in Angle", x0 - 15.25, -9.98, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Vec2 p = P(x0 + 0.5, 10), q = P(x0, 0), r = P(c.rx, c.ry);
    const double size = AngleUnsigned(p, q, r).value();
    const std::optional<AngleMeasure> angle = AngleSigned(p, q, r);
    ASSERT_TRUE(angle.has_value()) << "the angle stays valid either way";
    // reproduced is false exactly in the row where the miss is expected to be reported.
    EXPECT_EQ(!angle->reproduced, c.reported);
    if (c.reported) {
      // Exact equality, because the flagged signed value is the unsigned size with its sign
      // flipped.
      EXPECT_EQ(angle->degrees, -size) << "an angle no turn reproduces is negated";
    } else {
      EXPECT_EQ(angle->degrees, size);
    }
  }
}

TEST(PrimitivesMeasures, AnAngleNoTurnReproducesIsFlagged) {
  // At 2^55 the unit step along x rounds back onto the vertex, so neither turn reaches arm QR.
  const double x0 = std::ldexp(1.0, 55);
  // Arms of length 16 along +x and +y are exactly representable at this magnitude even though the
  // unit step is not.
  const std::optional<AngleMeasure> angle = AngleSigned(P(x0 + 16, 0), P(x0, 0), P(x0, 16));
  ASSERT_TRUE(angle.has_value());
  EXPECT_FALSE(angle->reproduced);
  // The right angle of 90 comes back negated to -90, because no turn reproduced it.
  EXPECT_DOUBLE_EQ(angle->degrees, -90);
}

}  // namespace
}  // namespace zm
