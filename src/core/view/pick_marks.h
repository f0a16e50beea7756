#pragma once
// The marks of a picking on the canvas: the candidate on offer, the inputs chosen so far, the
// circles around the points that can be dragged, and the free point being placed. They are
// drawn as the picking goes, and again after every full redraw, so that a resize, a zoom or a
// repaint of the whole window never wipes what the user is being offered.

#include <cstdint>

#include "figure/app.h"

namespace zm {

// Colour codes of the marks.
inline constexpr std::int16_t kColourOffered = 4;      // the candidate on offer: dark red
inline constexpr std::int16_t kColourChosen = 1;       // an input chosen for the construction
inline constexpr std::int16_t kDragOfferColour = 7;    // circles around the points that can be moved

// A copy of the object's record with its mark kind and colour replaced (each only when >= 0),
// drawn; the record itself is left as it is.
void DrawAs(App& app, ObjRef ref, std::int16_t mark, std::int16_t colour);
void Offer(App& app, ObjRef ref);
void Withdraw(App& app, ObjRef ref);
void MarkChosen(App& app, ObjRef ref);
void DrawPlain(App& app, ObjRef ref);
// Circles around every candidate of the drag picking, in the colour (kBackground erases them).
void OfferAll(App& app, std::int16_t colour);

// The marks of the picking or placement under way, drawn over a full redraw.
void DrawPickMarks(App& app);

}  // namespace zm
