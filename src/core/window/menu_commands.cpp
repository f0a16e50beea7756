/*
 * Dispatches menu clicks. A click is accepted only when the item and each ancestor in the menu
 * tree are enabled and TopMenuEnabled holds for each. Any open construction, placement or
 * deformation is then ended unless the command only touches the view, settings or what is shown,
 * and the item's command runs. The whole click is one event, so MenuClick can be called from
 * another handler, as the status panel does, and the shell is still updated once.
 */
#include "window/main_window.h"

#include "construction/construction.h"
#include "construction/free_point.h"
#include "construction/undo_redo.h"
#include "figure/locus_tables.h"
#include "figure/menu_enabled.h"
#include "figure/modes.h"
#include "text/report.h"
#include "view/render.h"
#include "view/viewport.h"
#include "window/about.h"
#include "window/commands.h"
#include "window/end_of_event.h"
#include "window/menu_marks.h"
#include "window/menu_tree.h"
#include "window/options.h"
#include "window/picture_commands.h"

namespace zm {

namespace {

const MenuItem* ParentOf(const MenuItem& item) {
  // An empty parent name marks a top-level item and ends the walk up the tree.
  return item.parent.empty() ? nullptr : FindMenuItem(item.parent);
}

// Commands that only change the view, the settings or what is shown run while a construction
// or a placement is open; every other command ends it first.
bool LeavesFigureAlone(MenuCommand command) {
  switch (command) {
    case MenuCommand::kNone:
    case MenuCommand::kNothing:
    case MenuCommand::kExit:
    case MenuCommand::kZoomDefault:
    case MenuCommand::kZoomIn:
    case MenuCommand::kZoomOut:
    case MenuCommand::kLocusOn:
    case MenuCommand::kLocusOff:
    case MenuCommand::kLocusReset:
    case MenuCommand::kChrDisp:
    case MenuCommand::kAxis:
    case MenuCommand::kWidth:
    case MenuCommand::kFont:
    case MenuCommand::kKeta:
    case MenuCommand::kReport:
    case MenuCommand::kVersion:
    case MenuCommand::kSavePicture:
    case MenuCommand::kCopyPicture:
      return true;
    default:
      return false;
  }
}

// A construction item starts its procedure, then gives the new line its kind or the first
// input its line kind where the item says so.
void Construct(App& app, const MenuItem& item) {
  StartConstruction(app, item.code);
  // A negative value in the item means it sets no kind, leaving the figure's entry as it was.
  if (item.newKind1 >= 0) app.fig.NewKind[1] = item.newKind1;
  if (item.needLineKind1 >= 0) app.fig.NeedLineKind[1] = item.needLineKind1;
}

void SetLocus(App& app, std::int16_t on) { app.LocusSW = on; }

void ResetLocus(App& app) {
  // Emptying the traces does not remove them from the surface; the full redraw does.
  ResetTraces(app.fig.loci);
  Redraw(app);
}

void Run(App& app, const MenuItem& item) {
  switch (item.command) {
    case MenuCommand::kNone:
    case MenuCommand::kNothing: break;
    case MenuCommand::kConstruct: Construct(app, item); break;
    case MenuCommand::kFreePoint: StartFreePoint(app); break;
    case MenuCommand::kNew: mnuNew_Click(app); break;
    case MenuCommand::kLoad: mnuLoad_Click(app); break;
    case MenuCommand::kSave: mnuSave_Click(app); break;
    case MenuCommand::kExit: app.shell.Quit(); break;
    case MenuCommand::kDeform1Pt: mnuDeform1Pt_Click(app); break;
    case MenuCommand::kRedo: RepeatLastProcedure(app); break;
    case MenuCommand::kUndo: UndoLastStep(app); break;
    case MenuCommand::kZoomDefault: ZoomDefault(app); break;
    case MenuCommand::kZoomIn: ZoomIn(app); break;
    case MenuCommand::kZoomOut: ZoomOut(app); break;
    case MenuCommand::kLocusOn: SetLocus(app, kTrue); break;
    case MenuCommand::kLocusOff: SetLocus(app, kFalse); break;
    case MenuCommand::kLocusReset: ResetLocus(app); break;
    case MenuCommand::kChrDisp: mnuOchrDisp_Click(app); break;
    case MenuCommand::kAxis: mnuOAxis_Click(app); break;
    case MenuCommand::kWidth: mnuWidth_Click(app); break;
    case MenuCommand::kFont: mnuFont_Click(app); break;
    case MenuCommand::kKeta: mnuKeta_Click(app); break;
    case MenuCommand::kReport:
      // The view is sent first so the window behind the report shows the current state.
      SendView(app);
      app.shell.ShowReport(ReportText(app.fig, app.CurrentFile));
      break;
    case MenuCommand::kBench: mnuBench_Click(app); break;
    case MenuCommand::kVersion: mnuVersion_Click(app); break;
    case MenuCommand::kSavePicture: mnuSavePicture_Click(app); break;
    case MenuCommand::kCopyPicture: mnuCopyPicture_Click(app); break;
  }
}

}  // namespace

bool MenuItemEnabled(const App& app, std::string_view control) {
  const MenuItem* item = FindMenuItem(control);
  if (item == nullptr) return false;
  // Walks from the item up to its top-level ancestor; one disabled link disables the click.
  for (; item != nullptr; item = ParentOf(*item))
    if (!item->enabled || !TopMenuEnabled(app, item->control)) return false;
  return true;
}

bool MenuClick(App& app, std::string_view control) {
  const EventScope event(app);
  if (!MenuItemEnabled(app, control)) return false;
  // MenuItemEnabled already found the item, so this lookup is not null.
  const MenuItem& item = *FindMenuItem(control);
  // The activity is ended before the command, so a new construction never starts on top of a
  // half-picked one.
  if (!LeavesFigureAlone(item.command)) EndOpenActivity(app);
  Run(app, item);
  return true;
}

}  // namespace zm
