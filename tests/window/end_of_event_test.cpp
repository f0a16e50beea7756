// The end of an event: message boxes raised during it wait for it, nested handlers make one
// event, and a picture's copy of the run raises into the run's own queue.

#include <gtest/gtest.h>

#include "cli/null_surface.h"
#include "window/end_of_event.h"
#include "window/window_fixture.h"

namespace zm::windowtest {
namespace {

using EndOfEvent = WindowFixture;

TEST_F(EndOfEvent, MessagesRaisedDuringAnEventAreShownAtItsEndInOrder) {
  shell.ClearLog();
  {
    const EventScope outer(app);
    app.alerts.MessageBox("first");
    {
      const EventScope inner(app);  // a handler calling another: still the same event
      app.alerts.Beep();
    }
    NullSurface elsewhere;
    App picture(app, elsewhere);
    picture.alerts.MessageBox("from the picture");
    EXPECT_TRUE(shell.Log().empty()) << "nothing is shown while the event is handled";
  }
  EXPECT_EQ(shell.Log(), (std::vector<std::string>{"message: first", "beep", "message: from the picture"}));

  shell.ClearLog();
  app.alerts.MessageBox("outside an event");
  EXPECT_EQ(shell.Log(), (std::vector<std::string>{"message: outside an event"}));
}

}  // namespace
}  // namespace zm::windowtest
