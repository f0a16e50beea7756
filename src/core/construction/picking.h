#pragma once
// Picking: the objects of one kind are offered one at a time, highlighted and named in status
// panel 4; a click offers the nearest, a second click or Enter chooses, Up and Down step through
// the candidates, Escape gives up. Modes 13 (the point to drag) and 15 (a construction input).

#include <cstdint>
#include <optional>

#include "figure/app.h"

namespace zm {

// What a picking's event ended with: nothing while it goes on, else the object chosen, or one
// with index 0 when the user gave up. The construction acts on it (construction.h).
using PickAnswer = std::optional<ObjRef>;

// The picking of input `slot` of the step being entered (the number dialog for a number), and
// of the next polygon vertex; a picking with nothing to offer answers at once that it gives up.
PickAnswer StartPick(App& app, int slot);
PickAnswer StartVertexPick(App& app);
// The picking of the point to drag; with no free point its mode is popped at once.
void StartDragPick(App& app, std::int16_t kind);
// A click or a key while picking.
PickAnswer AnswerOfClick(App& app, double x, double y);
PickAnswer AnswerOfKey(App& app, int key);
// Panel 4 is raised while the drag picking offers a point.
void ShowPickingBevel(App& app);
void ClearPickList(App& app);

// Status panel 4: the kind word and the name ("点A"), or empty; shown at the end of the event.
void ShowPickText(App& app, ObjRef ref);
void ClearPickText(App& app);

}  // namespace zm
