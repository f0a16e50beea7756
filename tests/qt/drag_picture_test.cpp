// The window's picture through a whole drag: every step erases the figure by drawing it again
// in the background colour and draws it anew without clearing, so moving a point away and back
// must give back exactly the picture of the full redraw, pixel for pixel.

#include <gtest/gtest.h>

#include "cli/scripted_shell.h"
#include "figure/modes.h"
#include "platform_posix/posix_file_system.h"
#include "qt/gui_session.h"
#include "qt/raster_surface.h"
#include "source_dir.h"
#include "view/drag.h"
#include "view/pick_marks.h"
#include "view/render.h"
#include "view/viewport.h"
#include "window/file_commands.h"
#include "window/main_window.h"

namespace zm {
namespace {

int CountDiffering(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

int CountColour(const QImage& image, Rgb colour) {
  const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == wanted;
  return n;
}

// The 60-step figure, drawn in full on the window's kind of surface.
class DragPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartRun(app);
    ASSERT_EQ(LoadFigure(app, ZM_SOURCE_DIR + "/tests/fixtures/bench60.txt"), FileStatus::kDone);
    Redraw(app);
  }

  GuiSession gui;
  RasterSurface surface{{640, 480}};
  ScriptedShell shell;
  PosixFileSystem files;
  App app{shell, surface, files};
};

TEST_F(DragPictureTest, MovingAPointAwayAndBackLeavesNoTrace) {
  const QImage redrawn = surface.Image().copy();

  app.MovingPoint = 1;
  for (int key : {kKeyRight, kKeyRight, kKeyUp, kKeyUp, kKeyRight}) KeyMove(app, key);
  EXPECT_GT(CountDiffering(surface.Image(), redrawn), 1000) << "the figure has moved";
  for (int key : {kKeyLeft, kKeyDown, kKeyDown, kKeyLeft, kKeyLeft}) KeyMove(app, key);
  EXPECT_EQ(CountDiffering(surface.Image(), redrawn), 0);
}

}  // namespace
}  // namespace zm

namespace zm {
namespace {

// With the locus switch on, each step leaves the moved objects' old places in their locus
// colour at once, not only at the next full redraw.
TEST_F(DragPictureTest, TracesShowAtTheStepThatMakesThem) {
  constexpr std::int16_t kTraceColour = 12;
  for (int i = 1; i <= app.fig.ObjCount[kCircle]; ++i) app.fig.Circles[i].locusColour = kTraceColour;
  for (int i = 1; i <= app.fig.ObjCount[kPoint]; ++i) app.fig.Points[i].locusColour = kTraceColour;
  app.LocusSW = kTrue;
  ASSERT_EQ(CountColour(surface.Image(), ColorOf(kTraceColour)), 0);

  app.MovingPoint = 1;
  app.FirstMove = kTrue;
  KeyMove(app, kKeyRight);
  const int afterOne = CountColour(surface.Image(), ColorOf(kTraceColour));
  EXPECT_GT(afterOne, 0);
  KeyMove(app, kKeyUp);
  EXPECT_GT(CountColour(surface.Image(), ColorOf(kTraceColour)), afterOne) << "the traces add up";
}

}  // namespace
}  // namespace zm

namespace zm {
namespace {

// A full redraw while something is on offer (a resize, a zoom) draws the picking's marks again.
TEST_F(DragPictureTest, APickingsMarksSurviveAFullRedraw) {
  ASSERT_TRUE(MenuClick(app, "mnuDeform1Pt"));
  const QImage offered = surface.Image().copy();
  Form_Resize(app);
  EXPECT_EQ(CountDiffering(surface.Image(), offered), 0) << "the offer and the circles are drawn again";
  Form_KeyDown(app, kKeyEscape, 0);
  Form_KeyDown(app, kKeyEscape, 0);

  // The 60-step figure is full: a smaller one takes the construction.
  ASSERT_EQ(LoadFigure(app, ZM_SOURCE_DIR + "/examples/triangle-centres.txt"), FileStatus::kDone);
  Redraw(app);
  const int offerColour = CountColour(surface.Image(), ColorOf(kColourOffered));
  const int chosenColour = CountColour(surface.Image(), ColorOf(kColourChosen));
  ASSERT_TRUE(MenuClick(app, "mnuCgaisetsu"));
  Form_KeyDown(app, kKeyEnter, 0);  // the first point is chosen, the second offered
  Form_Resize(app);
  EXPECT_GT(CountColour(surface.Image(), ColorOf(kColourOffered)), offerColour);
  EXPECT_GT(CountColour(surface.Image(), ColorOf(kColourChosen)), chosenColour);
}

}  // namespace
}  // namespace zm
