#include "construction/picking.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "construction/composite.h"
#include "construction/number_request.h"
#include "figure/modes.h"
#include "platform/events.h"
#include "figure/record_geometry.h"
#include "geometry/primitives.h"
#include "view/pick_marks.h"
#include "view/render.h"

namespace zm {

namespace {

// A click farther than this from every candidate offers none.
constexpr double kFarthestPick = 10000;



// Exclusion flags by position in PickList (which is the object index in a construction's
// picking); an excluded candidate is never offered.
using Flags = std::vector<bool>;

std::int16_t Index(int i) { return static_cast<std::int16_t>(i); }

void ExcludeChosen(const App& app, Flags& flags, std::int16_t kind) {
  const Figure& fig = app.fig;
  const StepSlots& in = fig.StepIn[fig.StepCount];
  for (int j = 1; j <= kSlots; ++j) {
    const ObjRef slot = in[static_cast<std::size_t>(j)];
    if (slot.kind == kind && slot.index >= 0 && slot.index < static_cast<int>(flags.size()))
      flags[static_cast<std::size_t>(slot.index)] = true;
  }
  if (app.pick.PickLineKind >= 0 && kind == kLine)
    for (int i = 1; i <= fig.ObjCount[kLine] && i < static_cast<int>(flags.size()); ++i)
      if (fig.Lines[i].kind != app.pick.PickLineKind) flags[static_cast<std::size_t>(i)] = true;
}

// The flags of a click or a key: in a construction's picking the objects chosen so far and the
// lines of the wrong kind; none while polygon vertices are picked or in the drag picking.
Flags ClickFlags(const App& app) {
  Flags flags(static_cast<std::size_t>(app.pick.PickCount) + 1, false);
  if (!PolygonBeingPicked(app.fig) && CurrentMode(app) == kModeSelectConstruct)
    ExcludeChosen(app, flags, app.pick.PickCurrent.kind);
  return flags;
}

bool Excluded(const Flags& flags, int pos) {
  return pos < 0 || pos >= static_cast<int>(flags.size()) || flags[static_cast<std::size_t>(pos)];
}

// The distance from a click to a candidate; nothing for a candidate that does not exist at
// present, which is never the nearest.
std::optional<double> DistanceTo(const Figure& fig, ObjRef ref, Vec2 click) {
  if (CheckOf(fig, ref) == kInvalid) return std::nullopt;
  switch (ref.kind) {
    case kPoint: return DistancePP(click, At(fig.Points[ref.index]));
    case kLine: return DistancePL(click, Geometry(fig.Lines[ref.index]));
    case kCircle: return DistancePC(click, Geometry(fig.Circles[ref.index]));
    default: return std::nullopt;
  }
}

// The position in PickList of the candidate nearest to (x, y); 0 when there is none. Ties go to
// the candidate that comes first.
int NearestCandidate(const App& app, double x, double y, const Flags& flags) {
  const Vec2 click{x, y};
  double best = kFarthestPick;
  int bestPos = 0;
  for (int i = 1; i <= app.pick.PickCount; ++i) {
    if (Excluded(flags, i)) continue;
    const std::optional<double> d = DistanceTo(app.fig, app.pick.PickList[static_cast<std::size_t>(i)], click);
    if (d && *d < best) {
      best = *d;
      bestPos = i;
    }
  }
  return bestPos;
}

// Fills PickList with every object of the kind, then offers the first one not excluded; with
// no candidate a construction's picking answers that it gives up.
PickAnswer OfferFirst(App& app, std::int16_t kind, const Flags& flags) {
  PickState& pick = app.pick;
  pick.PickCount = std::min<std::int16_t>(app.fig.ObjCount[static_cast<std::size_t>(kind)], kPickListEntries - 1);
  for (int i = 1; i <= pick.PickCount; ++i) pick.PickList[static_cast<std::size_t>(i)] = {kind, Index(i)};
  int first = 0;
  for (int i = 1; i <= pick.PickCount && first == 0; ++i)
    if (!Excluded(flags, i)) first = i;
  pick.PickCurrent = {kind, Index(first)};
  pick.PickPos = Index(first);
  ShowPickText(app, pick.PickCurrent);
  if (first != 0) {
    Offer(app, pick.PickCurrent);
    return std::nullopt;
  }
  ClearPickText(app);
  return ObjRef{kind, 0};
}

// The candidate on offer, chosen: no longer on offer, so that a full redraw before the next
// offer does not draw it.
ObjRef Choose(App& app) {
  ClearPickText(app);
  const ObjRef chosen = app.pick.PickCurrent;
  app.pick.PickCurrent.index = 0;
  return chosen;
}

void MoveOfferTo(App& app, int pos) {
  PickState& pick = app.pick;
  Withdraw(app, pick.PickCurrent);
  DrawPlain(app, pick.PickCurrent);
  pick.PickCurrent = pick.PickList[static_cast<std::size_t>(pos)];
  pick.PickPos = Index(pos);
  Offer(app, pick.PickCurrent);
  ShowPickText(app, pick.PickCurrent);
}

// The next position not excluded, stepping by `step` (+1 or -1) with wrap-around; the current
// position when every other one is excluded.
int StepPosition(const PickState& pick, const Flags& flags, int step) {
  int pos = pick.PickPos;
  for (int tries = 0; tries < pick.PickCount; ++tries) {
    pos = (pos - 1 + step + pick.PickCount) % pick.PickCount + 1;
    if (!Excluded(flags, pos)) return pos;
  }
  return pick.PickPos;
}

// While the number dialog waits for its answer the picking has nothing on offer: Escape gives
// the construction up, everything else waits for the dialog.
PickAnswer AnswerWhileWaiting(App& app, int key) {
  if (key != kKeyEscape) return std::nullopt;
  app.dialogs.selNum.visible = false;
  return ObjRef{kNumber, 0};
}

}  // namespace

PickAnswer StartPick(App& app, int slot) {
  const Figure& fig = app.fig;
  const std::int16_t kind = fig.StepIn[fig.StepCount][static_cast<std::size_t>(slot)].kind;
  if (kind % 100 == 0) {
    SelNumSet(app);
    return std::nullopt;
  }
  Flags flags(static_cast<std::size_t>(fig.ObjCount[static_cast<std::size_t>(kind)]) + 1, false);
  if (CurrentMode(app) == kModeSelectConstruct) ExcludeChosen(app, flags, kind);
  return OfferFirst(app, kind, flags);
}

PickAnswer StartVertexPick(App& app) {
  const Figure& fig = app.fig;
  Flags flags(static_cast<std::size_t>(fig.ObjCount[kPoint]) + 1, false);
  const ConstructionState& polygon = app.construction;
  for (int v = 1; v < polygon.VertexNo; ++v) {
    const int index = polygon.VertexList[static_cast<std::size_t>(v)];
    if (!Excluded(flags, index)) flags[static_cast<std::size_t>(index)] = true;
  }
  return OfferFirst(app, kPoint, flags);
}

void StartDragPick(App& app, std::int16_t kind) {
  PickState& pick = app.pick;
  pick.PickCount = 0;
  if (kind == kPoint)
    for (int i = 1; i <= app.fig.ObjCount[kPoint] && pick.PickCount < kPickListEntries - 1; ++i)
      if (app.fig.Points[i].independenceFlag == kTrue)
        pick.PickList[static_cast<std::size_t>(++pick.PickCount)] = {kPoint, Index(i)};
  pick.PickCurrent = {kind, pick.PickCount != 0 ? pick.PickList[1].index : std::int16_t{0}};
  pick.PickPos = pick.PickCount != 0 ? 1 : 0;
  ShowPickText(app, pick.PickCurrent);
  if (pick.PickCount != 0) Offer(app, pick.PickCurrent);
  else PopMode(app);
}

PickAnswer AnswerOfClick(App& app, double x, double y) {
  if (app.dialogs.selNum.visible) return std::nullopt;
  PickState& pick = app.pick;
  const int nearest = NearestCandidate(app, x, y, ClickFlags(app));
  if (nearest == 0) return std::nullopt;
  if (pick.PickList[static_cast<std::size_t>(nearest)].index == pick.PickCurrent.index) {
    Withdraw(app, pick.PickCurrent);
    return Choose(app);
  }
  MoveOfferTo(app, nearest);
  return std::nullopt;
}

PickAnswer AnswerOfKey(App& app, int key) {
  if (app.dialogs.selNum.visible) return AnswerWhileWaiting(app, key);
  PickState& pick = app.pick;
  const bool hasCandidates = pick.PickCount > 0 && pick.PickPos >= 1 && pick.PickPos <= pick.PickCount;
  switch (key) {
    case kKeyEnter:
      if (!hasCandidates) return std::nullopt;
      Withdraw(app, pick.PickCurrent);
      pick.PickCurrent = pick.PickList[static_cast<std::size_t>(pick.PickPos)];
      return Choose(app);
    case kKeyUp:
    case kKeyDown:
      if (hasCandidates) MoveOfferTo(app, StepPosition(pick, ClickFlags(app), key == kKeyUp ? -1 : 1));
      return std::nullopt;
    case kKeyEscape: {
      Withdraw(app, pick.PickCurrent);
      ClearPickText(app);
      pick.PickCurrent.index = 0;
      return pick.PickCurrent;
    }
    default: return std::nullopt;
  }
}

void ShowPickingBevel(App& app) {
  app.status.bevel[4] = CurrentMode(app) == kModeSelect ? PanelBevel::kRaised : PanelBevel::kNone;
}

void ClearPickList(App& app) {
  app.pick.PickList.fill(ObjRef{});
  app.pick.PickCount = 0;
}

void ShowPickText(App& app, ObjRef ref) {
  if (ref.kind >= kNumber && ref.kind <= kCircle) app.status.pickNamed = ref;
  else ClearPickText(app);
}

void ClearPickText(App& app) { app.status.pickNamed.reset(); }

}  // namespace zm
