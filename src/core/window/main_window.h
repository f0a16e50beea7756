#pragma once
// What the main window ZMwin decides: start-up, and every mouse, key, status-bar and menu event
// routed by the mode on top of the mode stack. The platform calls these with world coordinates.

#include <string_view>

#include "figure/app.h"
#include "platform/events.h"

namespace zm {

void Form_Load(App& app);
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
