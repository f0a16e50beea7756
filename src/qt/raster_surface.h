#pragma once
// The surface that paints into a QImage: the window's picture, and the pictures that the
// headless commands write. Aliased (the window's and the benchmark's), it draws straight into
// the image's pixels, so that an object drawn again in the background colour leaves nothing
// behind and a drag step stays cheap. Antialiased (a picture for a file, drawn once by a full
// redraw), it paints with one QPainter kept open on the image for the surface's lifetime.
//
// On a screen with more device pixels than logical ones, the surface is given their ratio: the
// core keeps drawing in logical pixels (its sizes, pens and fonts as on any screen) and the
// surface draws each call at the device's resolution, so the figure is as large as elsewhere
// and as crisp as the screen allows.
//
// Shapes need no QGuiApplication; text does (see qt/gui_session.h).

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <vector>

#include "qt/glyph_cache.h"
#include "qt/label_font.h"
#include "qt/painter_surface.h"
#include "qt/pixel_canvas.h"

namespace zm {

class RasterSurface : public Surface {
 public:
  // `size` in logical pixels; `scale` device pixels to one logical pixel.
  explicit RasterSurface(PixelSize size, Smoothing smoothing = Smoothing::kAliased, double scale = 1);
  ~RasterSurface() override;

  // The picture as drawn so far, in device pixels with the scale as its device pixel ratio. The
  // surface goes on drawing into these very pixels, and a shallow QImage copy shares them: take
  // Image().copy() to keep a picture as it stands.
  const QImage& Image() const { return image_; }
  double Scale() const { return scale_; }
  // A new picture of the size, in the background colour until it is drawn.
  void Resize(PixelSize size, double scale = 1);
  // The part of the picture drawn since the last call (all of it after a resize), in logical
  // pixels, rounded out to whole tiles of the aliased drawing.
  QRegion TakeChanged();

  PixelSize ClientSize() const override { return size_; }
  void Clear(Rgb background) override;
  void Line(PixelPoint from, PixelPoint to, Rgb colour, Pen pen) override;
  void Box(PixelPoint corner1, PixelPoint corner2, Rgb colour, Pen pen) override;
  void FilledBox(PixelPoint corner1, PixelPoint corner2, Rgb colour) override;
  void Circle(PixelPoint centre, double radius, Rgb colour, Pen pen) override;
  void Pixel(PixelPoint at, Rgb colour) override;
  void Text(PixelPoint at, std::string_view utf8, Rgb colour, int fontSize) override;
  double TextWidth(std::string_view utf8, int fontSize) const override;

 private:
  void Begin(PixelSize size);
  void End();
  // Logical pixel coordinates to the device's: the centre of a logical pixel to the centre of
  // its block of device pixels.
  PixelPoint Device(PixelPoint p) const;
  Pen Device(Pen pen) const;
  int DeviceFontSize(int fontSize) const;

  Smoothing smoothing_;
  double scale_;
  PixelSize size_;
  QImage image_;
  bool allChanged_ = true;      // a new picture, nothing of it taken yet
  std::vector<QRect> changed_;  // TakeChanged's rectangles, kept to spare allocations
  PixelCanvas canvas_{nullptr, 0, 0, 0};  // aliased drawing into image_
  std::unique_ptr<QPainter> painter_;     // antialiased drawing into image_
  std::unique_ptr<PainterSurface> painted_;
  mutable GlyphCache glyphs_;  // filled by TextWidth as well as by Text
};

}  // namespace zm
