/*
 * Sets the current file and runs the figure file's reader ('R') or writer ('W') on it; a load then
 * recomputes all steps and retakes the snapshot.
 */
#include "window/file_commands.h"

#include "figure/recompute.h"
#include "view/snapshot.h"

namespace zm {

FileStatus LoadFigure(App& app, const std::string& path) {
  app.CurrentFile = path;
  const FileStatus status = FigureFile(app.fig, app.alerts, app.files, app.CurrentFile, 'R');
  RecomputeFromScratch(app.fig, app.alerts);
  TakeSnapshot(app.fig);
  return status;
}

FileStatus SaveFigure(App& app, const std::string& path) {
  app.CurrentFile = path;
  return FigureFile(app.fig, app.alerts, app.files, app.CurrentFile, 'W');
}

}  // namespace zm
