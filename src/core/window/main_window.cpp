#include "window/main_window.h"

#include "construction/construction.h"
#include "construction/free_point.h"
#include "construction/picking.h"
#include "figure/modes.h"
#include "view/drag.h"
#include "view/render.h"
#include "view/viewport.h"
#include "window/commands.h"
#include "window/end_of_event.h"

namespace zm {

namespace {

bool IsPickingMode(std::int16_t mode) {
  return mode == kModeSelect || mode == kModeSelectMany || mode == kModeSelectConstruct;
}

// The load event: an empty untitled figure with no candidates in the standard mode, the
// visible area of the surface and plain status panels. The end of the event sends the shell
// everything it shows, the menus' initial states among it.
void Form_Load(App& app) {
  app.dp = kDefaultDp;
  NewFigure(app.fig, kStandardCapacity);
  ClearPickList(app);
  SetScreen(app);
  app.status = StatusState{};
  app.shown = ShellShown{};
  // Entry 0 holds the standard mode, which is never popped; the first push puts it on top too.
  app.ModeStack = {kModeStandard};
  app.ModeTop = 0;
  PushMode(app, kModeStandard);
  app.CurrentFile = kUntitled;
}

}  // namespace

void StartRun(App& app) {
  const EventScope event(app);
  Form_Load(app);
  Form_Resize(app);
}

void Form_Resize(App& app) {
  const EventScope event(app);
  SetScreen(app);
  Redraw(app);
}

void Form_MouseDown(App& app, int button, int shift, double x, double y) {
  const EventScope event(app);
  if ((button & kButtonRight) != 0) {
    Form_KeyDown(app, kKeyEscape, shift);
    return;
  }
  const std::int16_t mode = CurrentMode(app);
  if (mode == kModeStandard) {
    if (app.fig.ObjCount[kPoint] <= 0) {
      mnuLoad_Click(app);
    } else {
      mnuDeform1Pt_Click(app);
    }
  } else if (mode == kModeDeform) {
    DragTo(app, x, y);
  } else if (IsPickingMode(mode)) {
    app.status.bevel[4] = PanelBevel::kRaised;
    PickClick(app, x, y);
  } else if (mode == kModePlacePoint) {
    FreePointClick(app, x, y);
  } else {
    Redraw(app);
  }
}

void Form_MouseMove(App& app, int button, int, double x, double y) {
  const EventScope event(app);
  if (CurrentMode(app) == kModeDeform && (button & kButtonLeft) != 0) DragTo(app, x, y);
}

void Form_KeyDown(App& app, int key, int) {
  const EventScope event(app);
  const std::int16_t mode = CurrentMode(app);
  if (mode == kModeDeform) {
    DeformKeys(app, key);
  } else if (IsPickingMode(mode)) {
    PickKey(app, key);
  } else if (mode == kModePlacePoint) {
    FreePointKey(app, key);
  }
}

void DeformKeys(App& app, int key) {
  switch (key) {
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown:
      KeyMove(app, key);
      break;
    case kKeyEscape:
      PopMode(app);
      Redraw(app);
      break;
    default:
      break;
  }
}

// Panel 2 is a shortcut of "例の読み込み" and follows that item's enabled state; panel 3 switches
// the locus recording.
void ZMStatus1_PanelClick(App& app, int panel) {
  const EventScope event(app);
  if (panel == 2) MenuClick(app, "mnuLoad");
  if (panel == 3) app.LocusSW = static_cast<std::int16_t>(~app.LocusSW);
}

}  // namespace zm
