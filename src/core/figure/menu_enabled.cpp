#include "figure/menu_enabled.h"

#include "figure/modes.h"

namespace zm {

namespace {

// Positions in kSwitchedMenus: the five menus that only the standard mode allows come first.
constexpr std::size_t kStandardOnlyMenus = 5;

void SetEnabled(App& app, std::size_t menu, bool enabled) {
  app.menus.enabled[menu] = enabled;
  app.shell.SetMenuEnabled(kSwitchedMenus[menu], enabled);
}

}  // namespace

void MenuEnabledSet(App& app) {
  const std::int16_t mode = CurrentMode(app);
  if (mode != kModeStandard && mode != kModeDeform) return;
  for (std::size_t m = 0; m < kStandardOnlyMenus; ++m) SetEnabled(app, m, mode == kModeStandard);
  for (std::size_t m = kStandardOnlyMenus; m < kSwitchedMenus.size(); ++m) SetEnabled(app, m, true);
}

bool TopMenuEnabled(const App& app, std::string_view control) {
  for (std::size_t m = 0; m < kSwitchedMenus.size(); ++m)
    if (control == kSwitchedMenus[m]) return app.menus.enabled[m];
  return true;
}

}  // namespace zm
