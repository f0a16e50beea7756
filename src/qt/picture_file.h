#pragma once
// A picture of a full redraw encoded as a file: PNG from an antialiased raster, or SVG.

#include <QByteArray>
#include <QImage>
#include <string>

#include "platform/shell.h"

namespace zm {

// The image as a PNG file; empty when it cannot be encoded.
QByteArray PngBytes(const QImage& image);

// Draws with `draw` on a surface of the size and encodes it; empty when it cannot be made.
QByteArray PictureBytes(PictureFormat format, PixelSize size, const Shell::DrawPicture& draw);
// The same as the bytes of a string, as Shell::EncodePicture gives them.
std::string EncodedPicture(PictureFormat format, PixelSize size, const Shell::DrawPicture& draw);

}  // namespace zm
