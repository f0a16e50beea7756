#pragma once
// One run's state: the figure, the settings that live for the whole run, the mode stack, the
// drag state and the three platform interfaces. Created once by the shell's main and passed down.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "figure/event_alerts.h"
#include "figure/figure.h"
#include "figure/interaction.h"
#include "platform/file_system.h"
#include "platform/shell.h"
#include "platform/surface.h"

namespace zm {

inline constexpr double kDefaultDp = 0.05;
inline constexpr int kModeStackEntries = 101;
inline constexpr std::string_view kUntitled = "untitled";  // CurrentFile before any load or save

// Everything the run remembers; App adds the three platform interfaces.
struct RunState {
  Figure fig;
  std::string CurrentFile{kUntitled};  // path of the current figure file

  // Viewport (world units; the origin is at the centre of the client area).
  double dp = kDefaultDp;  // world units per pixel
  double MaxOfX = 0;       // half the visible width
  double MaxOfY = 0;       // half the visible height

  // Display settings.
  std::int16_t AxisSW = kFalse;      // grid and axes shown
  std::int16_t NotChrDisp = kFalse;  // point labels left out in the standard and drag modes
  std::int16_t LocusSW = kFalse;     // moves leave traces
  int penWidth = 1;                  // pixels, 1 ... 10
  int fontSize = 9;                  // points, 6 ... 100
  std::int16_t ValueDigits = 0;      // decimal places in the value list, 0 ... 20

  // Interaction modes: entry 0 is 2 (standard) and is never popped.
  std::array<std::int16_t, kModeStackEntries> ModeStack{2};
  std::int16_t ModeTop = 0;

  // Dragging.
  std::int16_t MovingPoint = 0;     // index into Points; 0 = none
  std::int16_t FirstMove = kFalse;  // the next step is the first of this deformation
  std::int16_t KeyStep = 0;         // arrow-key step in pixels; the first step makes it 10

  // Building and picking.
  PickState pick;
  ConstructionState construction;
  DialogState dialogs;
  MenuState menus;
  StatusState status;

  // The end of an event: how deep the handlers of the event are nested, and what the shell
  // shows (window/end_of_event.h).
  int eventDepth = 0;
  ShellShown shown;
  std::vector<PendingAlert> pendingAlerts;  // raised during the event, shown at its end
};

struct App : RunState {
  App(Shell& sh, Surface& surf, FileSystem& fs)
      : shell(sh), alerts(sh, *this), surface(surf), files(fs) {
    NewFigure(fig, kStandardCapacity);
  }
  // A copy of the run that draws on another surface: a picture for a file or the clipboard is
  // a full redraw of the copy, which leaves the run itself as it was; its alerts are the run's.
  App(const App& other, Surface& surf)
      : RunState(other), shell(other.shell), alerts(other.alerts), surface(surf), files(other.files) {}

  Shell& shell;
  // Message boxes and beeps: during an event they wait for its end (figure/event_alerts.h).
  EventAlerts alerts;
  Surface& surface;
  FileSystem& files;
};

}  // namespace zm
