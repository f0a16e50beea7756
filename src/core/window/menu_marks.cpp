/*
 * Works out each menu item's enabled state and tick from the run's state. Five top-level menus are
 * gated by the standard-mode flag, and four items take their tick from a setting rather than from
 * the tree.
 */
#include "window/menu_marks.h"

#include <array>

namespace zm {

namespace {

// The top-level menus that only the standard mode allows.
constexpr std::array<std::string_view, 5> kStandardOnlyMenus = {
    "mnuFile", "mnuDeform", "mnuConstruction", "mnuMeasure", "mnuOption"};

// The items whose tick shows a setting.
struct Tick {
  std::string_view control;
  // Captureless lambdas convert to this plain function pointer, so kTicks can stay a constexpr
  // table.
  bool (*ticked)(const App& app);
};

constexpr Tick kTicks[] = {
    {"mnuLocusOn", [](const App& app) { return app.LocusSW != kFalse; }},
    {"mnuLocusOff", [](const App& app) { return app.LocusSW == kFalse; }},
    {"mnuOchrDisp", [](const App& app) { return app.NotChrDisp != kTrue; }},
    {"mnuOAxis", [](const App& app) { return app.AxisSW != 0; }},
};

}  // namespace

// Only an exact match of one of the five names is gated. An item beneath one of them is not looked
// up by its parent and gets true here.
bool TopMenuEnabled(const App& app, std::string_view control) {
  for (std::string_view menu : kStandardOnlyMenus)
    if (control == menu) return app.menus.standardMenus;
  return true;
}

std::vector<std::string_view> MarkedControls() {
  std::vector<std::string_view> controls(kStandardOnlyMenus.begin(), kStandardOnlyMenus.end());
  for (const Tick& tick : kTicks) controls.push_back(tick.control);
  return controls;
}

MenuMark MarkOf(const App& app, const MenuItem& item) {
  // Starts from the tree's flags, so a row disabled in the tree stays disabled in any mode.
  // mnuLocusOff is ticked in the tree, but it ends up ticked only while LocusSW equals kFalse.
  MenuMark mark{item.enabled && TopMenuEnabled(app, item.control), item.checked};
  for (const Tick& tick : kTicks)
    if (item.control == tick.control) mark.checked = tick.ticked(app);
  return mark;
}

}  // namespace zm
