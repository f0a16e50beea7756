#pragma once
// Pictures of a full redraw written to a file: PNG (antialiased raster) or SVG, chosen by the
// path's extension.

#include <string>
#include <string_view>

#include "platform/shell.h"

namespace zm {

enum class PictureFormat { kPng, kSvg, kUnknown };

PictureFormat PictureFormatOf(std::string_view path);

// Draws with `draw` on a surface of the size and writes the picture; false when the format is
// unknown or the file cannot be written.
bool WritePicture(const std::string& path, PixelSize size, const Shell::DrawPicture& draw);

}  // namespace zm
