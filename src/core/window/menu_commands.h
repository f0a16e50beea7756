#pragma once
// The menu bar's side of the main window: its initial states and what each item's click runs.

#include "platform/shell.h"

namespace zm {

// Every item of the menu tree gets its designed enabled state and tick.
void ApplyInitialMenuStates(Shell& shell);

}  // namespace zm
