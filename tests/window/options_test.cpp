/*
 * Tests the three numeric options, each asked through the shell's input prompt, and the label and
 * axis toggles. kOptions pairs each menu control with the prompt it must show and a reader of the
 * value it sets. This lets one loop run the same checks over all three options.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "window/window_fixture.h"

namespace zm::windowtest {
namespace {

using OptionsTest = WindowFixture;

struct OptionCase {
  const char* control;
  const char* prompt;  // "TITLE: PROMPT"
  // int{} rejects a narrowing conversion, so ValueDigits must convert to int without loss.
  std::function<int(const App&)> value;
};

const OptionCase kOptions[] = {
    {"mnuWidth", "線の太さの設定: 1から10までの数値を入力してください",
     [](const App& a) { return a.penWidth; }},
    {"mnuFont", "フォントサイズの設定: フォントの大きさを入力してください",
     [](const App& a) { return a.fontSize; }},
    {"mnuKeta", "表示桁数の設定: 測定値の小数点以下の表示桁数を入力してください",
     [](const App& a) { return int{a.ValueDigits}; }},
};

// Answers are clamped to the option's range, then cut to the whole number below them.
TEST_F(OptionsTest, AnswersAreClampedAndCutToWholeNumbers) {
  struct Case {
    int option;  // index into kOptions
    const char* answer;
    int value;
  } cases[] = {
      {0, "0", 1}, {0, "25", 10}, {0, "3.7", 3}, {0, "1.5abc", 1},
      {1, "4", 6}, {1, "250", 100}, {1, "12.9", 12}, {1, " 7", 7},
      {2, "-1", 0}, {2, "25", 20}, {2, "2.99", 2}, {2, "1E400", 20},
  };
  for (const Case& c : cases) {
    const OptionCase& option = kOptions[c.option];
    SCOPED_TRACE(std::string(option.control) + " '" + c.answer + "'");
    shell.QueueInput(c.answer);
    Menu(option.control);
    EXPECT_EQ(shell.LastPrompt(), option.prompt);
    EXPECT_EQ(option.value(app), c.value);
    // An out-of-range answer is corrected without a message box.
    EXPECT_TRUE(shell.Log().empty());
  }
}

TEST_F(OptionsTest, CancelOrAnAnswerWithoutANumberKeepsTheValueAndOffersIt) {
  // Non-default values are set first, so a kept value cannot be mistaken for a reset to the
  // default.
  shell.QueueInput("4");
  Menu("mnuWidth");
  shell.QueueInput("12");
  Menu("mnuFont");
  shell.QueueInput("3");
  Menu("mnuKeta");
  // A cancel (no answer), letters only, an empty answer and a lone minus sign, none of which read
  // as a number.
  for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("abc"),
                                                   std::optional<std::string>(""), std::optional<std::string>("-")}) {
    for (const OptionCase& option : kOptions) {
      SCOPED_TRACE(std::string(option.control) + " " + answer.value_or("(cancel)"));
      const int before = option.value(app);
      shell.QueueInput(answer);
      Menu(option.control);
      // The prompt's default text is the current value, e.g. "4" for the width.
      EXPECT_EQ(shell.LastDefault(), std::to_string(before));
      EXPECT_EQ(option.value(app), before);
    }
  }
  EXPECT_EQ(app.penWidth, 4);
  EXPECT_EQ(app.fontSize, 12);
  EXPECT_EQ(app.ValueDigits, 3);
}

TEST_F(OptionsTest, LabelsAndAxesSwitchWithTheirTicks) {
  // NotChrDisp is the inverse of the tick: kTrue hides labels and clears the tick.
  Menu("mnuOchrDisp");
  EXPECT_EQ(app.NotChrDisp, kTrue);
  EXPECT_FALSE(shell.Checked("mnuOchrDisp"));
  Menu("mnuOchrDisp");
  EXPECT_EQ(app.NotChrDisp, kFalse);
  EXPECT_TRUE(shell.Checked("mnuOchrDisp"));
  Menu("mnuOAxis");
  EXPECT_EQ(app.AxisSW, kTrue);
  Menu("mnuOAxis");
  EXPECT_EQ(app.AxisSW, kFalse);
}

}  // namespace
}  // namespace zm::windowtest
