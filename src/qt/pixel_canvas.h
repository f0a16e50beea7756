#pragma once
// Aliased drawing straight into a 32-bit pixel buffer, for the window's picture. A drag step
// erases every object by drawing it again in the background colour, so the same call must
// always set exactly the same pixels, and it must be fast: a 1-pixel line costs about a
// nanosecond per pixel here against some fifteen through QPainter's raster engine.
//
// Pixel (i, j) is centred on the point (i, j): a point stands for the pixel whose centre is
// nearest, and a shape with an extent (a wide line, a circle) covers the pixels whose centres
// it holds, so a circle mark is centred on its point's pixel. A QPainter translated by half a
// pixel paints by the same rule (qt/painter_surface.h).
// Everything is clipped to the buffer; coordinates that are not finite draw nothing.
//
// The canvas notes which tiles (squares of kTileSide pixels) it has written to since it last
// forgot them, so that a drag step needs to copy only those to the screen.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace zm {

// 0xffRRGGBB, the layout of QImage::Format_RGB32.
using Argb = std::uint32_t;

constexpr Argb ToArgb(Rgb c) {
  return 0xff000000u | (Argb{c.r} << 16) | (Argb{c.g} << 8) | Argb{c.b};
}

// A run of pixels [x0, x1] in row `row`, relative to a drawing origin: masks of glyphs.
struct MaskSpan {
  int row = 0;
  int x0 = 0;
  int x1 = 0;
};

// A mask: its runs, and the box that holds them all (empty when there are none).
struct Mask {
  std::vector<MaskSpan> spans;
  int left = 0, top = 0, right = -1, bottom = -1;

  void Add(MaskSpan span);
};

// Tiles are kTileSide = 1 << kTileShift pixels square.
inline constexpr int kTileShift = 5;
inline constexpr int kTileSide = 1 << kTileShift;

class PixelCanvas {
 public:
  // `stride` counts pixels from one row to the next. The buffer is not owned.
  PixelCanvas(Argb* bits, int width, int height, std::ptrdiff_t stride);

  void Fill(Argb colour);
  void Line(PixelPoint from, PixelPoint to, Argb colour, Pen pen);
  void Box(PixelPoint corner1, PixelPoint corner2, Argb colour, Pen pen);
  // Every pixel from the one holding corner 1 to the one holding corner 2, both included: the
  // area a Box outline with the same corners encloses, outline included.
  void FilledBox(PixelPoint corner1, PixelPoint corner2, Argb colour);
  void Circle(PixelPoint centre, double radius, Argb colour, Pen pen);
  void Pixel(PixelPoint at, Argb colour);
  // The mask placed with its origin in pixel (x, y).
  void Stamp(int x, int y, const Mask& mask, Argb colour);

  int TilesAcross() const { return tilesAcross_; }
  int TilesDown() const { return tilesDown_; }
  // Whether a pixel of tile (column, row) has been written since the last ForgetWrites.
  bool TileWritten(int column, int row) const { return written_[Tile(column, row)] != 0; }
  void ForgetWrites();

 private:
  std::size_t Tile(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(tilesAcross_) + static_cast<std::size_t>(column);
  }

  // Inline: rings set a few pixels per row, and a call would cost more than they do.
  void Span(int row, int x0, int x1, Argb colour) {
    if (!Clip(row, x0, x1)) return;
    for (int t = x0 >> kTileShift; t <= x1 >> kTileShift; ++t) written_[Tile(t, row >> kTileShift)] = 1;
    FillRow(row, x0, x1, colour);
  }
  // The span held to the canvas; false when nothing of it is inside.
  bool Clip(int row, int& x0, int& x1) const {
    if (row < 0 || row >= height_) return false;
    if (x0 < 0) x0 = 0;
    if (x1 >= width_) x1 = width_ - 1;
    return x0 <= x1;
  }
  // A clipped span, not marked.
  void FillRow(int row, int x0, int x1, Argb colour) {
    Argb* line = bits_ + row * stride_;
    for (int x = x0; x <= x1; ++x) line[x] = colour;
  }
  void Plot(int x, int y, Argb colour);
  void ThinLine(PixelPoint from, PixelPoint to, Argb colour, bool dotted);
  void MarkLine(int x0, int y0, int x1, int y1);
  void MarkCircle(double cx, double cy, double radius);
  void MarkColumns(int band, double left, double right);
  void MarkBox(int left, int top, int right, int bottom);
  void WideLine(PixelPoint from, PixelPoint to, Argb colour, Pen pen);
  void Band(PixelPoint from, PixelPoint to, double halfWidth, double capLength, Argb colour);
  void ThinCircle(PixelPoint centre, double radius, Argb colour);
  void Ring(PixelPoint centre, double inner, double outer, Argb colour);

  Argb* bits_;
  int width_;
  int height_;
  std::ptrdiff_t stride_;
  int tilesAcross_;
  int tilesDown_;
  std::vector<std::uint8_t> written_;  // one flag a tile, row by row
};

}  // namespace zm
