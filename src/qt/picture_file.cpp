#include "qt/picture_file.h"

#include <QSaveFile>
#include <QString>

#include "qt/gui_session.h"
#include "qt/raster_surface.h"
#include "qt/svg_surface.h"

namespace zm {

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

PictureFormat PictureFormatOf(std::string_view path) {
  if (EndsWith(path, ".png")) return PictureFormat::kPng;
  if (EndsWith(path, ".svg")) return PictureFormat::kSvg;
  return PictureFormat::kUnknown;
}

bool WritePicture(const std::string& path, PixelSize size, const Shell::DrawPicture& draw) {
  GuiSession gui;
  switch (PictureFormatOf(path)) {
    case PictureFormat::kPng: {
      RasterSurface surface(size, Smoothing::kAntialiased);
      draw(surface);
      // Written beside the target and renamed over it only when complete: a failed write
      // leaves the previous picture as it was.
      QSaveFile file(QString::fromStdString(path));
      return file.open(QIODevice::WriteOnly) && surface.Image().save(&file, "PNG") && file.commit();
    }
    case PictureFormat::kSvg: {
      SvgSurface surface(size);
      draw(surface);
      return surface.Save(path);
    }
    default: return false;
  }
}

}  // namespace zm
