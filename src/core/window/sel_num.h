#pragma once
// The handlers of the number dialog ZMSelNum ("数値の選択"). Its state is App::dialogs.selNum,
// filled by SelNumSet; every answer hides the dialog and goes to ObjectChosen.

#include <string_view>

#include "figure/app.h"

namespace zm {

void Command1_Click(App& app);  // list mode
void NewNum_Click(App& app);    // new-number mode
// `line` counts from 0; -1 when no line is selected (answers index 0, as cancel does).
void Cmd_OK_Click(App& app, int line);
void NumList_DblClick(App& app, int line);
void Cmd_Cancel_Click(App& app);
void NewNumOK_Click(App& app);
void NewNumCancel_Click(App& app);
void Text1_Change(App& app, std::string_view text);
void Text1_KeyDown(App& app, int key);

}  // namespace zm
