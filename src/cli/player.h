#pragma once
// The played window of `zomeda-cli play`: the run's state on a raster surface of the window's
// kind with the scripted shell, and the words of an event script, one line an event.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/scripted_shell.h"
#include "figure/app.h"
#include "qt/raster_surface.h"

namespace zm {

class Player {
 public:
  // What went wrong with a line; nothing when it was carried out.
  using Failure = std::optional<std::string>;

  // Starts the run as the window starts; lines printed by the script ("disabled: …", status)
  // go to `out`.
  Player(ScriptedShell& shell, RasterSurface& surface, FileSystem& files, std::ostream& out);

  // One line of a script: blank lines and lines starting with "#" do nothing.
  Failure Play(std::string_view line);

  App& Run() { return app_; }

 private:
  using Handler = Failure (Player::*)(std::string_view rest);
  struct Word {
    std::string_view name;
    Handler handler;
  };
  static const Word kWords[];

  Failure Resize(std::string_view rest);
  Failure Menu(std::string_view rest);
  Failure Down(std::string_view rest);
  Failure Move(std::string_view rest);
  Failure Mouse(std::string_view rest, void (*handler)(App&, int, int, double, double));
  Failure Key(std::string_view rest);
  Failure Panel(std::string_view rest);
  Failure NumList(std::string_view rest);
  Failure NumNew(std::string_view rest);
  Failure NumCancel(std::string_view rest);
  Failure NewFig(std::string_view rest);
  Failure Answer(std::string_view rest);
  Failure Report(std::string_view rest);
  Failure Status(std::string_view rest);

  Failure NumberDialogOpen() const;

  ScriptedShell& shell_;
  RasterSurface& surface_;
  App app_;
  std::ostream& out_;
};

}  // namespace zm
