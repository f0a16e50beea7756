/*
 * Checks that dragging a point records traces of the moving objects into LocusTables and draws
 * them again on a later redraw. A DragScene builds a small figure, starts the deformation and
 * records every call made to its surface. The first two tests drive a whole drag step with DragTo
 * and then inspect the per-kind record counts and the drawn shapes. The LocusTableTest fixture
 * calls TraceObject and DrawTraces directly to pin how a table grows, where it stops, and the
 * drawing order. Records are stored from index 1, and LocusCount of a kind holds the last index
 * used.
 */
#include "view/locus.h"

#include <gtest/gtest.h>

#include "view/drag.h"
#include "view/drag_scene.h"

namespace zm {
namespace {

constexpr Rgb kDarkRed{128, 0, 0};    // colour code 4
constexpr Rgb kDarkGreen{0, 128, 0};  // colour code 2

// A trace is stored only when LocusSW is on and the moving object has a non-zero locus colour. The
// expected counts follow from that: two point records (old and new place) and one line record.
TEST(LocusTest, ADragStoresAndRedrawsTracesOnlyWithTheSwitchOnAndALocusColour) {
  struct Case {
    const char* name;
    bool locusOn;
    std::int16_t locusColour;  // of the moving point and of the segment
    int wantPoints;            // the moving point at its old and at its new place
    int wantLines;             // the segment at its old place
  };
  const Case cases[] = {
      {"switch on, locus colour 4", true, 4, 2, 1},
      {"switch off", false, 4, 0, 0},
      {"switch on, locus colour 0", true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragScene scene;
    const ObjRef a = scene.FreePoint(0, 0);
    const ObjRef b = scene.FreePoint(2, 0);
    const ObjRef segment = scene.Line(a, b, 1);
    scene.Point(a).locusColour = c.locusColour;
    // The segment gets locus colour 2 whenever the point has one, so the third case turns off the
    // traces of both objects at once.
    scene.app.fig.Lines[segment.index].locusColour = c.locusColour == 0 ? 0 : 2;
    scene.app.LocusSW = Bool16(c.locusOn);
    scene.StartDeformation(a);

    // Moving a from (0,0) to (1,1) also moves the segment, so the segment is traced at its old
    // place running from (0,0) to (2,0).
    DragTo(scene.app, 1, 1);

    const LocusTables& loci = scene.app.fig.loci;
    ASSERT_EQ(loci.LocusCount[kPoint], c.wantPoints);
    ASSERT_EQ(loci.LocusCount[kLine], c.wantLines);
    EXPECT_EQ(loci.LocusCount[kCircle], 0);
    if (c.wantPoints > 0) {
      // Index 1 holds the first record because the tables start at 1, not 0.
      EXPECT_EQ(loci.LocusPoints[1].x, 0) << "stored at its old place first";
      EXPECT_EQ(loci.LocusPoints[2].x, 1) << "then at its new place";
      EXPECT_EQ(loci.LocusPoints[1].colour, 4) << "a stored trace carries its locus colour";
      EXPECT_EQ(loci.LocusLines[1].end1.x, 0);
      EXPECT_EQ(loci.LocusLines[1].colour, 2);
    }

    // Dropping the drag's own calls leaves only what Redraw draws, so the traces are counted apart
    // from the live figure.
    scene.surface.Forget();
    Redraw(scene.app);
    // Each stored point trace is redrawn as one dark-red pixel, once at (0,0) and once at (1,1).
    EXPECT_EQ(scene.Count(PixelAt(scene.Px(0, 0), kDarkRed)), c.wantPoints > 0 ? 1 : 0);
    EXPECT_EQ(scene.Count(PixelAt(scene.Px(1, 1), kDarkRed)), c.wantPoints > 0 ? 1 : 0);
    EXPECT_EQ(scene.Count(LineFrom(scene.Px(0, 0), scene.Px(2, 0), kDarkGreen)), c.wantLines);
  }
}

// An object whose check the marking left at kUnaffected is drawn during the step, but in neither
// its locus colour nor the background colour. A kValid object is traced when the switch is on and
// erased when it is off.
TEST(LocusTest, AnObjectLeftOutByTheMarkingIsNeitherErasedNorTraced) {
  struct Case {
    const char* name;
    std::int16_t check;
    bool locusOn;
    int wantTraced;  // drawn in its locus colour during the step
    int wantErased;  // drawn in the background colour during the step
  };
  const Case cases[] = {
      {"unaffected (check 2), switch on", kUnaffected, true, 0, 0},
      {"unaffected (check 2), switch off", kUnaffected, false, 0, 0},
      {"valid, switch on", kValid, true, 1, 0},
      {"valid, switch off", kValid, false, 0, 1},
  };
  constexpr Rgb kPurple{128, 0, 128};  // colour code 5
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragScene scene;
    const ObjRef a = scene.FreePoint(0, 0);
    // A circle that no step makes, with the check state a file may bring in.
    const std::int16_t index = ++scene.app.fig.ObjCount[kCircle];
    CircleRec& circle = scene.app.fig.Circles[index];
    circle.centre = {5, 5};
    circle.radius = 1;
    circle.locusColour = 5;
    scene.app.LocusSW = Bool16(c.locusOn);
    scene.StartDeformation(a);
    // The check is set after StartDeformation, so the step sees this case's value.
    circle.check = c.check;

    DragTo(scene.app, 1, 1);

    // The pixel radius is taken from the circle's world radius of 1, so it matches the recorded
    // circle call.
    const double radius = ToPixelLength(scene.app, 1);
    EXPECT_EQ(scene.Count(CircleAt(scene.Px(5, 5), radius, kPurple)), c.wantTraced);
    EXPECT_EQ(scene.Count(CircleAt(scene.Px(5, 5), radius, kGrey)), c.wantErased);
    EXPECT_EQ(scene.Count(CircleAt(scene.Px(5, 5), radius, kBlackRgb)), 1) << "drawn at its place as always";
    // A circle record is stored exactly when the circle was drawn in its locus colour.
    EXPECT_EQ(scene.app.fig.loci.LocusCount[kCircle], c.wantTraced);
  }
}

// A free point at (3,4) with locus colour 9 and the switch on, so each TraceObject call on p adds
// one point record.
class LocusTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p = scene.FreePoint(3, 4);
    scene.Point(p).locusColour = 9;
    scene.app.LocusSW = kTrue;
  }

