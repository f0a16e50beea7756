/*
 * Prepares the number dialog. It lists each number as "index:name = value", with the value given
 * ValueDigits decimals, and starts in list mode. When the code of the last step is in
 * kTypedStarts, the dialog switches to typing a new number and starts with that text. Label3 shows
 * the starting text read as a number, and no number is selected.
 */
#include "construction/number_request.h"

#include "text/number_reading.h"
#include "text/number_text.h"
#include "text/value_text.h"

namespace zm {

namespace {

// The procedures whose number is typed rather than chosen, and the text the box starts with.
struct TypedStart {
  std::string_view code;
  std::string_view text;
};

// Only an exact match with the trimmed step code selects an entry.
constexpr TypedStart kTypedStarts[] = {
    {"PNEQ", "2"}, {"PN", ""}, {"LPGN", "3"}, {"LH2+", "3"}, {"LRGN", "3"},
};

std::string ListLine(const App& app, int i) {
  const NumberRec& n = app.fig.Numbers[i];
  std::string name = n.name.Trimmed();
  while (!name.empty() && name.front() == ' ') name.erase(name.begin());
  ValueChars value;
  FormatValue(value, NumberText(n.value), app.ValueDigits);
  return NumberText(i) + ":" + name + " = " + std::string(value.View());
}

}  // namespace

void SelNumSet(App& app) {
  SelNumState& dialog = app.dialogs.selNum;
  dialog.NumList.clear();
  for (int i = 1; i <= app.fig.ObjCount[kNumber]; ++i) dialog.NumList.push_back(ListLine(app, i));
  dialog.mode = SelNumMode::kList;
  dialog.Text1.clear();
  const std::string code = StepCodeText(app.fig, app.fig.StepCount);
  for (const TypedStart& start : kTypedStarts) {
    if (code != start.code) continue;
    dialog.Text1 = start.text;
    dialog.mode = SelNumMode::kNewNumber;
  }
  dialog.Label3 = ShortestNumberText(ReadNumber(dialog.Text1));
  dialog.SelectedNumber = ObjRef{};
  dialog.visible = true;
}

}  // namespace zm
