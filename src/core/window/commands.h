#pragma once
// The commands of the main window that more than one event runs: the file commands, the new
// figure, the start of a deformation and the ending of whatever activity is open.

#include <string>

#include "figure/app.h"

namespace zm {

// "例の読み込み" and "保存": the file dialog, then the load or the save of the chosen path.
void mnuLoad_Click(App& app);
void mnuSave_Click(App& app);
// The load of a file named at start-up (the program's argument), as "例の読み込み" loads it.
void OpenFigureFile(App& app, const std::string& path);

// "新規作成": asks first when the figure has a point, else starts a new figure at once.
void mnuNew_Click(App& app);
// Clears the window, empties the figure and starts placing its first point.
void StartNewFigure(App& app);

// "1点を動かす": offers the free points; the one picked is dragged until Escape.
void mnuDeform1Pt_Click(App& app);

// "ベンチマーク(100回変形)": times 100 arrow-key steps of point 1.
void mnuBench_Click(App& app);

// Ends the construction, free-point placement or deformation that is open, as its Escape
// does, so that a command that changes the figure starts from the standard mode.
void EndOpenActivity(App& app);

}  // namespace zm
