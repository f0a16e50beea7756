/*
 * Keeps a fixed table of procedure rows giving the slot kinds of each code's inputs and outputs,
 * and finds a row by linear search on the trimmed code. ProcInputs copies the found row into the
 * step being entered, which is the last one. It takes the kinds from the row and clears the
 * indices. It copies the NewKind values the row sets, and NeedLineKind[1] when the row asks for a
 * line kind. Row builds the default marks, and WithNewKind1 and OnSegment each change one field of
 * a row.
 */
#include "construction/catalogue.h"

#include <algorithm>
#include <iterator>

#include "text/fields.h"

namespace zm {
namespace {

using Kinds = std::array<std::int16_t, kSlots>;

constexpr std::int16_t P = kPoint;
constexpr std::int16_t L = kLine;
constexpr std::int16_t C = kCircle;
constexpr std::int16_t N = kNeedsNumber;
constexpr std::int16_t E = kInputsEnd;

// Marks a row setting that leaves the value cleared by ResetSettings alone; ProcInputs skips
// these.
constexpr std::int16_t kUnset = -1;

constexpr std::string_view kFreePointCode = "PNEW";

// A row whose point outputs are marked as constructed and whose lines keep the cleared kind.
constexpr ProcRow Row(std::string_view code, Kinds inputs, Kinds outputs) {
  Kinds newKind{};
  // For example, "PC2" outputs {P, P}, so its newKind is {kMarkConstructed, kMarkConstructed, -1,
  // ...}, while line, circle and number outputs stay -1.
  for (int s = 0; s < kSlots; ++s) newKind[s] = outputs[s] == P ? kMarkConstructed : kUnset;
  return {code, inputs, outputs, newKind, kUnset};
}

constexpr ProcRow WithNewKind1(ProcRow row, std::int16_t kind) {
  // Only slot 1 is overridden, as with "LH1" giving its line the half-line mark and "PNEW" giving
  // its point the free mark.
  row.newKind[0] = kind;
  return row;
}

// The first input must be a segment.
constexpr ProcRow OnSegment(ProcRow row) {
  row.needLineKind1 = kSegment;
  return row;
}

constexpr Kinds kNone{};
constexpr Kinds kP{P};
constexpr Kinds kPP{P, P};
constexpr Kinds kPPP{P, P, P};
constexpr Kinds kL{L};
constexpr Kinds kLL{L, L};
constexpr Kinds kC{C};
constexpr Kinds kN{N};

// The first row whose code matches exactly is used. Slots a row does not list are 0, meaning none.
constexpr ProcRow kRows[] = {
    // Points.
    Row("P1", kPPP, kP),
    Row("P2", kPPP, kP),
    Row("P3", kPPP, kP),
    Row("P4", kPPP, kP),
    Row("P5", kPPP, kP),
    Row("P6", kPPP, kP),
    Row("PC1", kLL, kP),
    Row("PC2", {L, C}, kPP),
    Row("PC3", {C, C}, kPP),
    Row("PNEQ", {P, P, N, E}, kNone),
    Row("PN", {P, P, N, N}, kP),
    Row("PEXT", {P, P, N}, kP),
    Row("PT1", {P, P, N}, kP),
    Row("PT2", {P, L}, kP),
    Row("PT3", kPP, kP),
    Row("PT4", {P, C}, kP),
    WithNewKind1(Row(kFreePointCode, kNone, kP), kMarkFree),
    Row("PXY", {N, N}, kP),
    Row("PO+", kPP, kP),
    Row("PO-", kPP, kP),
    Row("PO*", kPP, kP),
    Row("PO/", kPP, kP),
    Row("PO^", {P, N}, kP),
    Row("PO-1", kP, kP),
    // Lines, segments and half-lines.
    Row("L1", kPP, kL),
    Row("L2", {L, P}, kL),
    Row("L3", {L, P}, kL),
    OnSegment(Row("L4", kL, kL)),
    Row("L5", {P, C}, kLL),
    Row("L6", {C, C}, kLL),
    Row("L7", {C, C}, kLL),
    Row("L8", {P, C}, kL),
    WithNewKind1(Row("LH1", kPPP, kL), kHalfLine),
    Row("LH2+", {P, P, P, N, E}, kNone),
    Row("LPGN", {N, E}, kNone),
    Row("LRGN", {N, P, P, E}, kNone),
    Row("LH2", {P, P, P, N, N}, kL),
    Row("LPG+", kNone, kNone),
    // Circles.
    Row("C1", {P, N}, kC),
    Row("C2", kPP, kC),
    Row("C3", kPPP, kC),
    OnSegment(Row("C4", kL, kC)),
    Row("C5", kPPP, kC),
    Row("C6", kPPP, kC),
    Row("C7", kPPP, kC),
    // Measurements and computed numbers.
    Row("ND2P", kPP, kN),
    Row("NDPL", {P, L}, kN),
    Row("NDPC", {P, C}, kN),
    Row("ND2L", kLL, kN),
    Row("NDLC", {L, C}, kN),
    Row("ND2C", {C, C}, kN),
    Row("NA3P", kPPP, kN),
    Row("NA3*", kPPP, kN),
    Row("NA3+", kPPP, kN),
    Row("NA2L", kLL, kN),
    Row("NAR3", kPPP, kN),
    Row("NAR+", kPPP, kN),
    Row("NLC", kC, kN),
    Row("NRC", kC, kN),
    Row("NSIN", kN, kN),
    Row("NCOS", kN, kN),
    Row("NTAN", kN, kN),
    Row("CALC", kNone, kN),
};

}  // namespace

const ProcRow* FindProc(std::string_view code) {
  // Only the looked-up code is trimmed; the row codes carry no blanks.
  const std::string_view key = BlanksTrimmed(code);
  const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                 [key](const ProcRow& r) { return r.code == key; });
  return row == std::end(kRows) ? nullptr : row;
}

void ProcInputs(Figure& fig) {
  const int step = fig.StepCount;
  StepSlots& in = fig.StepIn[step];
  StepSlots& out = fig.StepOut[step];
  // StepSlots are indexed from 1 while the row arrays are indexed from 0, hence s - 1.
  for (int s = 1; s <= kSlots; ++s) {
    in[s].index = 0;
    out[s].index = 0;
  }
  const ProcRow* row = FindProc(fig.StepCode[step].Trimmed());
  // The indices are already cleared at this point, so an unknown code leaves the slot kinds as
  // they were but every index 0.
  if (row == nullptr) return;
  for (int s = 1; s <= kSlots; ++s) {
    in[s].kind = row->inputs[s - 1];
    out[s].kind = row->outputs[s - 1];
    // Only the slots the row sets change; the others keep what ResetSettings left.
    if (row->newKind[s - 1] != kUnset) fig.NewKind[s] = row->newKind[s - 1];
  }
  if (row->needLineKind1 != kUnset) fig.NeedLineKind[1] = row->needLineKind1;
  // The free-point placement has already counted the point this step creates.
  if (row->code == kFreePointCode) out[1].index = fig.ObjCount[kPoint];
}

}  // namespace zm
