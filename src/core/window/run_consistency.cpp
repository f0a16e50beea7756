#include "window/run_consistency.h"

#include "figure/modes.h"
#include "view/locus.h"

namespace zm {

namespace {

bool ExistingObject(const Figure& fig, ObjRef ref) {
  return ref.kind >= kNumber && ref.kind <= kCircle && ref.index >= 1 &&
         ref.index <= fig.ObjCount[ref.kind];
}

std::optional<std::string> ModeStackFault(const App& app) {
  if (app.ModeTop < 0 || app.ModeTop >= kModeStackEntries) return "mode top out of the stack";
  if (app.ModeStack[0] != kModeStandard) return "entry 0 of the mode stack is not the standard mode";
  for (int i = 0; i <= app.ModeTop; ++i) {
    const std::int16_t mode = app.ModeStack[static_cast<std::size_t>(i)];
    // Computing, loading and saving last for one event only.
    if (mode == kModeComputing || mode == kModeLoading || mode == kModeSaving)
      return "mode " + std::to_string(mode) + " left on the stack after an event";
  }
  return std::nullopt;
}

std::optional<std::string> StepListFault(const Figure& fig) {
  for (int k = kNumber; k <= kCircle; ++k)
    if (fig.ObjCount[k] < 0 || fig.ObjCount[k] > fig.capacity) return "object count out of the table";
  if (fig.StepCount < 0 || fig.StepCount > fig.StepCapacity()) return "step count out of the table";
  for (int n = 1; n <= fig.StepCount; ++n) {
    for (int s = 1; s <= kSlots; ++s) {
      const ObjRef out = fig.StepOut[n][s];
      if (out.index != 0 && !ExistingObject(fig, out))
        return "step " + std::to_string(n) + " outputs to a missing object";
    }
  }
  return std::nullopt;
}

// Whether the picking on top of the mode stack offers objects. A construction input that is a
// number is asked for by the number dialog in the picking's mode, with nothing on offer.
bool OffersObjects(const App& app, std::int16_t mode) {
  const bool picking = mode == kModeSelect || mode == kModeSelectMany || mode == kModeSelectConstruct;
  return picking && !app.dialogs.selNum.visible;
}

// The candidates are those of the picking that offers objects; each such picking fills the list
// afresh. Until then the list keeps the last picking's candidates, which may since have been
// removed (by an undo, a new figure or a load) and which nothing reads, so they are not looked at.
std::optional<std::string> PickingFault(const App& app) {
  const PickState& pick = app.pick;
  if (pick.PickCount < 0 || pick.PickCount >= kPickListEntries) return "pick count out of the list";
  if (pick.PickPos < 0 || pick.PickPos > pick.PickCount) return "pick position out of the list";
  const std::int16_t mode = CurrentMode(app);
  if (OffersObjects(app, mode)) {
    for (int i = 1; i <= pick.PickCount; ++i)
      if (!ExistingObject(app.fig, pick.PickList[static_cast<std::size_t>(i)]))
        return "a candidate names a missing object";
    if (pick.PickCurrent.index != 0 && !ExistingObject(app.fig, pick.PickCurrent))
      return "the candidate on offer is missing";
  }
  const ObjRef placing = app.construction.PlacingPoint;
  if (mode == kModePlacePoint && !placing.IsNull() && !ExistingObject(app.fig, placing))
    return "the point being placed is missing";
  return std::nullopt;
}

// The stored traces: each count within its limit and its table.
std::optional<std::string> TraceFault(const LocusTables& loci) {
  const std::size_t sizes[] = {0, loci.LocusPoints.size(), loci.LocusLines.size(), loci.LocusCircles.size()};
  for (std::int16_t kind : {kPoint, kLine, kCircle}) {
    const int count = loci.LocusCount[kind];
    if (count < 0 || count > kMaxLocusRecords || static_cast<std::size_t>(count) >= sizes[kind])
      return "trace count out of its table";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Inconsistency(const App& app) {
  if (auto fault = ModeStackFault(app)) return fault;
  if (auto fault = StepListFault(app.fig)) return fault;
  if (auto fault = PickingFault(app)) return fault;
  return TraceFault(app.fig.loci);
}

}  // namespace zm