  DragScene scene;
  ObjRef p;
  LocusTables& loci = scene.app.fig.loci;
};

// When a table with 201 entries (indices 0 to 200) is full, the 201st record grows it by 50 to 251
// entries. The record already at index 200 survives the growth.
TEST_F(LocusTableTest, TheTwoHundredAndFirstRecordGrowsTheTableByFiftyKeepingItsContents) {
  loci.LocusCount[kPoint] = 200;
  loci.LocusPoints[200].x = 7;

  TraceObject(scene.app, p);

  EXPECT_EQ(loci.LocusCount[kPoint], 201);
  EXPECT_EQ(loci.LocusPoints.size(), 251u);
  EXPECT_EQ(loci.LocusPoints[200].x, 7);
  EXPECT_EQ(loci.LocusPoints[201].x, 3);
  EXPECT_EQ(loci.LocusPoints[201].colour, 9);
}

// One record short of kMaxLocusRecords, the next trace reaches the maximum and logs
// kLocusFullMessage. Later traces of that kind are dropped without a new message, until
// ResetTraces clears the tables.
TEST_F(LocusTableTest, RecordingOfAKindStopsAtItsLargestCountAndTheUserIsToldOnce) {
  const std::vector<std::string> toldFull = {"message: " + std::string(kLocusFullMessage)};
  loci.LocusCount[kPoint] = kMaxLocusRecords - 1;
  scene.shell.ClearLog();

  TraceObject(scene.app, p);
  ASSERT_EQ(loci.LocusCount[kPoint], kMaxLocusRecords);
  EXPECT_EQ(scene.shell.Log(), toldFull);
  const std::size_t size = loci.LocusPoints.size();
  EXPECT_GT(size, static_cast<std::size_t>(kMaxLocusRecords));
  // Growth starts from 201 entries and adds 50 at a time, so any size reached is 201 plus a
  // multiple of 50.
  EXPECT_EQ((size - 201) % 50, 0u) << "the table grows by whole blocks of 50";
  EXPECT_EQ(loci.LocusPoints[kMaxLocusRecords].x, 3);

  // The point moves to x = 8, but the full table keeps its last record at x = 3 and its size.
  scene.Point(p).x = 8;
  TraceObject(scene.app, p);
  EXPECT_EQ(loci.LocusCount[kPoint], kMaxLocusRecords);
  EXPECT_EQ(loci.LocusPoints.size(), size);
  EXPECT_EQ(loci.LocusPoints[kMaxLocusRecords].x, 3);
  EXPECT_EQ(loci.LocusCount[kLine], 0) << "the other kinds still record";
  EXPECT_EQ(scene.shell.Log(), toldFull) << "told once, not on every step";

  ResetTraces(loci);
  // Count and size are set back to one below the limit, so the next trace again reaches the
  // maximum.
  loci.LocusCount[kPoint] = kMaxLocusRecords - 1;
  loci.LocusPoints.resize(kMaxLocusRecords + 1);
  scene.shell.ClearLog();
  TraceObject(scene.app, p);
  EXPECT_EQ(scene.shell.Log(), toldFull) << "told again once the traces were cleared";
}

// DrawTraces draws stored records in the order points, lines, circles, using each record's colour
// field (4, dark red) and printing no labels. A record stored with check kInvalid is skipped.
TEST_F(LocusTableTest, DrawTracesDrawsPointsThenLinesThenCirclesWithoutLabels) {
  CircleRec circle;
  circle.centre = {1, 1};
  circle.radius = 2;
  circle.check = kValid;
  circle.colour = 4;
  LineRec line;
  line.end1 = {0, 0};
  line.end2 = {1, 0};
  line.direction = {1, 0};
  line.kind = 1;
  line.check = kValid;
  line.colour = 4;
  PointRec point;
  point.x = 2;
  point.y = 3;
  point.check = kValid;
  point.colour = 4;
  PointRec gone = point;
  gone.check = kInvalid;
  loci.LocusCircles[1] = circle;
  loci.LocusLines[1] = line;
  loci.LocusPoints[1] = gone;
  loci.LocusPoints[2] = point;
  loci.LocusCount[kCircle] = 1;
  loci.LocusCount[kLine] = 1;
  loci.LocusCount[kPoint] = 2;

  DrawTraces(scene.app);

  const std::vector<Drawn>& calls = scene.surface.Calls();
  ASSERT_EQ(calls.size(), 3u) << "a stored record that was invalid is not drawn; no labels";
  EXPECT_TRUE(PixelAt(scene.Px(2, 3), kDarkRed)(calls[0]));
  EXPECT_TRUE(LineFrom(scene.Px(0, 0), scene.Px(1, 0), kDarkRed)(calls[1]));
  EXPECT_TRUE(CircleAt(scene.Px(1, 1), ToPixelLength(scene.app, 2), kDarkRed)(calls[2]));
}

}  // namespace
}  // namespace zm
