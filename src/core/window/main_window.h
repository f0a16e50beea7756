#pragma once
// What the main window ZMwin decides: start-up, and every mouse, key, status-bar and menu event
// routed by the mode on top of the mode stack. The platform calls these with world coordinates.

#include <string_view>

#include "figure/app.h"
#include "platform/events.h"

namespace zm {

// Start-up, the same for the window, zomeda-cli, the benchmarks, the fuzz targets and the tests:
// the initial menu states, an empty untitled figure in the standard mode, the caption and the
// status, and the first full redraw at the surface's size.
void StartRun(App& app);
// The client area changed size: the visible area follows and the figure is drawn anew.
void Form_Resize(App& app);
void Form_MouseDown(App& app, int button, int shift, double x, double y);
void Form_MouseMove(App& app, int button, int shift, double x, double y);
void Form_KeyDown(App& app, int key, int shift);
void DeformKeys(App& app, int key);
void ZMStatus1_PanelClick(App& app, int panel);

// Whether the item can be clicked now: enabled in the menu tree and under an enabled top-level
// menu. False for an unknown control.
bool MenuItemEnabled(const App& app, std::string_view control);
// A click on the menu item; false (and nothing done) when it is unknown or disabled.
bool MenuClick(App& app, std::string_view control);

}  // namespace zm
