#pragma once
// The picture of the figure for worksheets: a full redraw of the client area, antialiased,
// saved as a PNG or SVG file or copied to the clipboard. The figure itself is not changed.

#include "figure/app.h"

namespace zm {

void mnuSavePicture_Click(App& app);
void mnuCopyPicture_Click(App& app);

}  // namespace zm
