#include "window/picture_commands.h"

#include "figure/modes.h"
#include "text/file_bytes.h"
#include "view/render.h"
#include "window/end_of_event.h"

namespace zm {

namespace {

constexpr std::string_view kPictureNameMessage =
    "画像は .png か .svg で終わる名前で保存してください。";
constexpr std::string_view kPictureNotMade = "画像を作れませんでした。";

Shell::DrawPicture FullRedraw(const App& app) {
  return [&app](Surface& surface) { RedrawOnto(app, surface); };
}

constexpr std::string_view kDefaultExtension = ".png";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the text ends in the tail, in upper or lower case alike.
bool EndsWithAnyCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  const std::string_view end = text.substr(text.size() - tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (Lower(end[i]) != tail[i]) return false;
  return true;
}

// Whether the file name (after the folders) has an extension: a dot after its first character.
bool HasExtension(std::string_view path) {
  const std::string_view name = FileNamePart(path);
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot > 0;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(std::string_view path) {
  if (EndsWithAnyCase(path, ".png")) return PictureFormat::kPng;
  if (EndsWithAnyCase(path, ".svg")) return PictureFormat::kSvg;
  return std::nullopt;
}

std::string PicturePath(std::string_view answer) {
  std::string path(answer);
  if (!HasExtension(path)) path += kDefaultExtension;
  return path;
}

// The picture replaces its file as a saved figure does, so a failure leaves the previous one.
void mnuSavePicture_Click(App& app) {
  SendView(app);
  const std::optional<std::string> answer = app.shell.PictureSaveDialog();
  if (!answer || answer->find_first_not_of(' ') == std::string::npos) return;
  const std::string path = PicturePath(*answer);
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format) {
    app.alerts.MessageBox(kPictureNameMessage);
    return;
  }
  const std::string bytes = app.shell.EncodePicture(*format, app.surface.ClientSize(), FullRedraw(app));
  if (bytes.empty()) {
    app.alerts.MessageBox(std::string(kPictureWriteFailed) + std::string(kPictureNotMade));
    return;
  }
  const ReplaceResult result = app.files.ReplaceWhole(path, bytes);
  if (result == ReplaceResult::kDone) return;
  app.alerts.Beep();
  app.alerts.MessageBox(std::string(kPictureWriteFailed) + WriteFailureText(result));
}

void mnuCopyPicture_Click(App& app) {
  SendView(app);
  app.shell.CopyPicture(app.surface.ClientSize(), FullRedraw(app));
}

}  // namespace zm
