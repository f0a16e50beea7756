#include "window/about.h"

#include "figure/version.h"

namespace zm {

namespace {

constexpr std::string_view kDescription =
    "作図した図形を,作図の手順を保ったまま変形して調べる平面幾何の作図ツールです。";

// There is no system information program to start on this platform.
constexpr std::string_view kNoSystemInfo = "現時点ではｼｽﾃﾑ情報を使用できません";

}  // namespace

AboutTexts AboutBoxTexts() {
  const std::string title(kProgramTitle);
  return {title + "のﾊﾞｰｼﾞｮﾝ情報", title, "ﾊﾞｰｼﾞｮﾝ " + std::string(kProgramVersion),
          std::string(kDescription)};
}

void mnuVersion_Click(App& app) {
  app.dialogs.aboutVisible = true;
  app.shell.ShowDialog(Dialog::kAbout);
}

namespace ZMfrmAbout {

void cmdOK_Click(App& app) {
  app.dialogs.aboutVisible = false;
  app.shell.HideDialog(Dialog::kAbout);
}

void Command1_Click(App& app) { app.shell.MessageBox(kNoSystemInfo); }

}  // namespace ZMfrmAbout

}  // namespace zm
