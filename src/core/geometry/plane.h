#pragma once
// The plane: positions and vectors, 2 x 2 matrices and the value of pi the program has always
// used. The bottom of the core: it includes nothing of it but the 16-bit booleans.

#include <cmath>
#include <cstdint>

#include "geometry/bool16.h"

namespace zm {

// pi as the decimal constant the program has always used, not the full double precision.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPi = 1.570796326794895;

// Vectors shorter than this cannot be normalised.
inline constexpr double kShortestVector = 0.01;
// A matrix whose determinant is smaller than this in absolute value has no inverse: the
// directions of two lines this close to parallel do not meet.
inline constexpr double kParallelDet = 0.01;

struct Vec2 {
  double x = 0;
  double y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(double k, Vec2 v) { return {k * v.x, k * v.y}; }

inline bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline double VecLength(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// -1 on success; 0 (v unchanged) when shorter than kShortestVector.
inline std::int16_t VecNormalize(Vec2& v) {
  const double length = VecLength(v);
  // Written so that a length that is not a number fails as well.
  if (!(length >= kShortestVector) || !std::isfinite(length)) return kFalse;
  const double k = 1 / length;
  v = k * v;
  return kTrue;
}

inline double VecDot(Vec2 u, Vec2 v) { return u.x * v.x + u.y * v.y; }

struct Mat2 {
  double m11 = 0, m12 = 0, m21 = 0, m22 = 0;
};

inline double Det2(const Mat2& m) { return m.m11 * m.m22 - m.m21 * m.m12; }

// -1 and the inverse; 0 (inverse unchanged) when |det| < kParallelDet.
inline std::int16_t Inverse2(const Mat2& m, Mat2& inverse) {
  const double det = Det2(m);
  if (!(std::fabs(det) >= kParallelDet)) return kFalse;
  inverse = {m.m22 / det, -m.m12 / det, -m.m21 / det, m.m11 / det};
  return kTrue;
}

inline Vec2 MulMatVec(const Mat2& m, Vec2 v) {
  return {m.m11 * v.x + m.m12 * v.y, m.m21 * v.x + m.m22 * v.y};
}

}  // namespace zm
