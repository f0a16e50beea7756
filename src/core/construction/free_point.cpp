/*
 * Runs the placing of new free points. StartFreePoint pushes the placing mode, checks that the
 * figure has room, appends a "PNEW" step and offers a fresh point marked as a circle. A click
 * moves the point there and puts it down; arrow keys move the offer and Enter puts it down. Each
 * put-down point stays and the next one is offered at once. Escape takes back the unplaced point
 * and its step. PlacingPoint index 0 means nothing is on offer, and the click and key handlers
 * then do nothing.
 */
#include "construction/free_point.h"

#include "construction/catalogue.h"
#include "construction/construction.h"
#include "construction/figure_growth.h"
#include "construction/messages.h"
#include "construction/picking.h"
#include "figure/modes.h"
#include "platform/events.h"
#include "view/pick_marks.h"
#include "view/render.h"
#include "view/viewport.h"

namespace zm {

namespace {

constexpr std::int16_t kFirstKeyStep = 10;  // pixels


PointRec& Placing(App& app) { return app.fig.Points[app.construction.PlacingPoint.index]; }

// The point on offer, withdrawn, is put down where it stands and the next one is offered.
void PutDown(App& app) {
  // The constructed mark is used only for this drawing; the record goes back to the free mark
  // afterwards.
  Placing(app).kind = kMarkConstructed;
  DrawObject(app, app.construction.PlacingPoint, kBlack);
  Placing(app).kind = kMarkFree;
  // The mode is popped before StartFreePoint pushes it again, so the mode stack does not grow with
  // each placed point.
  PopMode(app);
  StartFreePoint(app);
}

// Undoes StartFreePoint in reverse: withdraws the offer, drops its step, invalidates the record,
// lowers the point count and clears PlacingPoint.
void Cancel(App& app) {
  Figure& fig = app.fig;
  Withdraw(app, app.construction.PlacingPoint);
  DropLastStep(fig);
  PointRec& p = Placing(app);
  p.independenceFlag = kFalse;
  p.check = kInvalid;
  p.kind = kMarkFree;
  --fig.ObjCount[kPoint];
  app.construction.PlacingPoint = ObjRef{};
  PopMode(app);
  Redraw(app);
}

}  // namespace

void StartFreePoint(App& app) {
  Figure& fig = app.fig;
  PushMode(app, kModePlacePoint);
  // When there is no room, PlacingPoint is cleared so later clicks and keys are ignored, and the
  // mode just pushed is popped.
  if (!HasRoom(fig, Growth{{0, 1, 0, 0}, 1})) {
    app.construction.PlacingPoint = ObjRef{};
    app.alerts.MessageBox(kFigureFullMessage);
    PopMode(app);
    return;
  }
  if (app.AxisSW != kFalse) axis(app);
  AppendStep(fig, "PNEW", {}, {});
  ResetSettings(fig);
  const ObjRef p = NewObject(fig, kPoint);
  ProcInputs(fig);
  PointRec& point = fig.Points[p.index];
  point.kind = kMarkCircle;
  point.independenceFlag = kTrue;
  point.check = kValid;
  point.colour = kBlack;
  app.construction.PlacingPoint = p;
  Offer(app, p);
}

void FreePointClick(App& app, double x, double y) {
  if (app.construction.PlacingPoint.index == 0) return;
  Withdraw(app, app.construction.PlacingPoint);
  PointRec& p = Placing(app);
  p.x = x;
  p.y = y;
  PutDown(app);
}

void FreePointKey(App& app, int key) {
  if (app.construction.PlacingPoint.index == 0) return;
  // The first arrow key sets a 10-pixel step. Then s = KeyStep * dp in world units; for example 10
  // * 0.05 gives 0.5. Up raises y.
  if (app.KeyStep == 0) app.KeyStep = kFirstKeyStep;
  const double s = app.KeyStep * app.dp;
  PointRec& p = Placing(app);
  switch (key) {
    case kKeyEnter:
      Withdraw(app, app.construction.PlacingPoint);
      PutDown(app);
      return;
    case kKeyEscape: Cancel(app); return;
    case kKeyLeft: case kKeyUp: case kKeyRight: case kKeyDown:
      Withdraw(app, app.construction.PlacingPoint);
      if (key == kKeyUp) p.y += s;
      if (key == kKeyDown) p.y -= s;
      if (key == kKeyRight) p.x += s;
      if (key == kKeyLeft) p.x -= s;
      Offer(app, app.construction.PlacingPoint);
      return;
    default: return;
  }
}

}  // namespace zm
