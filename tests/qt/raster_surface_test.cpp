/*
 * Checks RasterSurface, the QImage-backed Surface, pixel by pixel. Each shape case draws in black
 * on a grey 100 x 80 picture and names spots that must or must not be set. The ShapeCases list is
 * reused to show that drawing again in the background colour erases exactly, at device scales 1, 2
 * and 1.5, and that TakeChanged covers every pixel a call changes. Further tests cover text
 * placement, fixed-pitch text widths, the 2 x 2 block for each logical pixel at scale 2,
 * antialiased pictures keeping the aliased pixel positions, and Resize.
 */
#include "qt/raster_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "qt/gui_session.h"

namespace zm {
namespace {

// The background for every case; Grey() below is the same colour as a QRgb for comparing pixels.
constexpr Rgb kGrey{192, 192, 192};
constexpr Rgb kBlack{0, 0, 0};
// Pens are width then style; the dotted cases below show one pixel on and two off at width 1, and
// dashes of three on and six off at width 3.
constexpr Pen kThin{1, LineStyle::kSolid};
constexpr Pen kDotted{1, LineStyle::kDotted};
constexpr Pen kWide{3, LineStyle::kSolid};
constexpr Pen kWideDotted{3, LineStyle::kDotted};

// A pixel to check, in logical coordinates; at scale 2 each one is checked over its 2 x 2 block.
struct Spot {
  int x, y;
  bool set;  // drawn in black, else still the background
};

using Draw = std::function<void(Surface&, Rgb)>;

// The drawing takes its colour as a parameter so the same calls can draw in black and then erase
// in grey; spots are empty where a test checks only erasing or coverage.
struct Case {
  std::string name;
  Draw draw;
  std::vector<Spot> spots;
};

QRgb Black() { return qRgb(0, 0, 0); }
QRgb Grey() { return qRgb(kGrey.r, kGrey.g, kGrey.b); }

// Compares over a's size; the callers pass two pictures of one surface, so the sizes match.
int CountDiffering(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// Text needs the application; every case starts on a grey 100 x 80 picture.
class RasterSurfaceTest : public ::testing::Test {
 protected:
  GuiSession gui;
};

// Built once and returned by reference; tests that add cases of their own take a copy first.
const std::vector<Case>& ShapeCases() {
  // The spots trace the rules: both ends are included; positions round to the nearest pixel centre
  // (10.4 to 10, 12.6 to 13); a thin dotted line from x = 10 sets 10, 13, 16 and 19; a width-3
  // line covers rows 49 to 51 and one pixel past each end; a 100-wide picture holds x = 0 to 99,
  // so a line at x = 100 is off it; and the huge circle's top, 1e6 above its centre at y = 1e6 +
  // 40, lands exactly on row 40.
  static const std::vector<Case> cases = {
      {"horizontal line from pixel to pixel, both ends included",
       [](Surface& s, Rgb c) { s.Line({10, 20}, {30, 20}, c, kThin); },
       {{10, 20, true}, {20, 20, true}, {30, 20, true}, {9, 20, false}, {31, 20, false}, {20, 21, false}}},
      {"a point stands for the pixel whose centre is nearest",
       [](Surface& s, Rgb c) { s.Line({10.4, 40.4}, {12.6, 39.6}, c, kThin); },
       {{10, 40, true}, {13, 40, true}, {9, 40, false}, {14, 40, false}, {11, 41, false}}},
      {"diagonal line",
       [](Surface& s, Rgb c) { s.Line({5, 5}, {25, 25}, c, kThin); },
       {{5, 5, true}, {15, 15, true}, {25, 25, true}, {16, 15, false}}},
      {"dotted line: one pixel set, two left",
       [](Surface& s, Rgb c) { s.Line({10, 30}, {19, 30}, c, kDotted); },
       {{10, 30, true}, {11, 30, false}, {12, 30, false}, {13, 30, true}, {16, 30, true}, {19, 30, true}}},
      {"wide line: the pen's width across, square ends",
       [](Surface& s, Rgb c) { s.Line({20, 50}, {60, 50}, c, kWide); },
       {{40, 49, true}, {40, 50, true}, {40, 51, true}, {40, 52, false}, {40, 48, false}, {19, 50, true},
        {61, 50, true}, {18, 50, false}, {62, 50, false}}},
      {"wide dotted line: dashes of the pen's width",
       [](Surface& s, Rgb c) { s.Line({20, 60}, {60, 60}, c, kWideDotted); },
       {{20, 60, true}, {22, 60, true}, {23, 60, false}, {28, 60, false}, {29, 60, true}, {29, 61, true}}},
      {"a line reaching far beyond the picture is clipped, not lost",
       [](Surface& s, Rgb c) { s.Line({-1e9, 70}, {1e9, 70}, c, kThin); },
       {{0, 70, true}, {50, 70, true}, {99, 70, true}, {50, 69, false}}},
      {"a line on the far edge lies outside",
       [](Surface& s, Rgb c) { s.Line({100, 0}, {100, 79}, c, kThin); }, {{99, 40, false}}},
      {"coordinates that are not finite draw nothing",
       [](Surface& s, Rgb c) {
         // Each of the four drawing calls gets a coordinate that is not finite; no spot is listed,
         // so here the case only has to return.
         s.Line({NAN, 10}, {20, 10}, c, kThin);
         s.Circle({50, INFINITY}, 10, c, kThin);
         s.Pixel({NAN, NAN}, c);
         s.Text({NAN, 5}, "A", c, 12);
       },
       {}},
      {"circle: a thin closed ring about the centre",
       [](Surface& s, Rgb c) { s.Circle({50, 40}, 10, c, kThin); },
       {{60, 40, true}, {40, 40, true}, {50, 30, true}, {50, 50, true}, {60, 39, true}, {50, 40, false},
        {59, 40, false}, {61, 40, false}, {50, 29, false}, {50, 51, false}}},
      {"wide circle: the pen's width about the thin ring",
       [](Surface& s, Rgb c) { s.Circle({50, 40}, 10, c, kWide); },
       {{59, 40, true}, {60, 40, true}, {61, 40, true}, {58, 40, false}, {62, 40, false}, {50, 29, true}}},
      {"huge circle: the arc through the picture, exact where it is shown",
       [](Surface& s, Rgb c) { s.Circle({50, 40 + 1e6}, 1e6, c, kThin); },
       {{50, 40, true}, {50, 39, false}, {50, 41, false}}},
      {"pixel",
       [](Surface& s, Rgb c) { s.Pixel({5.7, 6.2}, c); },
       {{6, 6, true}, {5, 6, false}, {6, 7, false}}},
      {"box outline through the corner pixels",
       [](Surface& s, Rgb c) { s.Box({30, 20}, {10, 10}, c, kThin); },
       {{10, 10, true}, {30, 20, true}, {20, 10, true}, {10, 15, true}, {20, 15, false}, {31, 20, false}}},
      {"filled box covers the corner pixels and all between",
       [](Surface& s, Rgb c) { s.FilledBox({14, 12}, {10, 10}, c); },
       {{10, 10, true}, {14, 12, true}, {12, 11, true}, {15, 12, false}, {14, 13, false}, {9, 10, false}}},
  };
  return cases;
}

// Every case gets a surface of its own, so no drawing carries over; spots must be exactly black or
// grey, so any blended pixel fails.
TEST_F(RasterSurfaceTest, PaintsWhatItIsTold) {
  for (const Case& c : ShapeCases()) {
    SCOPED_TRACE(c.name);
    RasterSurface surface({100, 80});
    surface.Clear(kGrey);
    c.draw(surface, kBlack);
    for (const Spot& spot : c.spots) {
      SCOPED_TRACE(::testing::Message() << "pixel " << spot.x << "," << spot.y);
      EXPECT_EQ(surface.Image().pixel(spot.x, spot.y), spot.set ? Black() : Grey());
    }
  }
}

// An odd size and colour show that Clear reaches the last row and column.
TEST_F(RasterSurfaceTest, ClearPaintsEveryPixel) {
  RasterSurface surface({7, 5});
  surface.Clear({1, 2, 3});
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(surface.Image().pixel(x, y), qRgb(1, 2, 3));
}

// The text's top-left corner is at the position: ink below and right of it, none above or far
// to the left, and in the colour asked for.
TEST_F(RasterSurfaceTest, TextHangsBelowAndRightOfItsPosition) {
  // A Latin letter, a full-width ideograph and a mixed string with a symbol, each in UTF-8.
  for (const std::string text : {"A", "点", "∠ABC"}) {
    SCOPED_TRACE(text);
    RasterSurface surface({100, 80});
    surface.Clear(kGrey);
    surface.Text({20, 30}, text, {255, 0, 0}, 20);
    int inked = 0, misplaced = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x) {
        const QRgb p = surface.Image().pixel(x, y);
        if (p == Grey()) continue;
        EXPECT_EQ(p, qRgb(255, 0, 0));
        ++inked;
        // Ink counts as misplaced above y = 30, more than 2 pixels left of x = 20, or more than 2
        // pixels past the measured width.
        misplaced += y < 30 || x < 18 || x > 20 + surface.TextWidth(text, 20) + 2;
      }
    // More than 10 inked pixels shows the glyphs were drawn at all.
    EXPECT_GT(inked, 10);
    EXPECT_EQ(misplaced, 0);
  }
}

// The value list pads names with blanks to one character count; in a fixed-pitch face with
// Japanese glyphs every half-width character is equally wide and a full-width one twice that.
TEST_F(RasterSurfaceTest, TextWidthIsFixedPitchAndAddsUp) {
  // Each smoothing mode must be fixed-pitch on its own.
  for (const Smoothing smoothing : {Smoothing::kAliased, Smoothing::kAntialiased}) {
    SCOPED_TRACE(smoothing == Smoothing::kAliased ? "aliased" : "antialiased");
    RasterSurface surface({10, 10}, smoothing);
    const double a = surface.TextWidth("A", 12);
    EXPECT_GT(a, 3);
    EXPECT_DOUBLE_EQ(surface.TextWidth("i", 12), a);
    // The string has 13 half-width characters, so its width is 13 times one letter's, within 0.01.
    EXPECT_NEAR(surface.TextWidth(" 3:AB = 5.385", 12), 13 * a, 0.01);
    EXPECT_NEAR(surface.TextWidth("点", 12), 2 * a, 0.01);
    // An empty string has no width at all, with no padding of its own.
    EXPECT_EQ(surface.TextWidth("", 12), 0);
    EXPECT_GT(surface.TextWidth("A", 24), surface.TextWidth("A", 12));
  }
}

// The window erases an object by drawing it again in the background colour: that must take
// away every pixel the first drawing set, which antialiased edges would not.
TEST_F(RasterSurfaceTest, DrawingAgainInTheBackgroundLeavesNothingBehind) {
  // The shape list is extended with texts at fractional and negative positions, lines that run off
  // the picture at several slopes and widths, and circles down to radius 0.2.
  std::vector<Case> cases = ShapeCases();
  cases.push_back({"texts", [](Surface& s, Rgb c) {
                     s.Text({10.3, 10.7}, "Aj", c, 9);
                     s.Text({30, 40}, " 12:∠ABC = 45.25", c, 12);
                     s.Text({-5, 70}, "点Ｐ", c, 30);
                   }, {}});
  cases.push_back({"steep and shallow lines", [](Surface& s, Rgb c) {
                     s.Line({3.3, -50}, {97.1, 130}, c, kThin);
                     s.Line({-20, 11.6}, {140, 27.2}, c, kWide);
                     // A dotted pen 10 pixels wide.
                     s.Line({90, 5}, {2, 77}, c, {10, LineStyle::kDotted});
                   }, {}});
  cases.push_back({"small circles and rings", [](Surface& s, Rgb c) {
                     for (double r : {0.2, 2.0, 4.0, 5.5, 33.3}) s.Circle({50.4, 40.6}, r, c, kThin);
                     s.Circle({10, 10}, 25, c, {4, LineStyle::kSolid});
                   }, {}});
  // At 1.5 the logical pixel edges fall between device pixels, as well as on them at 1 and 2.
  for (const double scale : {1.0, 2.0, 1.5}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << " at scale " << scale);
      RasterSurface surface({100, 80}, Smoothing::kAliased, scale);
      surface.Clear(kGrey);
      const QImage empty = surface.Image().copy();
      c.draw(surface, kBlack);
      // drawn counts the pixels the black pass changed and is shown with any failure.
      const int drawn = CountDiffering(surface.Image(), empty);
      c.draw(surface, kGrey);
      EXPECT_EQ(CountDiffering(surface.Image(), empty), 0) << drawn << " pixels were drawn";
    }
  }
}

