#pragma once
// The end of every event. The handlers change only the run's state; when the outermost handler
// of an event returns, one step sends the shell what changed in what it shows (caption, status
// panels and their bevels, each menu item's enabled state and tick, which modeless dialogs are
// shown and their contents), shows the message boxes raised meanwhile and, in builds with
// assertions, checks that the run is consistent.

#include "figure/app.h"

namespace zm {

// Marks a handler the shell calls. The end of the event runs when the outermost one returns,
// so handlers that call one another (a right click is an Escape) make one event.
class EventScope {
 public:
  explicit EventScope(App& app);
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

 private:
  App& app_;
};

// Sends the shell what changed since it was last sent, then shows the message boxes and beeps
// raised meanwhile. Also within an event before the shell shows something of its own (a modal
// box or file dialog, the report, the clipboard), so that what the user sees keeps its order
// and the window behind a box shows the activity that asks.
void SendView(App& app);

// What status panel 1 ... 4 shows now.
std::string PanelText(App& app, int panel);

}  // namespace zm
