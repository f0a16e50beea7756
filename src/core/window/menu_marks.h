#pragma once
// The state of every menu item as the run's state gives it: enabled as the menu tree says and,
// for the menus only the standard mode allows, as the mode allows; ticked by the setting it
// shows (locus on or off, labels shown, grid shown) or as the tree says.

#include <string_view>
#include <vector>

#include "figure/app.h"
#include "window/menu_tree.h"

namespace zm {

MenuMark MarkOf(const App& app, const MenuItem& item);

// Whether the top-level menu (or any item) is enabled now by the mode; an item under it may
// still be disabled in the tree.
bool TopMenuEnabled(const App& app, std::string_view control);

// The controls whose state the run sets: the standard-only menus and the ticked settings.
std::vector<std::string_view> MarkedControls();

}  // namespace zm
