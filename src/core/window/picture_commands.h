#pragma once
// The picture of the figure for worksheets: a full redraw of the client area, antialiased,
// saved as a PNG or SVG file or copied to the clipboard. The figure itself is not changed.

#include <optional>
#include <string_view>

#include "figure/app.h"

namespace zm {

// The format a picture's file name asks for: ".png" or ".svg"; nothing for any other name.
std::optional<PictureFormat> PictureFormatOf(std::string_view path);

void mnuSavePicture_Click(App& app);
void mnuCopyPicture_Click(App& app);

}  // namespace zm
