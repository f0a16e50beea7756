/*
 * Toggles the label and axis switches, and asks for the pen width, font size and decimal places of
 * measured values through the shell's input box. An accepted value is followed by a redraw. The
 * three asks share AskOption, each passing its own prompt row, which also holds the allowed range.
 */
#include "window/options.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "figure/modes.h"
#include "text/number_reading.h"
#include "view/render.h"
#include "view/viewport.h"
#include "window/end_of_event.h"

namespace zm {

namespace {

// One input box's texts and the inclusive range an answer is clamped to.
struct OptionPrompt {
  std::string_view prompt;
  std::string_view title;
  double lowest;  // whole numbers
  double highest;
};

constexpr OptionPrompt kWidthPrompt{"1から10までの数値を入力してください", "線の太さの設定", 1, 10};
constexpr OptionPrompt kFontPrompt{"フォントの大きさを入力してください", "フォントサイズの設定", 6,
                                   100};
constexpr OptionPrompt kKetaPrompt{"測定値の小数点以下の表示桁数を入力してください",
                                   "表示桁数の設定", 0, 20};

// The new value of an option, or nothing when the box was cancelled or the answer has no
// leading number.
std::optional<int> AskOption(App& app, const OptionPrompt& option, int current) {
  SendView(app);
  const auto answer = app.shell.InputBox(option.prompt, option.title, std::to_string(current));
  if (!answer) return std::nullopt;
  const auto value = ReadLeadingNumber(*answer);
  if (!value) return std::nullopt;
  // Both bounds are whole numbers, so flooring after clamping keeps the result in range. For the
  // width, 12.7 becomes 10 and 3.9 becomes 3; for the digits, -2 becomes 0.
  const double clamped = std::clamp(*value, option.lowest, option.highest);
  return static_cast<int>(std::floor(clamped));
}

}  // namespace

void mnuOchrDisp_Click(App& app) {
  // Bitwise complement swaps 0 and -1, so repeated clicks flip the switch between those two
  // values.
  app.NotChrDisp = static_cast<std::int16_t>(~app.NotChrDisp);
}

void mnuOAxis_Click(App& app) {
  // Same flip as for the labels; the tick for mnuOAxis reads any nonzero AxisSW as shown.
  app.AxisSW = static_cast<std::int16_t>(~app.AxisSW);
  axis(app);
}

void mnuWidth_Click(App& app) {
  if (const auto width = AskOption(app, kWidthPrompt, app.penWidth)) {
    app.penWidth = *width;
    Redraw(app);
  }
}

void mnuFont_Click(App& app) {
  if (const auto size = AskOption(app, kFontPrompt, app.fontSize)) {
    app.fontSize = *size;
    Redraw(app);
  }
}

void mnuKeta_Click(App& app) {
  if (const auto digits = AskOption(app, kKetaPrompt, app.ValueDigits)) {
    // The range 0 to 20 fits in std::int16_t, so the narrowing cast keeps the value.
    app.ValueDigits = static_cast<std::int16_t>(*digits);
    Redraw(app);
  }
}

}  // namespace zm
