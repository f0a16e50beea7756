#pragma once
// Placing new free points with the mouse or the keyboard (mode 28): each placed point keeps its
// "PNEW" step and the next one is offered at once, until Escape.

#include "figure/app.h"

namespace zm {

void StartFreePoint(App& app);
void FreePointClick(App& app, double x, double y);
void FreePointKey(App& app, int key);

}  // namespace zm
