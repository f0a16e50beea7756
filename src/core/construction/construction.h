#pragma once
// The construction flow: from a procedure code to a finished, evaluated step. The step being
// entered is always the last one; composite procedures are expanded into ordinary steps.

#include <string_view>

#include "construction/picking.h"
#include "figure/app.h"

namespace zm {

// Appends a step with the code, checks that the figure has enough objects (else the message
// "「…」の元にするものが足りません。…" and nothing remains), pushes modes 17 and 15 and asks
// for the first input. A construction still open is cancelled first.
void StartConstruction(App& app, std::string_view code);

// Clears the kinds a procedure gives its outputs and asks of its first input (all -1, none),
// before the next procedure's row sets its own.
void ResetSettings(Figure& fig);
// Whether the figure has enough objects of each kind (and lines of each needed kind) for the
// inputs of the step being entered.
bool EnoughObjects(const Figure& fig);
// Asks for the first input of the step being entered: a picking or the number dialog.
void AskFirstInput(App& app);

// The one place that acts on a picking's answer and on the number dialog's: an input of the
// step being entered, a polygon vertex, or the point to drag (index 0: the user gave up). The
// picking of the next input may answer at once; that answer is acted on too.
void AnswerPicking(App& app, ObjRef answer);
// An input of the step being entered: the next input is asked for, whose picking's immediate
// answer is returned, or the step is completed (or given up).
PickAnswer ObjectChosen(App& app, ObjRef ref);

// A click or a key while picking: the picking answers, and its answer is acted on.
void PickClick(App& app, double x, double y);
void PickKey(App& app, int key);

// Pops the picking mode and the construction mode when they are on top of the stack.
void PopConstructionModes(App& app);

// Whether a construction is open (mode 17 on the stack), and its clean cancellation: the
// half-entered step removed, modes 15 and 17 popped.
bool ConstructionOpen(const App& app);
void CancelOpenConstruction(App& app);

}  // namespace zm
