// Random sessions: menu items, clicks, moves, keys, status-panel clicks and answers to the
// dialogs, input boxes and file dialogs, fed to the window's handlers. After every event the mode
// stack, the step list, the counts and the picking state are consistent; at the end the open
// activity is closed and the figure saves and reloads to the same report.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_run.h"
#include "window/commands.h"
#include "window/main_window.h"
#include "window/menu_tree.h"
#include "window/new_constchk.h"
#include "window/sel_num.h"

namespace {

constexpr int kMaxEvents = 60;
constexpr std::array<int, 7> kKeys = {zm::kKeyEnter, zm::kKeyEscape, zm::kKeyLeft, zm::kKeyUp,
                                      zm::kKeyRight, zm::kKeyDown, 32};
constexpr std::array<const char*, 2> kPaths = {"/figure.txt", "/other.txt"};

// The items a click can reach; menus and submenus open nothing by themselves.
std::vector<std::string_view> ClickableItems() {
  std::vector<std::string_view> items;
  for (const zm::MenuItem& item : zm::MenuTree())
    if (item.command != zm::MenuCommand::kNone) items.push_back(item.control);
  return items;
}

// Mostly a place on or near an existing point, so that picking finds candidates; else anywhere
// in the visible area and a little beyond.
zm::Vec2 Place(FuzzedDataProvider& in, const zm::App& app) {
  const int points = app.fig.ObjCount[zm::kPoint];
  if (points > 0 && in.ConsumeBool()) {
    const zm::PointRec& p = app.fig.Points[in.ConsumeIntegralInRange(1, points)];
    const double jitter = in.ConsumeIntegralInRange(-2, 2) * 0.1;
    return {p.x + jitter, p.y - jitter};
  }
  return {in.ConsumeIntegralInRange(-200, 200) * 0.1, in.ConsumeIntegralInRange(-150, 150) * 0.1};
}

std::optional<std::string> Answer(FuzzedDataProvider& in) {
  if (in.ConsumeIntegralInRange(0, 4) == 0) return std::nullopt;
  return in.ConsumeRandomLengthString(16);
}

void NumberDialog(FuzzedDataProvider& in, zm::App& app) {
  if (!app.dialogs.selNum.visible) return;
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
      zm::Command1_Click(app);
      zm::Cmd_OK_Click(app, in.ConsumeIntegralInRange(-1, 8));
      break;
    case 1:
      zm::NewNum_Click(app);
      zm::Text1_Change(app, in.ConsumeRandomLengthString(12));
      zm::NewNumOK_Click(app);
      break;
    default:
      zm::Cmd_Cancel_Click(app);
  }
}

void NewFigureDialog(FuzzedDataProvider& in, zm::App& app) {
  if (!app.dialogs.newConstchkVisible) return;
  constexpr std::array<void (*)(zm::App&), 3> kButtons = {zm::CommandYes_Click, zm::CommandSave_Click,
                                                         zm::CommandCancel_Click};
  kButtons[in.ConsumeIntegralInRange<std::size_t>(0, kButtons.size() - 1)](app);
}

void PlayOne(FuzzedDataProvider& in, zm::fuzz::Run& run, const std::vector<std::string_view>& items) {
  zm::App& app = run.app;
  switch (in.ConsumeIntegralInRange(0, 8)) {
    case 0: zm::MenuClick(app, items[in.ConsumeIntegralInRange<std::size_t>(0, items.size() - 1)]); break;
    case 1: case 2: {
      const zm::Vec2 at = Place(in, app);
      zm::Form_MouseDown(app, in.ConsumeIntegralInRange(0, 8) == 0 ? zm::kButtonRight : zm::kButtonLeft, 0,
                         at.x, at.y);
      break;
    }
    case 3: {
      const zm::Vec2 at = Place(in, app);
      zm::Form_MouseMove(app, zm::kButtonLeft, 0, at.x, at.y);
      break;
    }
    case 4: zm::Form_KeyDown(app, kKeys[in.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)], 0); break;
    case 5: zm::ZMStatus1_PanelClick(app, in.ConsumeIntegralInRange(1, 4)); break;
    case 6: NumberDialog(in, app); break;
    case 7: NewFigureDialog(in, app); break;
    default:
      if (in.ConsumeBool()) {
        run.shell.QueueInput(Answer(in));
      } else {
        run.shell.QueueFile(in.ConsumeBool() ? std::optional<std::string>(kPaths[in.ConsumeBool()])
                                             : std::nullopt);
      }
  }
}

// Answers the open dialogs with cancel and ends the open activity, as a save command would.
void CloseEverything(zm::App& app) {
  if (app.dialogs.selNum.visible) zm::Cmd_Cancel_Click(app);
  if (app.dialogs.newConstchkVisible) zm::CommandCancel_Click(app);
  zm::EndOpenActivity(app);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string_view> items = ClickableItems();
  FuzzedDataProvider in(data, size);
  zm::fuzz::Run run;
  for (int event = 0; event < kMaxEvents && in.remaining_bytes() > 0 && !run.shell.QuitRequested(); ++event) {
    PlayOne(in, run, items);
    zm::fuzz::CheckConsistent(run.app);
  }
  CloseEverything(run.app);
  zm::fuzz::CheckConsistent(run.app);
  zm::fuzz::CheckRoundTrip(run.app, zm::fuzz::Values::kMade);
  return 0;
}
