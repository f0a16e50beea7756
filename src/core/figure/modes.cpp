#include "figure/modes.h"

#include "figure/menu_enabled.h"

#include <array>

namespace zm {

namespace {

// Names of modes 1 ... 28, shown in status panel 1.
constexpr std::array<std::string_view, 29> kModeNames = {
    "",         "スタート",     "標準",     "ｵﾌﾟｼｮﾝ",   "補助",     "ヘルプ",   "変形",
    "ズーム",   "例__読込",     "保存中",   "編集",     "軌跡",     "関数選択", "選択",
    "複数選択", "選択(作図中)", "計算中",   "作図構成", "作図開始", "測定",     "ﾌｧｲﾙ消去",
    "数式入力", "数値変化",     "ｻﾌﾞﾒﾆｭｰ",  "マクロ",   "図形追加", "回転",     "ﾌｧｲﾙ改名",
    "点の追加"};

constexpr std::string_view kUnnamedMode = "________";

constexpr std::string_view kModeStackFull =
    "操作が重なりすぎたので,これ以上始められません。Escキーで戻ってから操作してください。";

// Index just past the last separator of the path; 0 when it has none. "/" separates too, since
// paths on this platform use it.
std::size_t FileNameStart(std::string_view path) {
  const std::size_t last = path.find_last_of(":\\/");
  return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace

void PushMode(App& app, std::int16_t mode) {
  if (mode == -1) {
    PopMode(app);
    return;
  }
  // The stack is never enlarged: a push beyond it is refused rather than written past its end.
  if (app.ModeTop + 1 >= kModeStackEntries) {
    app.alerts.Beep();
    app.alerts.MessageBox(kModeStackFull);
    return;
  }
  ++app.ModeTop;
  app.ModeStack[static_cast<std::size_t>(app.ModeTop)] = mode;
  MenuEnabledSet(app);
}

void PopMode(App& app) {
  if (app.ModeTop >= 1) {
    app.ModeStack[static_cast<std::size_t>(app.ModeTop)] = 0;
    --app.ModeTop;
  }
  MenuEnabledSet(app);
}

std::int16_t CurrentMode(const App& app) { return app.ModeStack[static_cast<std::size_t>(app.ModeTop)]; }

std::string_view ModeName(Alerts& alerts, std::int16_t mode) {
  if (mode >= 1 && mode < static_cast<int>(kModeNames.size()))
    return kModeNames[static_cast<std::size_t>(mode)];
  alerts.Beep();
  return kUnnamedMode;
}

std::string_view FileNamePart(std::string_view path) { return path.substr(FileNameStart(path)); }

}  // namespace zm
