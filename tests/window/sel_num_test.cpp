#include <gtest/gtest.h>

#include <string>

#include "window/sel_num.h"
#include "window/window_fixture.h"

namespace zm::windowtest {
namespace {

// Points A, B, C and the distances AB and BC (numbers 1 and 2); then "SIN" asks for a number.
class SelNumTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    PlacePoints({{0, 0}, {3, 0}, {3, 4}});
    Measure({0, 0}, {3, 0});
    Measure({3, 0}, {3, 4});
    ASSERT_EQ(app.fig.ObjCount[kNumber], 2);
    steps = app.fig.StepCount;
  }

  void Measure(Vec2 p, Vec2 q) {
    Menu("mnuMdis2P");
    Choose(p);
    Choose(q);
  }

  void AskForANumber() {
    Menu("mnuMFsin");
    ASSERT_TRUE(app.dialogs.selNum.visible);
    ASSERT_TRUE(shell.DialogShown(Dialog::kSelNum));
  }

  ObjRef FirstInputOfLastStep() const { return app.fig.StepIn[app.fig.StepCount][1]; }

  void ExpectClosedInTheStandardMode() {
    EXPECT_FALSE(app.dialogs.selNum.visible);
    EXPECT_FALSE(shell.DialogShown(Dialog::kSelNum));
    EXPECT_EQ(CurrentMode(app), kModeStandard);
    EXPECT_EQ(app.ModeTop, 1);
  }

  int steps = 0;
};

TEST_F(SelNumTest, ListLineKAnswersNumberKAndASecondUseListsEachNumberOnce) {
  AskForANumber();
  EXPECT_EQ(app.dialogs.selNum.mode, SelNumMode::kList);
  ASSERT_EQ(app.dialogs.selNum.NumList.size(), 2u);
  Cmd_OK_Click(app, 1);
  ExpectClosedInTheStandardMode();
  EXPECT_EQ(app.dialogs.selNum.SelectedNumber, (ObjRef{kNumber, 2}));
  EXPECT_EQ(FirstInputOfLastStep(), (ObjRef{kNumber, 2}));
  EXPECT_EQ(app.fig.ObjCount[kNumber], 3);  // the sine

  AskForANumber();
  ASSERT_EQ(app.dialogs.selNum.NumList.size(), 3u);
  NumList_DblClick(app, 2);
  EXPECT_EQ(FirstInputOfLastStep(), (ObjRef{kNumber, 3}));
  EXPECT_EQ(app.fig.StepCount, steps + 2);
}

// Cancel, and OK without a selected line, give the construction up: its step goes.
TEST_F(SelNumTest, CancelOrOkWithoutALineRemovesTheStep) {
  for (auto answer : {+[](App& a) { Cmd_Cancel_Click(a); }, +[](App& a) { Cmd_OK_Click(a, -1); },
                      +[](App& a) { Cmd_OK_Click(a, 7); },
                      +[](App& a) { NewNum_Click(a); NewNumCancel_Click(a); }}) {
    AskForANumber();
    answer(app);
    ExpectClosedInTheStandardMode();
    EXPECT_EQ(app.dialogs.selNum.SelectedNumber.index, 0);
    EXPECT_EQ(app.fig.StepCount, steps);
    EXPECT_EQ(app.fig.ObjCount[kNumber], 2);
  }
}

TEST_F(SelNumTest, ANewNumberIsTheTextReadAsANumber) {
  struct Case {
    const char* text;
    const char* label;
    double value;
  } cases[] = {{"1.5abc", "1.5", 1.5}, {"abc", "0", 0}, {" -.25", "-0.25", -0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AskForANumber();
    NewNum_Click(app);
    EXPECT_EQ(app.dialogs.selNum.mode, SelNumMode::kNewNumber);
    Text1_Change(app, c.text);
    EXPECT_EQ(app.dialogs.selNum.Label3, c.label);
    const std::int16_t n = static_cast<std::int16_t>(app.fig.ObjCount[kNumber] + 1);
    Text1_KeyDown(app, kKeyEscape);  // only Enter answers
    ASSERT_TRUE(app.dialogs.selNum.visible);
    Text1_KeyDown(app, kKeyEnter);
    ExpectClosedInTheStandardMode();
    const NumberRec& number = app.fig.Numbers[n];
    EXPECT_EQ(number.value, c.value);
    EXPECT_EQ(number.independenceFlag, kTrue);
    EXPECT_EQ(number.check, kValid);
    EXPECT_EQ(FirstInputOfLastStep(), (ObjRef{kNumber, n}));
  }
}

// The sine makes a number of its own, so a typed number needs two free entries; with fewer the
// dialog stays open, and a number chosen from the list still completes the step.
TEST_F(SelNumTest, ANewNumberNeedsRoomForItselfAndTheStepsOwnNumber) {
  for (int free : {0, 1}) {
    SCOPED_TRACE(std::to_string(free) + " free entries");
    AskForANumber();
    const auto count = static_cast<std::int16_t>(app.fig.capacity - free);
    app.fig.ObjCount[kNumber] = count;
    shell.ClearLog();
    NewNum_Click(app);
    Text1_Change(app, "4");
    NewNumOK_Click(app);
    ASSERT_EQ(shell.Log().size(), 1u);
    EXPECT_EQ(shell.Log()[0].rfind("message: ", 0), 0u);
    EXPECT_TRUE(app.dialogs.selNum.visible);
    EXPECT_EQ(app.fig.ObjCount[kNumber], count);
    EXPECT_EQ(CurrentMode(app), kModeSelectConstruct);
    Cmd_Cancel_Click(app);
    app.fig.ObjCount[kNumber] = 2;
  }
  AskForANumber();
  app.fig.ObjCount[kNumber] = static_cast<std::int16_t>(app.fig.capacity - 1);
  Cmd_OK_Click(app, 0);
  ExpectClosedInTheStandardMode();
  EXPECT_EQ(app.fig.ObjCount[kNumber], app.fig.capacity);
  EXPECT_EQ(app.fig.StepCount, steps + 1);
}

// While the dialog is open the window's clicks wait for it; Escape or a right click is its
// cancel, and a menu command that changes the figure ends it too.
TEST_F(SelNumTest, TheWindowLeavesTheAnswerToTheDialog) {
  AskForANumber();
  Click(0, 0);
  Key(kKeyEnter);
  EXPECT_TRUE(app.dialogs.selNum.visible);
  EXPECT_EQ(app.fig.StepCount, steps + 1);
  RightClick();
  ExpectClosedInTheStandardMode();
  EXPECT_EQ(app.fig.StepCount, steps);

  AskForANumber();
  Menu("mnuZoomIn");  // leaves the figure alone
  EXPECT_TRUE(app.dialogs.selNum.visible);
  Menu("mnuMdis2P");
  EXPECT_FALSE(app.dialogs.selNum.visible);
  EXPECT_EQ(app.fig.StepCount, steps + 1);
  EXPECT_EQ(CurrentMode(app), kModeSelectConstruct);

  Cmd_OK_Click(app, 0);  // a dialog that is not open answers nothing
  EXPECT_EQ(app.fig.StepCount, steps + 1);
}

}  // namespace
}  // namespace zm::windowtest
