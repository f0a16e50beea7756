#pragma once
// Picking: the objects of one kind are offered one at a time, highlighted and named in status
// panel 4; a click offers the nearest, a second click or Enter chooses, Up and Down step through
// the candidates, Escape gives up. Modes 13 (the point to drag) and 15 (a construction input).

#include <cstdint>

#include "figure/app.h"

namespace zm {

void StartPick(App& app, int slot);
void StartVertexPick(App& app);
void StartDragPick(App& app, std::int16_t kind);
void PickClick(App& app, double x, double y);
void PickKey(App& app, int key);
void ClearPickList(App& app);

// Status panel 4: the kind word and the name ("点A"), or empty; shown at the end of the event.
void ShowPickText(App& app, ObjRef ref);
void ClearPickText(App& app);

}  // namespace zm