// At two device pixels to the logical one, the core's calls keep their logical sizes: each
// logical pixel becomes its 2 x 2 block, set whole or not at all.
TEST_F(RasterSurfaceTest, AtTwiceTheResolutionEachPixelIsItsBlock) {
  // Spots are logical; each is checked over device pixels 2x to 2x + 1 in both directions, so a
  // block only partly set fails.
  const std::vector<Case> cases = {
      {"pixel", [](Surface& s, Rgb c) { s.Pixel({5.7, 6.2}, c); }, {{6, 6, true}, {5, 6, false}, {6, 7, false}}},
      {"thin line", [](Surface& s, Rgb c) { s.Line({10, 20}, {30, 20}, c, kThin); },
       {{10, 20, true}, {30, 20, true}, {9, 20, false}, {31, 20, false}, {20, 21, false}, {20, 19, false}}},
      {"wide line", [](Surface& s, Rgb c) { s.Line({20, 50}, {60, 50}, c, kWide); },
       {{40, 49, true}, {40, 51, true}, {40, 52, false}, {40, 48, false}, {61, 50, true}, {62, 50, false}}},
      {"circle", [](Surface& s, Rgb c) { s.Circle({50, 40}, 10, c, kThin); },
       {{60, 40, true}, {40, 40, true}, {50, 30, true}, {50, 40, false}, {59, 40, false}, {61, 40, false}}},
      {"filled box", [](Surface& s, Rgb c) { s.FilledBox({14, 12}, {10, 10}, c); },
       {{10, 10, true}, {14, 12, true}, {15, 12, false}, {9, 10, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RasterSurface surface({100, 80}, Smoothing::kAliased, 2);
    // The image is in device pixels, 200 x 160, while ClientSize stays logical at 100 wide.
    ASSERT_EQ(surface.Image().size(), QSize(200, 160));
    EXPECT_EQ(surface.ClientSize().width, 100);
    surface.Clear(kGrey);
    c.draw(surface, kBlack);
    for (const Spot& spot : c.spots)
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          SCOPED_TRACE(::testing::Message() << "pixel " << spot.x << "," << spot.y << " +" << dx << "," << dy);
          EXPECT_EQ(surface.Image().pixel(2 * spot.x + dx, 2 * spot.y + dy), spot.set ? Black() : Grey());
        }
  }
  // Text keeps its logical width and is drawn from glyphs of twice the size.
  RasterSurface one({100, 80}), two({100, 80}, Smoothing::kAliased, 2);
  // The tolerance of 1.0 allows for rounding in the advances of the larger glyphs.
  EXPECT_NEAR(two.TextWidth("∠ABC = 45", 12), one.TextWidth("∠ABC = 45", 12), 1.0);
}

// The window copies to the screen only what TakeChanged returns: everything of a new picture,
// then the tiles drawn into since, and not the parts of the picture far from them.
TEST_F(RasterSurfaceTest, TakeChangedReturnsTheTilesDrawnInto) {
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    RasterSurface surface({300, 200}, Smoothing::kAliased, scale);
    surface.Clear(kGrey);
    // After Clear the whole picture is changed, given in logical coordinates (300 x 200 even at
    // scale 2); taking it empties the record, so the next call returns nothing.
    EXPECT_EQ(surface.TakeChanged(), QRegion(0, 0, 300, 200));
    EXPECT_TRUE(surface.TakeChanged().isEmpty());

    surface.Line({10, 10}, {20, 12}, kBlack, kThin);
    surface.Text({250, 150}, "A", kBlack, 9);
    const QRegion changed = surface.TakeChanged();
    // (252, 155) lies within the letter drawn from (250, 150); (150, 100), far from both spots,
    // must stay out.
    EXPECT_TRUE(changed.contains(QPoint(10, 10)) && changed.contains(QPoint(20, 12)) &&
                changed.contains(QPoint(252, 155)));
    EXPECT_FALSE(changed.contains(QPoint(150, 100)));
    long long area = 0;
    for (const QRect& r : changed) area += 1LL * r.width() * r.height();
    // The bound is 4096 logical pixels, against 60000 for the whole picture.
    EXPECT_LE(area, 4 * 32 * 32) << "two small spots should cost a few tiles";
    EXPECT_TRUE(surface.TakeChanged().isEmpty());

    // A Resize, even to the same size and scale, starts a new picture, so all of it counts as
    // changed again.
    surface.Resize({300, 200}, scale);
    EXPECT_EQ(surface.TakeChanged(), QRegion(0, 0, 300, 200));
  }
}

// Whatever a call draws lies in what TakeChanged returns next: a pixel left out would stay
// stale on the screen.
TEST_F(RasterSurfaceTest, TakeChangedCoversEveryPixelDrawn) {
  std::vector<Case> cases = ShapeCases();
  // 24 rays, 0.2618 radians (about 15 degrees) apart, go right round from a point off the pixel
  // grid, crossing tile borders at every slope; every third is dotted.
  cases.push_back({"lines of every slope across tile borders", [](Surface& s, Rgb c) {
                     for (int i = 0; i < 24; ++i) {
                       const double a = i * 0.2618;
                       s.Line({50.3, 40.6}, {50.3 + 90 * std::cos(a), 40.6 + 90 * std::sin(a)}, c,
                              i % 3 == 0 ? kDotted : kThin);
                     }
                   }, {}});
  for (const double scale : {1.0, 2.0, 1.5}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << " at scale " << scale);
      RasterSurface surface({100, 80}, Smoothing::kAliased, scale);
      surface.Clear(kGrey);
      // The Clear's whole-picture change is taken first, so the next region holds only what the
      // drawing changed.
      surface.TakeChanged();
      const QImage empty = surface.Image().copy();
      c.draw(surface, kBlack);
      const QRegion changed = surface.TakeChanged();
      int outside = 0;
      for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
          outside += surface.Image().pixel(x, y) != empty.pixel(x, y) &&
                     !changed.contains(QPoint(static_cast<int>(x / scale), static_cast<int>(y / scale)));
      EXPECT_EQ(outside, 0);
    }
  }
}

