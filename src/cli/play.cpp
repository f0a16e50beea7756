/*
 * Plays an event script line by line on a Player with an aliased raster surface of the default
 * client area. Transcript lines, and each refused line's number and reason, go to `out`. Playing
 * stops at the end of the script or once the shell records a quit. With `png`, the final surface
 * image is encoded and replaces that file; an empty encoding or a failed replace ends with exit
 * status 1.
 */
#include "cli/play.h"

#include <fstream>

#include "cli/cli.h"
#include "cli/player.h"
#include "qt/gui_session.h"
#include "qt/picture_file.h"

namespace zm {

int PlayScript(const std::string& script, const std::optional<std::string>& png, FileSystem& files,
               std::ostream& out, std::ostream& err) {
  std::ifstream in(script, std::ios::binary);
  if (!in) {
    err << "zomeda-cli: " << script << ": cannot read the script\n";
    return kExitUnusable;
  }
  GuiSession gui;
  ScriptedShell shell(&out);
  shell.SetPictureEncoder(EncodedPicture);
  RasterSurface surface(kDefaultClientArea, Smoothing::kAliased);
  Player player(shell, surface, files, out);

  std::string line;
  // Line numbers count every line read, blanks and comments included, so error numbers match the
  // script's own lines.
  for (int number = 1; !shell.QuitRequested() && std::getline(in, line); ++number) {
    // Drops a trailing CR so scripts with CR LF line ends play the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const Player::Failure failure = player.Play(line))
      out << "error: " << number << ": " << *failure << '\n';
  }

  if (png) {
    const QByteArray bytes = PngBytes(surface.Image());
    if (bytes.isEmpty() || files.ReplaceWhole(*png, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) !=
                        ReplaceResult::kDone) {
      err << "zomeda-cli: " << *png << ": cannot write the picture\n";
      return kExitUnusable;
    }
  }
  return kExitDone;
}

}  // namespace zm
