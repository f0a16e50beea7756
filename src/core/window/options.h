#pragma once
// The display options of the main window: labels and axes switched on and off, and the three
// values asked for in an input box (pen width, font size, decimal places of measured values).

#include "figure/app.h"

namespace zm {

void mnuOchrDisp_Click(App& app);  // "文字表示"
void mnuOAxis_Click(App& app);     // "座標軸の表示"

// Each asks with the current value shown. The answer is clamped to the option's range and its
// integer part (towards minus infinity) taken; a cancelled box, or an answer that does not start
// with a number, keeps the value as it was.
void mnuWidth_Click(App& app);  // "線の幅", 1 ... 10 pixels
void mnuFont_Click(App& app);   // "字の大きさ", 6 ... 100 points
void mnuKeta_Click(App& app);   // "測定値の桁数", 0 ... 20 decimal places

}  // namespace zm
