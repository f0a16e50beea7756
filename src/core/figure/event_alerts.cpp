#include "figure/event_alerts.h"

#include "figure/app.h"

namespace zm {

void EventAlerts::MessageBox(std::string_view text) {
  if (run_->eventDepth > 0) run_->pendingAlerts.push_back({false, std::string(text)});
  else shell_.MessageBox(text);
}

void EventAlerts::Beep() {
  if (run_->eventDepth > 0) run_->pendingAlerts.push_back({true, {}});
  else shell_.Beep();
}

void ShowPendingAlerts(Shell& shell, std::vector<PendingAlert>& pending) {
  // Taken first: a box may be closed by a click that starts the next event.
  std::vector<PendingAlert> shown;
  shown.swap(pending);
  for (const PendingAlert& alert : shown) {
    if (alert.beep) shell.Beep();
    else shell.MessageBox(alert.text);
  }
}

}  // namespace zm
