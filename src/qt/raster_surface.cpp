#include "qt/raster_surface.h"

#include <algorithm>
#include <cmath>

#include "figure/fixed_text.h"

namespace zm {

namespace {

// The window's light grey, what a new picture shows before the first redraw.
constexpr Rgb kBackground{192, 192, 192};

// The share of their bounding rectangle above which changed bands are taken as that rectangle.
constexpr double kBandsShareOfBounds = 0.75;

}  // namespace

RasterSurface::RasterSurface(PixelSize size, Smoothing smoothing, double scale)
    : smoothing_(smoothing), scale_(scale > 0 && std::isfinite(scale) ? scale : 1) {
  Begin(size);
}

RasterSurface::~RasterSurface() { End(); }

void RasterSurface::Begin(PixelSize size) {
  size_ = {std::max(size.width, 1), std::max(size.height, 1)};
  const auto device = [&](int n) { return static_cast<int>(std::min(std::ceil(n * scale_), 1e9)); };
  image_ = QImage(device(size_.width), device(size_.height), QImage::Format_RGB32);
  allChanged_ = true;
  // A picture too large to allocate is a null image: then nothing is drawn at all.
  if (image_.isNull()) {
    canvas_ = PixelCanvas(nullptr, 0, 0, 0);
    return;
  }
  image_.setDevicePixelRatio(scale_);
  image_.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
  if (smoothing_ == Smoothing::kAntialiased) {
    painter_ = std::make_unique<QPainter>(&image_);
    painted_ = std::make_unique<PainterSurface>(*painter_, ClientSize());
  } else {
    // Format_RGB32 rows are whole 32-bit words.
    canvas_ = PixelCanvas(reinterpret_cast<Argb*>(image_.bits()), image_.width(), image_.height(),
                          image_.bytesPerLine() / 4);
  }
}

void RasterSurface::End() {
  painted_.reset();
  painter_.reset();
}

void RasterSurface::Resize(PixelSize size, double scale) {
  End();
  if (scale > 0 && std::isfinite(scale)) scale_ = scale;
  Begin(size);
}

QRegion RasterSurface::TakeChanged() {
  const QRect whole(0, 0, size_.width, size_.height);
  if (image_.isNull()) return {};
  if (smoothing_ == Smoothing::kAntialiased) return whole;
  if (allChanged_) {
    allChanged_ = false;
    canvas_.ForgetWrites();
    return whole;
  }
  changed_.clear();
  QRect bounds;
  long long area = 0;
  // One rectangle a band of tiles, from the first tile written to the last: a few rectangles
  // cost the screen less than many small ones.
  for (int row = 0; row < canvas_.TilesDown(); ++row) {
    int first = -1, last = -1;
    for (int column = 0; column < canvas_.TilesAcross(); ++column) {
      if (!canvas_.TileWritten(column, row)) continue;
      if (first < 0) first = column;
      last = column;
    }
    if (first < 0) continue;
    // Back in logical pixels, rounded out.
    const int x0 = static_cast<int>(std::floor(first * kTileSide / scale_));
    const int y0 = static_cast<int>(std::floor(row * kTileSide / scale_));
    const int x1 = static_cast<int>(std::ceil((last + 1) * kTileSide / scale_));
    const int y1 = static_cast<int>(std::ceil((row + 1) * kTileSide / scale_));
    // Bands rounded out at a fractional scale may share a row; a region's rectangles may not.
    const int top = changed_.empty() ? y0 : std::max(y0, changed_.back().bottom() + 1);
    const QRect band = QRect(QPoint(x0, top), QPoint(x1 - 1, y1 - 1)) & whole;
    changed_.push_back(band);
    bounds |= band;
    area += 1LL * band.width() * band.height();
  }
  canvas_.ForgetWrites();
  // Bands that fill most of their bounding rectangle go as that one rectangle: the screen takes
  // a plain rectangle by the fastest copy, which outweighs the few pixels it adds.
  if (area >= kBandsShareOfBounds * bounds.width() * bounds.height()) return bounds;
  QRegion region;
  region.setRects(changed_.data(), static_cast<int>(changed_.size()));
  return region;
}

PixelPoint RasterSurface::Device(PixelPoint p) const {
  const double offset = (scale_ - 1) / 2;
  return {p.x * scale_ + offset, p.y * scale_ + offset};
}

Pen RasterSurface::Device(Pen pen) const {
  pen.width = std::max(1, static_cast<int>(std::lround(pen.width * scale_)));
  return pen;
}

int RasterSurface::DeviceFontSize(int fontSize) const {
  return std::max(1, static_cast<int>(std::lround(fontSize * scale_)));
}

void RasterSurface::Clear(Rgb background) {
  if (painted_) painted_->Clear(background);
  else canvas_.Fill(ToArgb(background));
}

void RasterSurface::Line(PixelPoint from, PixelPoint to, Rgb colour, Pen pen) {
  if (painted_) painted_->Line(from, to, colour, pen);
  else canvas_.Line(Device(from), Device(to), ToArgb(colour), Device(pen));
}

void RasterSurface::Box(PixelPoint corner1, PixelPoint corner2, Rgb colour, Pen pen) {
  if (painted_) painted_->Box(corner1, corner2, colour, pen);
  else canvas_.Box(Device(corner1), Device(corner2), ToArgb(colour), Device(pen));
}

// The device pixels of every logical pixel from corner 1's to corner 2's.
void RasterSurface::FilledBox(PixelPoint corner1, PixelPoint corner2, Rgb colour) {
  if (painted_) {
    painted_->FilledBox(corner1, corner2, colour);
    return;
  }
  // The logical pixels of the corners, by the nearest-centre rule.
  const auto pixel = [](double v) { return std::floor(v + 0.5); };
  const PixelPoint low{pixel(std::min(corner1.x, corner2.x)), pixel(std::min(corner1.y, corner2.y))};
  const PixelPoint high{pixel(std::max(corner1.x, corner2.x)), pixel(std::max(corner1.y, corner2.y))};
  const double block = scale_ - 1;
  canvas_.FilledBox({low.x * scale_, low.y * scale_}, {high.x * scale_ + block, high.y * scale_ + block},
                    ToArgb(colour));
}

void RasterSurface::Circle(PixelPoint centre, double radius, Rgb colour, Pen pen) {
  if (painted_) painted_->Circle(centre, radius, colour, pen);
  else canvas_.Circle(Device(centre), radius * scale_, ToArgb(colour), Device(pen));
}

void RasterSurface::Pixel(PixelPoint at, Rgb colour) {
  if (painted_) painted_->Pixel(at, colour);
  else FilledBox(at, at, colour);
}

// Aliased text: the cached glyph masks one behind the other, the top of the line at `at`.
void RasterSurface::Text(PixelPoint at, std::string_view utf8, Rgb colour, int fontSize) {
  if (painted_) {
    painted_->Text(at, utf8, colour, fontSize);
    return;
  }
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;
  const Argb argb = ToArgb(colour);
  // Placed by the pixel rule of qt/pixel_canvas.h: the nearest pixel centre, on a device with
  // more pixels the top-left one of that pixel's block.
  const double y = std::floor(at.y * scale_ + 0.5);
  double x = at.x * scale_ + 0.5;
  const int size = DeviceFontSize(fontSize);
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Glyph& glyph = glyphs_.Get(NextCodePoint(utf8, pos), size);
    const double left = std::floor(x);
    // Far outside the picture nothing shows, and the int conversion must stay in range.
    if (std::abs(left) < 1e6 && std::abs(y) < 1e6)
      canvas_.Stamp(static_cast<int>(left), static_cast<int>(y), glyph.mask, argb);
    x += glyph.advance;
  }
}

double RasterSurface::TextWidth(std::string_view utf8, int fontSize) const {
  if (painted_) return painted_->TextWidth(utf8, fontSize);
  const int size = DeviceFontSize(fontSize);
  double width = 0;
  for (std::size_t pos = 0; pos < utf8.size();) width += glyphs_.Get(NextCodePoint(utf8, pos), size).advance;
  return width / scale_;
}

}  // namespace zm
