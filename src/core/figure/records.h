#pragma once
// The object records of a figure and the reference that names one of them.

#include <cstdint>

#include "figure/fixed_text.h"
#include "geometry/plane.h"

namespace zm {

// ObjKind: which table an ObjRef names.
inline constexpr std::int16_t kNumber = 0;
inline constexpr std::int16_t kPoint = 1;
inline constexpr std::int16_t kLine = 2;
inline constexpr std::int16_t kCircle = 3;

inline constexpr int kObjCountEntries = 11;   // ObjCount 0 ... 10, of which 0 ... 3 are used

// Requirement codes that an input slot holds while a construction is being entered.
inline constexpr std::int16_t kNeedsNumber = 100;
inline constexpr std::int16_t kInputsEnd = 200;

// Colour codes 0 ... 15 name the entries of the screen palette.
inline constexpr int kColourCodes = 16;

// Check states of every record.
inline constexpr std::int16_t kInvalid = 0;    // the object does not exist at present
inline constexpr std::int16_t kValid = -1;     // computed and valid
inline constexpr std::int16_t kUnaffected = 2; // marking: does not depend on the moving object

struct ObjRef {
  std::int16_t kind = 0;
  std::int16_t index = 0;
  bool IsNull() const { return kind == 0 && index == 0; }
  // The index this reference gives in the table of kind `k`: its own when it names an object of
  // that kind, otherwise 0, which names no object.
  std::int16_t IndexIn(std::int16_t k) const { return kind == k ? index : 0; }
  friend bool operator==(const ObjRef&, const ObjRef&) = default;
};

inline constexpr int kShortNameWidth = 10;
inline constexpr int kNumberNameWidth = 40;
inline constexpr int kFormulaWidth = 70;

// PointRec::bindingKind: what a bound point lies on.
inline constexpr std::int16_t kFree = 0;
inline constexpr std::int16_t kOnPoint = 1;
inline constexpr std::int16_t kOnLine = 2;
inline constexpr std::int16_t kOnCircle = 3;

// LineRec::kind.
inline constexpr std::int16_t kWholeLine = 0;
inline constexpr std::int16_t kSegment = 1;
inline constexpr std::int16_t kHalfLine = 2;
inline constexpr std::int16_t kHalfLineFromEnd2 = 3;  // drawing only

// PointRec::kind below kMovingMarks: the marks of the figure's points.
inline constexpr std::int16_t kMarkFree = 0;         // placed free point: one pixel
inline constexpr std::int16_t kMarkConstructed = 1;  // made by a construction: a diagonal cross
inline constexpr std::int16_t kMarkCircle = 2;       // a small circle: being placed, or a candidate

// PointRec::kind from kMovingMarks on: the marks of a deformation, drawn by the drag itself.
// kPixelMark + c is a pixel in a colour code other than c; the others are rings of the mark size.
inline constexpr std::int16_t kMovingMarks = 10;
inline constexpr std::int16_t kPixelMark = 10;
inline constexpr std::int16_t kLastPixelMark = 17;
inline constexpr std::int16_t kDoubleRingMark = 20;
inline constexpr std::int16_t kSmallRingMark = 21;
inline constexpr std::int16_t kCrossedRingMark = 22;  // a ring with a vertical and a horizontal bar
inline constexpr std::int16_t kBarredRingMark = 23;   // a ring with a horizontal bar

// The colour code of a new object, black, and of the background.
inline constexpr std::int16_t kBlack = 7;
inline constexpr std::int16_t kBackground = 0;

struct NumberRec {
  double value = 0;
  std::int16_t check = 0;
  FixedText<kNumberNameWidth> name;
  std::int16_t independenceFlag = 0;  // -1 typed in or a parameter (not listed); 0 measured or computed
  FixedText<kFormulaWidth> formula;   // operands and operators of a CALC number; blank otherwise
  friend bool operator==(const NumberRec&, const NumberRec&) = default;
};

struct PointRec {
  double x = 0;
  double y = 0;
  std::int16_t colour = 0;            // colour code, kBlack for a new point
  std::int16_t locusColour = 0;       // colour of the point's trace; 0 = no trace
  std::int16_t check = 0;
  std::int16_t kind = 0;              // mark kind: 0 placed free point, 1 constructed, 2 being placed
  std::int16_t independenceFlag = 0;  // -1 free point placed by the user; 0 constructed
  std::int16_t bindingKind = 0;       // kFree, kOnPoint, kOnLine or kOnCircle
  std::int16_t bindingIndex = 0;      // index of the host object of a bound point
  double parameter = 0;               // position of a bound point along its host
  FixedText<kShortNameWidth> name;
  friend bool operator==(const PointRec&, const PointRec&) = default;
};

struct LineRec {
  Vec2 end1;                     // reference point: start of a half-line, first end of a segment
  Vec2 end2;                     // a second point of the line
  std::int16_t check = 0;
  std::int16_t kind = 0;         // kWholeLine, kSegment, kHalfLine (kHalfLineFromEnd2)
  Vec2 direction;                // unit direction from end1 towards end2 when valid
  std::int16_t colour = 0;       // colour code, kBlack for a new line
  std::int16_t locusColour = 0;  // trace colour; 0 = no trace
  FixedText<kShortNameWidth> name;
  friend bool operator==(const LineRec&, const LineRec&) = default;
};

struct CircleRec {
  Vec2 centre;
  double radius = 0;
  std::int16_t check = 0;
  std::int16_t colour = 0;       // colour code, kBlack for a new circle
  std::int16_t locusColour = 0;  // trace colour; 0 = no trace
  FixedText<kShortNameWidth> name;
  friend bool operator==(const CircleRec&, const CircleRec&) = default;
};

}  // namespace zm
