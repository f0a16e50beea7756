#pragma once
// What the recomputation pass calls in geometry, the one header of it that figure/ includes:
// the step evaluators, each computing the outputs of one step whose code begins with its letter
// and writing only the output records named by the step's output slots, and the placing of the
// bound points after each pass.

#include "figure/figure.h"
#include "platform/alerts.h"

namespace zm {

void EvalPointStep(Figure& fig, Alerts& alerts, int step);   // codes "P..."
void EvalLineStep(Figure& fig, Alerts& alerts, int step);    // codes "L..."
void EvalCircleStep(Figure& fig, Alerts& alerts, int step);  // codes "C..."
void EvalNumberStep(Figure& fig, Alerts& alerts, int step);  // codes "N..."

// Places every bound point on its host (PlaceBoundPoint); its check state becomes the host's,
// or the smaller of its own and the host's when `keepSmaller` is set. Returns whether any point
// is bound.
bool PlaceBoundPoints(Figure& fig, Alerts& alerts, bool keepSmaller);

}  // namespace zm