// Pictures for files are antialiased but keep the window's pixel positions.
TEST_F(RasterSurfaceTest, AntialiasedPictureKeepsThePixelPositions) {
  // Lines and boxes on whole pixels and a rounded pixel must fill exactly the aliased pixels, with
  // no blended fringe around them.
  RasterSurface surface({100, 80}, Smoothing::kAntialiased);
  surface.Clear(kGrey);
  surface.Line({10, 20}, {30, 20}, kBlack, kThin);
  surface.FilledBox({40, 40}, {44, 42}, kBlack);
  // (60.2, 59.8) rounds to pixel (60, 60), as in the aliased case.
  surface.Pixel({60.2, 59.8}, kBlack);
  for (const Spot& spot : std::vector<Spot>{{20, 20, true}, {20, 19, false}, {20, 21, false}, {40, 40, true},
                                            {44, 42, true}, {45, 42, false}, {60, 60, true}, {61, 60, false}}) {
    SCOPED_TRACE(::testing::Message() << "pixel " << spot.x << "," << spot.y);
    EXPECT_EQ(surface.Image().pixel(spot.x, spot.y), spot.set ? Black() : Grey());
  }
}

TEST_F(RasterSurfaceTest, ResizeGivesAFreshPictureOfTheNewSize) {
  for (const Smoothing smoothing : {Smoothing::kAliased, Smoothing::kAntialiased}) {
    // The old picture is made black so that any of it carried over would show.
    RasterSurface surface({100, 80}, smoothing);
    surface.Clear(kBlack);
    surface.Resize({30, 20});
    EXPECT_EQ(surface.ClientSize().width, 30);
    EXPECT_EQ(surface.ClientSize().height, 20);
    // The fresh picture is grey without a Clear, and drawing reaches its new last pixel (29, 19).
    EXPECT_EQ(surface.Image().pixel(29, 19), Grey());
    surface.Line({0, 19}, {29, 19}, kBlack, kThin);
    EXPECT_EQ(surface.Image().pixel(29, 19), Black());
  }
}

}  // namespace
}  // namespace zm
