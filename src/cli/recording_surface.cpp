#include "cli/recording_surface.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "figure/fixed_text.h"

namespace zm {

namespace {

// The words with single blanks between them, appended to one string. (Built so rather than with
// `"literal" + std::string`, which GCC 12 warns about falsely in an optimised build.)
std::string Words(std::initializer_list<std::string_view> words) {
  std::string out;
  for (std::string_view word : words) {
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

std::string Joined(std::string_view first, std::string_view second) {
  std::string out(first);
  out += second;
  return out;
}

std::string Number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", v);
  return buffer;
}

std::string PointText(PixelPoint p) { return Joined(Number(p.x) + ",", Number(p.y)); }

std::string ColourText(Rgb c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

std::string PenText(Pen pen) {
  return Words({Joined("w", std::to_string(pen.width)), pen.style == LineStyle::kDotted ? "dotted" : "solid"});
}

}  // namespace

std::string Drawn::ToString() const {
  switch (kind) {
    case Kind::kClear: return Words({"clear", ColourText(colour)});
    case Kind::kLine: return Words({"line", PointText(a), PointText(b), ColourText(colour), PenText(pen)});
    case Kind::kBox: return Words({"box", PointText(a), PointText(b), ColourText(colour), PenText(pen)});
    case Kind::kFilledBox: return Words({"fill", PointText(a), PointText(b), ColourText(colour)});
    case Kind::kCircle:
      return Words({"circle", PointText(a), Joined("r", Number(radius)), ColourText(colour), PenText(pen)});
    case Kind::kPixel: return Words({"pixel", PointText(a), ColourText(colour)});
    case Kind::kText:
      return Words({"text", PointText(a), ColourText(colour), std::to_string(fontSize), text});
  }
  return {};
}

void RecordingSurface::Clear(Rgb background) { calls_.push_back({Drawn::Kind::kClear, {}, {}, 0, background, {}, {}, 0}); }

void RecordingSurface::Line(PixelPoint from, PixelPoint to, Rgb colour, Pen pen) {
  calls_.push_back({Drawn::Kind::kLine, from, to, 0, colour, pen, {}, 0});
}

void RecordingSurface::Box(PixelPoint corner1, PixelPoint corner2, Rgb colour, Pen pen) {
  calls_.push_back({Drawn::Kind::kBox, corner1, corner2, 0, colour, pen, {}, 0});
}

void RecordingSurface::FilledBox(PixelPoint corner1, PixelPoint corner2, Rgb colour) {
  calls_.push_back({Drawn::Kind::kFilledBox, corner1, corner2, 0, colour, {}, {}, 0});
}

void RecordingSurface::Circle(PixelPoint centre, double radius, Rgb colour, Pen pen) {
  calls_.push_back({Drawn::Kind::kCircle, centre, {}, radius, colour, pen, {}, 0});
}

void RecordingSurface::Pixel(PixelPoint at, Rgb colour) {
  calls_.push_back({Drawn::Kind::kPixel, at, {}, 0, colour, {}, {}, 0});
}

void RecordingSurface::Text(PixelPoint at, std::string_view utf8, Rgb colour, int fontSize) {
  calls_.push_back({Drawn::Kind::kText, at, {}, 0, colour, {}, std::string(utf8), fontSize});
}

double RecordingSurface::TextWidth(std::string_view utf8, int fontSize) const {
  return static_cast<double>(CharCount(utf8)) * fontSize / 2.0;
}

std::vector<std::string> RecordingSurface::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(calls_.size());
  for (const Drawn& call : calls_) lines.push_back(call.ToString());
  return lines;
}

}  // namespace zm
