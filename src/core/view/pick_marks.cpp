#include "view/pick_marks.h"

#include "figure/modes.h"
#include "view/render.h"

namespace zm {

namespace {

constexpr std::int16_t kUnchanged = -1;

bool Drawable(std::int16_t kind) { return kind >= kPoint && kind <= kCircle; }

// The inputs of the step being entered that are chosen already.
void DrawChosenInputs(App& app) {
  const StepSlots& in = app.fig.StepIn[app.fig.StepCount];
  for (int i = 1; i <= kSlots; ++i) {
    const ObjRef slot = in[static_cast<std::size_t>(i)];
    if (Drawable(slot.kind) && slot.index != 0) MarkChosen(app, slot);
  }
}

// The candidate on offer, unless the number dialog is the input asked for now.
void DrawOffered(App& app) {
  const ObjRef offered = app.pick.PickCurrent;
  if (app.dialogs.selNum.visible || !Drawable(offered.kind) || offered.index == 0) return;
  Offer(app, offered);
}

}  // namespace

void DrawAs(App& app, ObjRef ref, std::int16_t mark, std::int16_t colour) {
  const Figure& fig = app.fig;
  const auto recolour = [&](auto copy) {
    if (colour >= 0) copy.colour = colour;
    return copy;
  };
  switch (ref.kind) {
    case kPoint: {
      PointRec p = recolour(fig.Points[ref.index]);
      if (mark >= 0) p.kind = mark;
      DrawPoint(app, p);
      return;
    }
    case kLine: DrawLine(app, recolour(fig.Lines[ref.index])); return;
    case kCircle: DrawCircle(app, recolour(fig.Circles[ref.index])); return;
    default: return;  // numbers have no picture
  }
}

namespace {

// A candidate's or a chosen input's look: a cross in the colour, and its label.
void DrawMarked(App& app, ObjRef ref, std::int16_t colour) {
  DrawAs(app, ref, kMarkConstructed, colour);
  DrawLabel(app, ref, colour, false);
}

// The free point being placed is offered as a circle in the colour, anything else is marked.
void DrawOffer(App& app, ObjRef ref, std::int16_t placingColour, std::int16_t colour) {
  if (CurrentMode(app) == kModePlacePoint) DrawAs(app, ref, kMarkCircle, placingColour);
  else DrawMarked(app, ref, colour);
}

}  // namespace

void Offer(App& app, ObjRef ref) { DrawOffer(app, ref, kBlack, kColourOffered); }

void Withdraw(App& app, ObjRef ref) { DrawOffer(app, ref, kBackground, kBackground); }

void MarkChosen(App& app, ObjRef ref) { DrawMarked(app, ref, kColourChosen); }

void DrawPlain(App& app, ObjRef ref) { DrawAs(app, ref, kUnchanged, kUnchanged); }

void OfferAll(App& app, std::int16_t colour) {
  for (int i = 1; i <= app.pick.PickCount; ++i)
    DrawAs(app, app.pick.PickList[static_cast<std::size_t>(i)], kMarkCircle, colour);
}

void DrawPickMarks(App& app) {
  switch (CurrentMode(app)) {
    case kModeSelect:
      DrawOffered(app);
      OfferAll(app, kDragOfferColour);
      return;
    case kModeSelectConstruct:
      DrawChosenInputs(app);
      DrawOffered(app);
      return;
    case kModePlacePoint:
      if (app.construction.PlacingPoint.index != 0) Offer(app, app.construction.PlacingPoint);
      return;
    default: return;
  }
}

}  // namespace zm
