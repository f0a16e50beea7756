#include "window/picture_commands.h"

#include "text/file_bytes.h"
#include "view/render.h"

namespace zm {

namespace {

constexpr std::string_view kPictureNameMessage =
    "画像は .png か .svg で終わる名前で保存してください。";
constexpr std::string_view kPictureNotMade = "画像を作れませんでした。";

Shell::DrawPicture FullRedraw(const App& app) {
  return [&app](Surface& surface) { RedrawOnto(app, surface); };
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(std::string_view path) {
  if (EndsWith(path, ".png")) return PictureFormat::kPng;
  if (EndsWith(path, ".svg")) return PictureFormat::kSvg;
  return std::nullopt;
}

// The picture replaces its file as a saved figure does, so a failure leaves the previous one.
void mnuSavePicture_Click(App& app) {
  const std::optional<std::string> path = app.shell.PictureSaveDialog();
  if (!path || path->find_first_not_of(' ') == std::string::npos) return;
  const std::optional<PictureFormat> format = PictureFormatOf(*path);
  if (!format) {
    app.shell.MessageBox(kPictureNameMessage);
    return;
  }
  const std::string bytes = app.shell.EncodePicture(*format, app.surface.ClientSize(), FullRedraw(app));
  if (bytes.empty()) {
    app.shell.MessageBox(std::string(kPictureWriteFailed) + std::string(kPictureNotMade));
    return;
  }
  const ReplaceResult result = app.files.ReplaceWhole(*path, bytes);
  if (result == ReplaceResult::kDone) return;
  app.shell.Beep();
  app.shell.MessageBox(std::string(kPictureWriteFailed) + WriteFailureText(result));
}

void mnuCopyPicture_Click(App& app) { app.shell.CopyPicture(app.surface.ClientSize(), FullRedraw(app)); }

}  // namespace zm
