#include "window/main_window.h"

#include "construction/free_point.h"
#include "construction/picking.h"
#include "figure/modes.h"
#include "view/drag.h"
#include "view/render.h"
#include "view/viewport.h"
#include "window/commands.h"
#include "window/menu_commands.h"

namespace zm {

namespace {

constexpr int kStatusPanels = 4;

bool IsPickingMode(std::int16_t mode) {
  return mode == kModeSelect || mode == kModeSelectMany || mode == kModeSelectConstruct;
}

// The load event: the initial menu states, an empty figure with no candidates in the standard
// mode, the visible area of the surface, plain status panels and the caption.
void Form_Load(App& app) {
  ApplyInitialMenuStates(app.shell);
  app.dp = kDefaultDp;
  NewFigure(app.fig, kStandardCapacity);
  ClearPickList(app);
  SetScreen(app);
  for (int panel = 1; panel <= kStatusPanels; ++panel) app.shell.SetPanelBevel(panel, PanelBevel::kNone);
  // Entry 0 holds the standard mode, which is never popped; the first push puts it on top too.
  app.ModeStack = {kModeStandard};
  app.ModeTop = 0;
  PushMode(app, kModeStandard);
  app.CurrentFile = kUntitled;
  RefreshStatus(app);
}

}  // namespace

void StartRun(App& app) {
  Form_Load(app);
  Form_Resize(app);
}

void Form_Resize(App& app) {
  SetScreen(app);
  Redraw(app);
}

void Form_MouseDown(App& app, int button, int shift, double x, double y) {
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
    app.shell.SetPanelBevel(4, PanelBevel::kRaised);
    RefreshStatus(app);
    PickClick(app, x, y);
  } else if (mode == kModePlacePoint) {
    FreePointClick(app, x, y);
  } else {
    Redraw(app);
  }
}

void Form_MouseMove(App& app, int button, int, double x, double y) {
  if (CurrentMode(app) == kModeDeform && (button & kButtonLeft) != 0) DragTo(app, x, y);
}

void Form_KeyDown(App& app, int key, int) {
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
  if (panel == 2) MenuClick(app, "mnuLoad");
  if (panel == 3) app.LocusSW = static_cast<std::int16_t>(~app.LocusSW);
  RefreshStatus(app);
}

}  // namespace zm
