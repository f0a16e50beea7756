/*
 * PlaceBoundPoints walks the points up to ObjCount[kPoint], places each one that FollowsHost
 * through PlaceBoundPoint, then sets its check from HostCheck. A parameter is a signed distance
 * from end1 along a line or an arc length around a circle. ParamFromPosition derives it from a
 * dragged position, and the placing functions clamp or wrap it and turn it back into a position.
 */
#include "geometry/bound_points.h"

#include <algorithm>
#include <cmath>

#include "geometry/evaluators.h"
#include "geometry/primitives.h"

namespace zm {

namespace {

// A position that overflowed is not stored: the point becomes invalid where it was.
void PlaceAt(PointRec& b, Vec2 at) {
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
    b.check = kInvalid;
    return;
  }
  b.x = at.x;
  b.y = at.y;
  b.check = kValid;
}

// Clamps a parameter that left its range; the user hears that the point stopped at an end.
void ClampAbove(double& p, double limit, Alerts& alerts) {
  if (p <= limit) return;
  p = limit;
  alerts.Beep();
}

void ClampBelowZero(double& p, Alerts& alerts) {
  if (p >= 0) return;
  p = 0;
  alerts.Beep();
}

}  // namespace

bool FollowsHost(const PointRec& p) {
  return p.independenceFlag != 0 && p.bindingKind >= kOnPoint && p.bindingKind <= kOnCircle;
}

bool PlaceBoundPoints(Figure& fig, Alerts& alerts, bool keepSmaller) {
  bool anyBound = false;
  for (int p = 1; p <= fig.ObjCount[kPoint]; ++p) {
    PointRec& point = fig.Points[p];
    if (point.independenceFlag == 0) continue;
    // Any listed point that is not free counts, even one whose kind makes it follow nothing.
    if (point.bindingKind != kFree) anyBound = true;
    if (!FollowsHost(point)) continue;
    PlaceBoundPoint(fig, alerts, p);
    const std::int16_t host = HostCheck(fig, point);
    // Example: own -1 and host 2 keep -1; with keepSmaller off the point takes 2.
    point.check = keepSmaller ? std::min(point.check, host) : host;
  }
  return anyBound;
}

void PlaceBoundPoint(Figure& fig, Alerts& alerts, int p) {
  if (!fig.Points.Holds(p)) return;
  PointRec& b = fig.Points[p];
  const int host = b.bindingIndex;
  switch (b.bindingKind) {
    case kOnPoint:
      // A point on a point follows it and keeps its own check state.
      if (fig.Points.Holds(host)) {
        b.x = fig.Points[host].x;
        b.y = fig.Points[host].y;
      }
      return;
    case kOnLine:
      if (fig.Lines.Holds(host)) PlaceOnLine(b, fig.Lines[host], alerts);
      return;
    case kOnCircle:
      if (fig.Circles.Holds(host)) PlaceOnCircle(b, fig.Circles[host]);
      return;
    default:
      return;
  }
}

void PlaceOnLine(PointRec& b, const LineRec& l, Alerts& alerts) {
  if (l.check == kInvalid) {
    b.check = kInvalid;
    return;
  }
  const double length = VecLength({l.end2.x - l.end1.x, l.end2.y - l.end1.y});
  double p = b.parameter;
  switch (l.kind) {
    case kWholeLine:
      PlaceAt(b, {l.end1.x + p * l.direction.x, l.end1.y + p * l.direction.y});
      break;
    case kSegment:
      ClampAbove(p, length, alerts);
      ClampBelowZero(p, alerts);
      // Example: ends (0,0) and (4,0), p 5 clamps to 4 with a beep, giving (4,0); a segment of
      // length 0 gives 0/0, which PlaceAt makes invalid.
      PlaceAt(b, {((length - p) * l.end1.x + p * l.end2.x) / length,
                  ((length - p) * l.end1.y + p * l.end2.y) / length});
      break;
    case kHalfLine:
      ClampBelowZero(p, alerts);
      PlaceAt(b, {l.end1.x + p * l.direction.x, l.end1.y + p * l.direction.y});
      break;
    // Other kinds, kHalfLineFromEnd2 among them, keep the position and are marked valid.
    default:
      b.check = kValid;
      break;
  }
  // Written back so a clamp holds for the next pass and the next drag step.
  b.parameter = p;
}

void PlaceOnCircle(PointRec& b, const CircleRec& c) {
  const double circumference = kTwoPi * c.radius;
  if (c.check == kInvalid || circumference == 0) {
    b.check = kInvalid;
    return;
  }
  // One turn either way brings a parameter moved by a drag back onto the circle's range.
  double p = b.parameter;
  // Example: radius 1, circumference about 6.28: p 7 becomes about 0.72, p -1 about 5.28.
  if (p > circumference) p -= circumference;
  if (p < 0) p += circumference;
  b.parameter = p;
  // Angle is p / radius: radius 2 and p pi give pi/2, the point straight above the centre.
  const double a = p * kTwoPi / circumference;
  PlaceAt(b, {c.centre.x + c.radius * std::cos(a), c.centre.y + c.radius * std::sin(a)});
}

void ParamFromPosition(Figure& fig, int p) {
  if (!fig.Points.Holds(p)) return;
  PointRec& b = fig.Points[p];
  const int host = b.bindingIndex;
  if (b.bindingKind == kOnLine && fig.Lines.Holds(host)) {
    const LineRec& l = fig.Lines[host];
    const Vec2 v{b.x - l.end1.x, b.y - l.end1.y};
    const Vec2 w{l.end2.x - l.end1.x, l.end2.y - l.end1.y};
    const double distance = VecLength(v);
    // Distance from end1, negative on the side away from end2: ends (0,0) and (4,0) with point
    // (-3,0) give -3.
    b.parameter = VecDot(v, w) >= 0 ? distance : -distance;
  } else if (b.bindingKind == kOnCircle && fig.Circles.Holds(host)) {
    const CircleRec& c = fig.Circles[host];
    Vec2 v{b.x - c.centre.x, b.y - c.centre.y};
    // At the centre the point has no direction: invalid for now, parameter kept.
    b.check = VecNormalize(v);
    // Arc length, the inverse of PlaceOnCircle: radius 2 with direction straight up gives pi.
    if (b.check != kInvalid) b.parameter = c.radius * DirAngle(v);
  }
}

double DirAngle(Vec2 v) {
  if (VecNormalize(v) == kFalse) return 0;
  if (v.x == 0) return v.y > 0 ? kHalfPi : -kHalfPi;
  // atan covers (-pi/2, pi/2); x < 0 adds pi and negatives wrap, so (-1,-1) gives 5pi/4 and (1,-1)
  // gives 7pi/4.
  double a = std::atan(v.y / v.x);
  if (v.x < 0) a += kPi;
  if (a < 0) a += kTwoPi;
  if (a >= kTwoPi) a -= kTwoPi;
  return a;
}

std::int16_t HostCheck(const Figure& fig, const PointRec& p) {
  const int host = p.bindingIndex;
  switch (p.bindingKind) {
    case kOnPoint: return fig.Points.Holds(host) ? fig.Points[host].check : kInvalid;
    case kOnLine: return fig.Lines.Holds(host) ? fig.Lines[host].check : kInvalid;
    case kOnCircle: return fig.Circles.Holds(host) ? fig.Circles[host].check : kInvalid;
    default: return kInvalid;
  }
}

}  // namespace zm
