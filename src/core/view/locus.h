#pragma once
// Traces left by moving objects: each object that may change is drawn once more at its old place
// before a recomputation, in the background colour (erasing it) or, with the locus switch on, in
// its locus colour, and traced records are stored so that every full redraw draws them again.

#include <string_view>

#include "figure/app.h"

namespace zm {

// Recording of a kind stops at this many stored records (the counts are 16-bit).
inline constexpr int kMaxLocusRecords = 32767;

// Told once when the first table reaches its limit, so that traces do not stop unnoticed; told
// again only after the traces have been cleared.
inline constexpr std::string_view kLocusFullMessage =
    "軌跡の記録がいっぱいになりました。これから後の軌跡は記録されません。"
    "軌跡を消去すると,また記録されます。";

void TraceObject(App& app, ObjRef ref);
void DrawTraces(App& app);

}  // namespace zm
