#pragma once
// Which menus can be used in the current mode: in the standard mode all, while a point is
// dragged only zoom, locus, edit and help. Runs after every push and pop of a mode; the modes
// in between (picking, placing) keep what the mode below them set.

#include "figure/app.h"

namespace zm {

void MenuEnabledSet(App& app);

}  // namespace zm
