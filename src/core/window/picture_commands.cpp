#include "window/picture_commands.h"

#include "view/render.h"

namespace zm {

namespace {

Shell::DrawPicture FullRedraw(const App& app) {
  return [&app](Surface& surface) { RedrawOnto(app, surface); };
}

}  // namespace

void mnuSavePicture_Click(App& app) {
  const std::optional<std::string> path = app.shell.PictureSaveDialog();
  if (!path || path->find_first_not_of(' ') == std::string::npos) return;
  app.shell.ExportPicture(*path, app.surface.ClientSize(), FullRedraw(app));
}

void mnuCopyPicture_Click(App& app) { app.shell.CopyPicture(app.surface.ClientSize(), FullRedraw(app)); }

}  // namespace zm
