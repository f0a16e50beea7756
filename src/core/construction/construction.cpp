/*
 * Drives one construction from its code to a finished step. StartConstruction appends the step,
 * fills it from the catalogue, checks objects and room, pushes the construct and select modes, and
 * asks for the first input. Each answer goes through ObjectChosen, which fills the first empty
 * input slot and then asks for the next one, hands a composite to ExpandComposite, or completes
 * the step. Completing creates the outputs, pops the modes, applies the new kinds, rebuilds the
 * labels and redraws; giving up drops the step instead. All of this works on the last step of
 * app.fig, the NewKind and NeedLineKind arrays, and the mode stack.
 */
#include "construction/construction.h"

#include <array>
#include <string>

#include "construction/catalogue.h"
#include "construction/composite.h"
#include "construction/figure_growth.h"
#include "construction/messages.h"
#include "construction/number_request.h"
#include "construction/picking.h"
#include "figure/modes.h"
#include "text/fields.h"
#include "text/labels.h"
#include "view/render.h"

namespace zm {

namespace {

// The step being entered is always at index StepCount.
StepSlots& InputsOfLast(Figure& fig) { return fig.StepIn[fig.StepCount]; }

// Step 4 of a completed construction: the output objects at the next indices of their kinds.
void CreateOutputs(Figure& fig) {
  StepSlots& out = fig.StepOut[fig.StepCount];
  for (int i = 1; i <= kSlots; ++i) {
    ObjRef& slot = out[static_cast<std::size_t>(i)];
    // Only points, lines, circles and slots asking for a number get a new object; every other slot
    // is skipped.
    if (slot.kind == kNeedsNumber) slot.kind = kNumber;
    else if (slot.kind < kPoint || slot.kind > kCircle) continue;
    // The whole slot is replaced, so its index becomes the new count of that kind.
    slot = NewObject(fig, slot.kind);
  }
}

void CompleteStep(App& app) {
  CreateOutputs(app.fig);
  PopConstructionModes(app);
  ApplyNewKinds(app.fig);
  RebuildLabels(app.fig);
  Redraw(app);
}

void GiveUp(App& app) {
  DropLastStep(app.fig);
  PopConstructionModes(app);
  ApplyNewKinds(app.fig);
  Redraw(app);
}

}  // namespace

void StartConstruction(App& app, std::string_view code) {
  Figure& fig = app.fig;
  // Cancelling first keeps at most one construction on the mode stack.
  if (ConstructionOpen(app)) CancelOpenConstruction(app);
  PushMode(app, kModeConstruct);
  // This check comes after the push, so PopMode undoes it.
  if (fig.StepCount >= fig.StepCapacity()) {
    app.shell.MessageBox(kFigureFullMessage);
    PopMode(app);
    return;
  }
  AppendStep(fig, UpperKey(code), {}, {});
  // ResetSettings must come before ProcInputs, which writes only the settings its row has.
  ResetSettings(fig);
  ProcInputs(fig);
  // -1 accepts any line kind.
  app.pick.PickLineKind = -1;
  const bool enough = EnoughObjects(fig);
  if (!enough || !HasRoom(fig, OutputsOf(fig, fig.StepCount))) {
    fig.StepCode[fig.StepCount].Assign("0");
    DropLastStep(fig);
    // With enough objects the refusal can only come from room, so the figure-full message is
    // chosen.
    app.shell.MessageBox(enough ? std::string(kFigureFullMessage) : NotEnoughObjectsMessage(code));
    PopMode(app);
    return;
  }
  PushMode(app, kModeSelectConstruct);
  AskFirstInput(app);
}

void ResetSettings(Figure& fig) {
  for (int i = 1; i <= kSlots; ++i) {
    fig.NewKind[i] = -1;
    fig.NeedLineKind[i] = -1;
  }
}

bool EnoughObjects(const Figure& fig) {
  std::array<int, 4> need{};
  std::array<int, 3> needLine{};
  const StepSlots& in = fig.StepIn[fig.StepCount];
  for (int i = 1; i <= kSlots; ++i) {
    const int kind = in[static_cast<std::size_t>(i)].kind % 100;
    // For example, "PC1" inputs {L, L} need two lines in the figure.
    if (kind >= kPoint && kind <= kCircle) ++need[static_cast<std::size_t>(kind)];
    const int lineKind = fig.NeedLineKind[i];
    // A NeedLineKind of -1, or one outside 0 to 2, is counted nowhere.
    if (lineKind >= 0 && lineKind < static_cast<int>(needLine.size()))
      ++needLine[static_cast<std::size_t>(lineKind)];
  }
  for (std::int16_t k = kPoint; k <= kCircle; ++k)
    if (fig.ObjCount[static_cast<std::size_t>(k)] < need[static_cast<std::size_t>(k)]) return false;
  std::array<int, 3> haveLine{};
  // Existing lines are counted by kind, so "L4" is refused when the figure has no segment, however
  // many lines it has.
  for (int i = 1; i <= fig.ObjCount[kLine]; ++i) {
    const int kind = fig.Lines[i].kind;
    if (kind >= 0 && kind < static_cast<int>(haveLine.size())) ++haveLine[static_cast<std::size_t>(kind)];
  }
  for (std::size_t t = 0; t < needLine.size(); ++t)
    if (haveLine[t] < needLine[t]) return false;
  return true;
}

void AskFirstInput(App& app) {
  const ObjRef first = InputsOfLast(app.fig)[1];
  if (first.kind == kNeedsNumber) {
    SelNumSet(app);
  } else if (first.kind >= kPoint && first.kind <= kCircle) {
    // A first input already filled asks for nothing here.
    if (first.index != 0) return;
    app.pick.PickLineKind = app.fig.NeedLineKind[1];
    StartPick(app, 1);
  } else {
    // A procedure without inputs (only a repeat can start one) cannot be entered by the user.
    GiveUp(app);
  }
}

void ObjectChosen(App& app, ObjRef ref) {
  Figure& fig = app.fig;
  if (ref.index == 0) {
    GiveUp(app);
    return;
  }
  MarkChosen(app, ref);
  StepSlots& in = InputsOfLast(fig);
  for (int i = 1; i <= kSlots; ++i) {
    ObjRef& slot = in[static_cast<std::size_t>(i)];
    // Fills the first slot that has a kind but no index yet.
    if (slot.kind == 0 || slot.index != 0) continue;
    slot.index = ref.index;
    if (slot.kind == kNeedsNumber) slot.kind = kNumber;
    break;
  }
  for (int i = 1; i <= kSlots; ++i) {
    const ObjRef slot = in[static_cast<std::size_t>(i)];
    // The end mark is reached only after every input before it is filled, so the composite
    // expands.
    if (slot.kind == kInputsEnd) {
      ExpandComposite(app);
      return;
    }
    if (slot.kind == 0 || slot.index != 0) continue;
    app.pick.PickLineKind = fig.NeedLineKind[i];
    StartPick(app, i);
    return;
  }
  // No empty slot and no end mark remain, so all inputs are given.
  CompleteStep(app);
}

void ApplyNewKinds(Figure& fig) {
  if (fig.StepCount < 1) return;  // the only step was given up or cancelled: nothing to mark
  const StepSlots& out = fig.StepOut[fig.StepCount];
  for (int i = 1; i <= kSlots; ++i) {
    const std::int16_t kind = fig.NewKind[i];
    const ObjRef slot = out[static_cast<std::size_t>(i)];
    // A negative kind means none is set, and empty outputs are skipped; only points and lines take
    // a kind.
    if (kind < 0 || slot.index == 0) continue;
    if (slot.kind == kPoint) fig.Points[slot.index].kind = kind;
    if (slot.kind == kLine) fig.Lines[slot.index].kind = kind;
  }
}

void PopConstructionModes(App& app) {
  // The select mode sits above the construct mode, so it must be popped first.
  if (CurrentMode(app) == kModeSelectConstruct) PopMode(app);
  if (CurrentMode(app) == kModeConstruct) PopMode(app);
}

bool ConstructionOpen(const App& app) {
  for (int i = 1; i <= app.ModeTop; ++i)
    if (app.ModeStack[static_cast<std::size_t>(i)] == kModeConstruct) return true;
  return false;
}

void CancelOpenConstruction(App& app) {
  if (!ConstructionOpen(app)) return;
  if (app.dialogs.selNum.visible) {
    app.dialogs.selNum.visible = false;
    app.shell.HideDialog(Dialog::kSelNum);
  }
  ClearPickText(app);
  // Abandoning removes the polygon's sides and placeholders as well, and pops the modes itself.
  if (PolygonBeingPicked(app.fig)) {
    AbandonPolygon(app);
    return;
  }
  // Modes pushed above the construction (none in normal use) go first.
  while (app.ModeTop > 0 && CurrentMode(app) != kModeConstruct && CurrentMode(app) != kModeSelectConstruct)
    PopMode(app);
  GiveUp(app);
}

}  // namespace zm
