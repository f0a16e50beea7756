/*
 * Standard mode switches the standard-only menus on, deform mode off; other modes leave them.
 */
#include "figure/menu_enabled.h"

#include "figure/modes.h"

namespace zm {

void MenuEnabledSet(App& app) {
  const std::int16_t mode = CurrentMode(app);
  if (mode == kModeStandard || mode == kModeDeform) app.menus.standardMenus = mode == kModeStandard;
}

}  // namespace zm
