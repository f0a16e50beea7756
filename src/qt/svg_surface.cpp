#include "qt/svg_surface.h"

namespace zm {

namespace {

QSvgGenerator& Prepare(QSvgGenerator& generator, QBuffer& buffer, PixelSize size) {
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(size.width, size.height));
  generator.setViewBox(QRect(0, 0, size.width, size.height));
  // Font sizes are pixel sizes (qt/label_font.h); the document's unit is the pixel as well.
  generator.setResolution(96);
  generator.setTitle(QStringLiteral("zomeda"));
  return generator;
}

}  // namespace

SvgSurface::SvgSurface(PixelSize size)
    : buffer_(&document_),
      painter_(&Prepare(generator_, buffer_, size)),
      painted_(painter_, size) {}

const QByteArray& SvgSurface::Finish() {
  if (painter_.isActive()) painter_.end();
  return document_;
}

}  // namespace zm
