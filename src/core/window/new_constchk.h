#pragma once
// The new-figure confirmation NewConstchk ("新規作図の確認"): "はい", "保存しておく",
// "キャンセル".

#include "figure/app.h"

namespace zm {

void CommandYes_Click(App& app);
void CommandSave_Click(App& app);
void CommandCancel_Click(App& app);

}  // namespace zm
