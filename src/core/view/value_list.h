#pragma once
// The value list: one row per measured or computed number in the lower-left corner of the
// window, each row erasing the text it showed last time before it writes the new one.

#include "figure/app.h"

namespace zm {

void DrawValueList(App& app);

}  // namespace zm
