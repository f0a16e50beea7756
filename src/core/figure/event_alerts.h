#pragma once
// Message boxes and beeps raised while an event is handled wait until the event's work is done:
// a recompute that fails ("Error in Angle") shows its box over the finished picture, never in
// the middle of drawing it. Outside an event (the tools, the tests of single steps) they are
// shown at once.

#include <string>
#include <vector>

#include "platform/shell.h"

namespace zm {

struct RunState;

// A message box (its text) or a beep (no text), in the order raised.
struct PendingAlert {
  bool beep = false;
  std::string text;
};

class EventAlerts : public Alerts {
 public:
  // The queue and the event depth are the run's; a picture's copy of the run queues into them.
  EventAlerts(Shell& shell, RunState& run) : shell_(shell), run_(&run) {}

  void MessageBox(std::string_view text) override;
  void Beep() override;

 private:
  Shell& shell_;
  RunState* run_;
};

// Shows what waits, in order, and empties the queue.
void ShowPendingAlerts(Shell& shell, std::vector<PendingAlert>& pending);

}  // namespace zm
