#pragma once
// Composite procedures expanded into ordinary steps: n-section of a segment ("PNEQ") and of an
// angle ("LH2+"), the regular polygon ("LRGN") and the polygon of picked vertices ("LPGN").

#include "construction/picking.h"
#include "figure/app.h"

namespace zm {

// The composite step just entered, its n known, expanded into ordinary steps; a polygon of
// picked vertices starts the picking of its first vertex, whose answer it returns.
PickAnswer ExpandComposite(App& app);

// The answer of a picking while polygon vertices are picked: the next vertex's picking (and
// its answer, should it give up at once), or the polygon closed or abandoned.
PickAnswer VertexChosen(App& app, ObjRef ref);

// Whether the last step is the placeholder of a polygon vertex being picked ("LPG+").
bool PolygonBeingPicked(const Figure& fig);

// Removes the polygon being picked: its sides made so far, the placeholder and the "LPGN" step.
void AbandonPolygon(App& app);

}  // namespace zm
