#pragma once
// Composite procedures expanded into ordinary steps: n-section of a segment ("PNEQ") and of an
// angle ("LH2+"), the regular polygon ("LRGN") and the polygon of picked vertices ("LPGN").

#include "figure/app.h"

namespace zm {

// Whether the last step is the placeholder of a polygon vertex being picked ("LPG+").
bool PolygonBeingPicked(const Figure& fig);

// Removes the polygon being picked: its sides made so far, the placeholder and the "LPGN" step.
void AbandonPolygon(App& app);

}  // namespace zm
