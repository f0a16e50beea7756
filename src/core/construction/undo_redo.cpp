#include "construction/undo_redo.h"

#include "construction/construction.h"
#include "construction/figure_growth.h"
#include "construction/free_point.h"
#include "view/render.h"

namespace zm {

void UndoLastStep(App& app) {
  Figure& fig = app.fig;
  const int n = fig.StepCount;
  if (n <= 0) return;
  fig.StepIn[n] = StepSlots{};
  StepSlots& out = fig.StepOut[n];
  // The objects go from the last slot backwards, so those of one kind leave from the top down.
  for (int i = kSlots; i >= 1; --i) {
    ObjRef& slot = out[static_cast<std::size_t>(i)];
    if (slot.index != 0) RemoveObject(fig, slot);
    slot = ObjRef{};
  }
  fig.StepCode[n].Assign("");
  --fig.StepCount;
  Redraw(app);
}

void RepeatLastProcedure(App& app) {
  Figure& fig = app.fig;
  if (fig.StepCount <= 0) return;
  const ProcCode code = fig.StepCode[fig.StepCount];
  if (code.Trimmed() == "PNEW") {
    if (ConstructionOpen(app)) CancelOpenConstruction(app);
    StartFreePoint(app);
    return;
  }
  StartConstruction(app, code.Trimmed());
  fig.StepCode[fig.StepCount] = code;
}

}  // namespace zm
