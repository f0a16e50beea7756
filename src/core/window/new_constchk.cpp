#include "window/new_constchk.h"

#include "window/commands.h"
#include "window/end_of_event.h"
#include "window/main_window.h"

namespace zm {

namespace {

// Hides the dialog; false when it was not open, so that a stray click does nothing.
bool Close(App& app) {
  if (!app.dialogs.newConstchkVisible) return false;
  app.dialogs.newConstchkVisible = false;
  return true;
}

}  // namespace

// The dialog does not block the window, so a construction or a placement may have been started
// since it opened: it is ended before the figure is replaced.
void CommandYes_Click(App& app) {
  const EventScope event(app);
  if (!app.dialogs.newConstchkVisible) return;
  EndOpenActivity(app);
  StartNewFigure(app);
  Close(app);
}

// "保存しておく" saves the figure as "保存" does and leaves it: the user starts the new figure
// afterwards, knowing the old one is kept.
void CommandSave_Click(App& app) {
  const EventScope event(app);
  if (Close(app)) MenuClick(app, "mnuSave");
}

void CommandCancel_Click(App& app) {
  const EventScope event(app);
  Close(app);
}

}  // namespace zm
