#pragma once
// The picture of the figure for worksheets: a full redraw of the client area, antialiased,
// saved as a PNG or SVG file or copied to the clipboard. The figure itself is not changed.

#include <optional>
#include <string>
#include <string_view>

#include "figure/app.h"

namespace zm {

// The format a picture's file name asks for: ".png" or ".svg" in either case; nothing for any
// other name.
std::optional<PictureFormat> PictureFormatOf(std::string_view path);
// The path a picture is saved under for the name the user gave: ".png" is added to a file name
// without an extension; a name with an extension stays as it is (one other than .png or .svg
// is then refused with a message).
std::string PicturePath(std::string_view answer);

void mnuSavePicture_Click(App& app);
void mnuCopyPicture_Click(App& app);

}  // namespace zm
