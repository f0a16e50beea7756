#pragma once
// Which top-level menus can be used in the current mode: in the standard mode all, while a point
// is dragged only zoom, locus, edit and help. Runs after every push and pop of a mode.

#include <string_view>

#include "figure/app.h"

namespace zm {

void MenuEnabledSet(App& app);

// Whether the top-level menu is enabled now; a menu that MenuEnabledSet never switches is.
bool TopMenuEnabled(const App& app, std::string_view control);

}  // namespace zm
