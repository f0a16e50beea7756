/*
 * Turns a full redraw into file bytes: PictureBytes runs the drawing callback on an SVG surface or
 * an antialiased raster one, PngBytes encodes the raster, and EncodedPicture copies the result
 * into a string.
 */
#include "qt/picture_file.h"

#include <QBuffer>

#include "qt/gui_session.h"
#include "qt/raster_surface.h"
#include "qt/svg_surface.h"

namespace zm {

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A failed encode gives an empty array, never partial bytes.
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

std::string EncodedPicture(PictureFormat format, PixelSize size, const Shell::DrawPicture& draw) {
  const QByteArray bytes = PictureBytes(format, size, draw);
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray PictureBytes(PictureFormat format, PixelSize size, const Shell::DrawPicture& draw) {
  GuiSession gui;
  if (format == PictureFormat::kSvg) {
    SvgSurface surface(size);
    draw(surface);
    return surface.Finish();
  }
  RasterSurface surface(size, Smoothing::kAntialiased);
  draw(surface);
  return PngBytes(surface.Image());
}

}  // namespace zm
