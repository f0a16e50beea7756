#pragma once
// The procedure catalogue: for every code the inputs it asks for, the outputs it creates and
// the settings of its new objects. ProcInputs writes them into the step being entered.

#include <array>
#include <cstdint>
#include <string_view>

#include "figure/figure.h"

namespace zm {

struct ProcRow {
  std::string_view code;
  std::array<std::int16_t, kSlots> inputs;   // kNeedsNumber, kPoint, kLine, kCircle, kInputsEnd; 0 none
  std::array<std::int16_t, kSlots> outputs;  // kPoint, kLine, kCircle, kNeedsNumber; 0 none
  std::array<std::int16_t, kSlots> newKind;  // NewKind per output slot; -1 leaves the cleared value
  std::int16_t needLineKind1;                // NeedLineKind[1]; -1 any line
};

// The row of a code (blanks at both ends ignored); nullptr for a code without one.
const ProcRow* FindProc(std::string_view code);

// Fills the last step from its code's row: every slot's kind from the row with its index cleared
// (to be chosen or made later), and the row's marks and line kind ("PNEW" also gets its point,
// the current point count, at once).
void ProcInputs(Figure& fig);

}  // namespace zm
