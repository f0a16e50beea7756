/*
 * Builds the version box's texts and handles its menu item and two buttons; the buttons only
 * change run state or raise a message, and the shell learns of it when their event ends.
 */
#include "window/about.h"

#include "figure/version.h"
#include "window/end_of_event.h"

namespace zm {

namespace {

constexpr std::string_view kDescription =
    "作図した図形を,作図の手順を保ったまま変形して調べる平面幾何の作図ツールです。";

// Shown when the shell cannot tell what the system is.
constexpr std::string_view kNoSystemInfo = "現時点ではｼｽﾃﾑ情報を使用できません";

}  // namespace

AboutTexts AboutBoxTexts() {
  const std::string title(kProgramTitle);
  return {title + "のﾊﾞｰｼﾞｮﾝ情報", title, "ﾊﾞｰｼﾞｮﾝ " + std::string(kProgramVersion),
          std::string(kDescription)};
}

void mnuVersion_Click(App& app) {
  app.dialogs.aboutVisible = true;
}

namespace ZMfrmAbout {

void cmdOK_Click(App& app) {
  const EventScope event(app);
  app.dialogs.aboutVisible = false;
}

void Command1_Click(App& app) {
  const EventScope event(app);
  // When the shell returns no system information, the fixed message is shown instead.
  const std::optional<std::string> info = app.shell.SystemInfo();
  app.alerts.MessageBox(info ? *info : std::string(kNoSystemInfo));
}

}  // namespace ZMfrmAbout

}  // namespace zm
