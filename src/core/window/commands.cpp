#include "window/commands.h"

#include <optional>
#include <string>

#include "construction/construction.h"
#include "construction/free_point.h"
#include "construction/picking.h"
#include "figure/modes.h"
#include "view/drag.h"
#include "view/pick_marks.h"
#include "view/render.h"
#include "window/end_of_event.h"
#include "window/file_commands.h"
#include "window/main_window.h"

namespace zm {

namespace {


// The path a file dialog returned, or nothing when it was cancelled or only blanks were given.
std::optional<std::string> ChosenPath(std::optional<std::string> answer) {
  if (!answer || answer->find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  return answer;
}

}  // namespace

namespace {

void ShowLoadedFigure(App& app, const std::string& path) {
  LoadFigure(app, path);
  Redraw(app);
}

}  // namespace

void mnuLoad_Click(App& app) {
  PushMode(app, kModeLoading);
  SendView(app);
  if (const auto path = ChosenPath(app.shell.FileOpenDialog())) ShowLoadedFigure(app, *path);
  PopMode(app);
}

void OpenFigureFile(App& app, const std::string& path) {
  const EventScope event(app);
  PushMode(app, kModeLoading);
  ShowLoadedFigure(app, path);
  PopMode(app);
}

void mnuSave_Click(App& app) {
  PushMode(app, kModeSaving);
  SendView(app);
  if (const auto path = ChosenPath(app.shell.FileSaveDialog())) {
    SaveFigure(app, *path);
  }
  PopMode(app);
  Redraw(app);
}

void mnuNew_Click(App& app) {
  if (app.fig.ObjCount[kPoint] > 0) {
    app.dialogs.newConstchkVisible = true;
    return;
  }
  StartNewFigure(app);
}

void StartNewFigure(App& app) {
  app.surface.Clear(ColorOf(kBackground));
  NewFigure(app.fig, kStandardCapacity);
  StartFreePoint(app);
}

void mnuDeform1Pt_Click(App& app) {
  app.FirstMove = kTrue;
  PushMode(app, kModeDeform);
  PushMode(app, kModeSelect);
  // Without a free point the picking has already popped its mode: nothing to offer.
  StartDragPick(app, kPoint);
  if (CurrentMode(app) == kModeSelect) OfferAll(app, kDragOfferColour);
  app.status.bevel[4] = PanelBevel::kRaised;
}

// The benchmark moves point 1, so a figure without points has nothing to time. The point
// being dragged, if any, is the moving point again afterwards, and the next step of its drag
// marks the dependencies anew (the benchmark marked them for point 1). The time printed stays
// on the window until the next full redraw.
void mnuBench_Click(App& app) {
  if (app.fig.ObjCount[kPoint] <= 0) return;
  const std::int16_t dragged = app.MovingPoint;
  app.FirstMove = kTrue;
  Benchmark(app);
  app.MovingPoint = dragged;
  app.FirstMove = kTrue;
}

void EndOpenActivity(App& app) {
  if (ConstructionOpen(app)) CancelOpenConstruction(app);
  if (CurrentMode(app) == kModePlacePoint) FreePointKey(app, kKeyEscape);
  if (CurrentMode(app) == kModeSelect) PickKey(app, kKeyEscape);
  if (CurrentMode(app) == kModeDeform) DeformKeys(app, kKeyEscape);
}

}  // namespace zm
