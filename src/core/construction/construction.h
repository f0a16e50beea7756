#pragma once
// The construction flow: from a procedure code to a finished, evaluated step. The step being
// entered is always the last one; composite procedures are expanded into ordinary steps.

#include <string_view>

#include "figure/app.h"

namespace zm {

// Appends a step with the code, checks that the figure has enough objects (else the message
// "「…」の元にするものが足りません。…" and nothing remains), pushes modes 17 and 15 and asks
// for the first input. A construction still open is cancelled first.
void StartConstruction(App& app, std::string_view code);

// NewKind(1 ... 5) := -1 and NeedLineKind(1 ... 5) := -1.
void ResetSettings(Figure& fig);
bool EnoughObjects(const Figure& fig);
void AskFirstInput(App& app);

// The answer of a picking or of the number dialog; index 0 means the user gave up.
void ObjectChosen(App& app, ObjRef ref);
// The answer of a picking while polygon vertices are picked.
void VertexChosen(App& app, ObjRef ref);

void ExpandComposite(App& app);

// Pops the picking mode and the construction mode when they are on top of the stack.
void PopConstructionModes(App& app);

// Whether a construction is open (mode 17 on the stack), and its clean cancellation: the
// half-entered step removed, modes 15 and 17 popped.
bool ConstructionOpen(const App& app);
void CancelOpenConstruction(App& app);

}  // namespace zm
