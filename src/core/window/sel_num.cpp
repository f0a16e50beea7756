#include "window/sel_num.h"

#include "construction/construction.h"
#include "construction/figure_growth.h"
#include "text/number_reading.h"
#include "text/number_text.h"
#include "view/render.h"
#include "window/end_of_event.h"
#include "window/main_window.h"

namespace zm {

namespace {

constexpr std::string_view kNumbersFull =
    "変数の数が上限に達しているので,新しい変数を追加できません。既存の変数から選択してください。";

// A typed number must leave room for the numbers that the step being entered makes when it is
// complete, or they would have no entry in the table.
bool RoomForANewNumber(const Figure& fig) {
  Growth growth = OutputsOf(fig, fig.StepCount);
  ++growth.objects[kNumber];
  return HasRoom(fig, growth);
}

void Hide(App& app) { app.dialogs.selNum.visible = false; }

void SetMode(App& app, SelNumMode mode) { app.dialogs.selNum.mode = mode; }

// The answer of the list mode or of a cancel: the construction gets the number first and the
// window is drawn afterwards.
void AnswerWith(App& app, std::int16_t index) {
  SelNumState& dialog = app.dialogs.selNum;
  if (!dialog.visible) return;
  dialog.SelectedNumber = {kNumber, index};
  Hide(app);
  AnswerPicking(app, dialog.SelectedNumber);
  Redraw(app);
}

}  // namespace

void Command1_Click(App& app) {
  const EventScope event(app);
  SetMode(app, SelNumMode::kList);
}

void NewNum_Click(App& app) {
  const EventScope event(app);
  SetMode(app, SelNumMode::kNewNumber);
}

void Cmd_OK_Click(App& app, int line) {
  const EventScope event(app);
  const bool listed = line >= 0 && line < static_cast<int>(app.dialogs.selNum.NumList.size());
  AnswerWith(app, static_cast<std::int16_t>(listed ? line + 1 : 0));
}

void NumList_DblClick(App& app, int line) {
  const EventScope event(app);
  Cmd_OK_Click(app, line);
}

void Cmd_Cancel_Click(App& app) {
  const EventScope event(app);
  AnswerWith(app, 0);
}

void NewNumCancel_Click(App& app) {
  const EventScope event(app);
  AnswerWith(app, 0);
}

// The typed number becomes an independent number of the figure; the window is drawn with it
// before the construction takes it. A number table without room for it and the step's own
// numbers keeps the dialog open.
void NewNumOK_Click(App& app) {
  const EventScope event(app);
  SelNumState& dialog = app.dialogs.selNum;
  Figure& fig = app.fig;
  if (!dialog.visible) return;
  if (!RoomForANewNumber(fig)) {
    app.alerts.MessageBox(kNumbersFull);
    return;
  }
  const auto n = ++fig.ObjCount[kNumber];
  NumberRec& number = fig.Numbers[n];
  number.independenceFlag = kTrue;
  number.value = ReadNumber(dialog.Text1);
  number.check = kValid;
  dialog.SelectedNumber = {kNumber, n};
  Hide(app);
  Redraw(app);
  AnswerPicking(app, dialog.SelectedNumber);
}

void Text1_Change(App& app, std::string_view text) {
  const EventScope event(app);
  SelNumState& dialog = app.dialogs.selNum;
  dialog.Text1 = text;
  dialog.Label3 = ShortestNumberText(ReadNumber(text));
}

void Text1_KeyDown(App& app, int key) {
  const EventScope event(app);
  if (key == kKeyEnter) NewNumOK_Click(app);
}

}  // namespace zm
