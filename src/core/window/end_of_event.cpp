/*
 * Keeps in app.shown a copy of what the shell was last sent, and sends only the caption, panel
 * texts, bevels, menu marks and dialog states that differ from it. EventScope counts nested
 * handlers in eventDepth; only the outermost destructor runs SendView, then the consistency check
 * in debug builds. Until shown.sent is set, every item is sent regardless. Status texts use fixed
 * buffers, so drag steps allocate nothing for them.
 */
#include "window/end_of_event.h"

#include <cassert>

#include "figure/modes.h"
#include "figure/short_text.h"
#include "figure/version.h"
#include "window/menu_marks.h"
#include "window/menu_tree.h"
#include "window/run_consistency.h"

namespace zm {

namespace {

// Status panel 4 names the candidate by these words and its name ("点A").
constexpr std::array<std::string_view, 4> kKindWords = {"変数", "点", "直線", "円"};

// The texts of the status, built without the heap: every drag step ends an event.
using StatusText = ShortText<512>;  // a file name has at most 255 bytes

void Caption(const App& app, StatusText& text) {
  text.Append("[");
  text.Append(FileNamePart(app.CurrentFile));
  text.Append("] ");
  text.Append(kProgramTitle);
  text.Append(" ");
  text.Append(kProgramVersion);
}

void Panel(App& app, int panel, StatusText& text) {
  switch (panel) {
    case 1: text.Append(ModeName(app.alerts, CurrentMode(app))); return;
    case 2: text.Append(FileNamePart(app.CurrentFile)); return;
    case 3: text.Append(app.LocusSW != kFalse ? "軌" : "×軌"); return;
    default: {
      const std::optional<ObjRef> named = app.status.pickNamed;
      if (!named) return;
      // The candidate's kind indexes the four kind words directly, so it must lie in 0 ... 3.
      text.Append(kKindWords[static_cast<std::size_t>(named->kind)]);
      text.Append(NameOf(app.fig, *named));
      return;
    }
  }
}

// Replaces what was shown by the text; true when it changed (or nothing was sent yet).
bool Changed(const App& app, std::string& shown, std::string_view now) {
  // Before the first send the comparison is skipped, so even an empty text reaches the shell.
  if (app.shown.sent && shown == now) return false;
  shown.assign(now);
  return true;
}

void SendStatus(App& app) {
  ShellShown& shown = app.shown;
  StatusText caption;
  Caption(app, caption);
  if (Changed(app, shown.caption, caption.View())) app.shell.SetCaption(caption.View());
  for (int panel = 1; panel <= kStatusPanels; ++panel) {
    StatusText text;
    Panel(app, panel, text);
    const auto p = static_cast<std::size_t>(panel);
    if (Changed(app, shown.panels[p], text.View())) app.shell.SetStatusPanel(panel, text.View());
    if (!shown.sent || shown.bevel[p] != app.status.bevel[p]) {
      shown.bevel[p] = app.status.bevel[p];
      app.shell.SetPanelBevel(panel, shown.bevel[p]);
    }
  }
}

void SendMenus(App& app) {
  const std::span<const MenuItem> tree = MenuTree();
  std::vector<MenuMark>& shown = app.shown.menus;
  shown.resize(tree.size());
  for (std::size_t row = 0; row < tree.size(); ++row) {
    const MenuMark mark = MarkOf(app, tree[row]);
    // Before the first send every mark is sent, which gives the menus their initial states at
    // start-up.
    const bool all = !app.shown.sent;
    if (all || mark.enabled != shown[row].enabled) app.shell.SetMenuEnabled(tree[row].control, mark.enabled);
    if (all || mark.checked != shown[row].checked) app.shell.SetMenuChecked(tree[row].control, mark.checked);
    shown[row] = mark;
  }
}

void SendDialog(App& app, Dialog dialog, bool visible, bool contentsChanged) {
  bool& shown = app.shown.dialogs[static_cast<std::size_t>(dialog)];
  // An open dialog is shown again only when its contents changed, as the number selection can.
  if (visible && (!shown || contentsChanged)) app.shell.ShowDialog(dialog);
  if (!visible && shown) app.shell.HideDialog(dialog);
  shown = visible;
}

void SendDialogs(App& app) {
  const DialogState& dialogs = app.dialogs;
  // The number selection is compared whole and copied into shown at once, so the next event sees
  // it unchanged.
  const bool numbersChanged = !(app.shown.selNum == dialogs.selNum);
  if (numbersChanged) app.shown.selNum = dialogs.selNum;
  SendDialog(app, Dialog::kSelNum, dialogs.selNum.visible, numbersChanged);
  SendDialog(app, Dialog::kNewConstchk, dialogs.newConstchkVisible, false);
  SendDialog(app, Dialog::kAbout, dialogs.aboutVisible, false);
}

}  // namespace

EventScope::EventScope(App& app) : app_(app) { ++app_.eventDepth; }

EventScope::~EventScope() {
  // Nested scopes only decrement: a status panel click runs MenuClick at depth 2, and only the
  // return to depth 0 sends.
  if (--app_.eventDepth > 0) return;
  SendView(app_);
#ifndef NDEBUG
  const std::optional<std::string> fault = Inconsistency(app_);
  assert(!fault && "the run is inconsistent at the end of an event");
#endif
}

void SendView(App& app) {
  SendStatus(app);
  SendMenus(app);
  SendDialogs(app);
  // Set only after all three sends, so on the first call each of them sends everything.
  app.shown.sent = true;
  ShowPendingAlerts(app.shell, app.pendingAlerts);
}

std::string PanelText(App& app, int panel) {
  StatusText text;
  Panel(app, panel, text);
  return std::string(text.View());
}

}  // namespace zm
