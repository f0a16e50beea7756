#pragma once
// Asking for a number input: fills the number dialog ZMSelNum (one line per number, the mode
// and the text the procedure starts with) and shows it without waiting; the answer comes back
// through ObjectChosen.

#include "figure/app.h"

namespace zm {

void SelNumSet(App& app);

}  // namespace zm
