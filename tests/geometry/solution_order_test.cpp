/*
 * Checks that SolutionOrderOf takes the two recorded points from the snapshot table at the indices
 * named by step 9's output slots 1 and 2, not from the live point table, and copies that step's
 * swap flag.
 */
#include <gtest/gtest.h>

#include "figure/figure.h"
#include "geometry/step_io.h"

namespace zm {
namespace {

TEST(SolutionOrderOf, ReadsTheSnapshotOfTheStepsOutputsAndTheStepsFlag) {
  Figure fig;
  NewFigure(fig, kStandardCapacity);
  fig.SnapshotPoints[4].x = 1;
  fig.SnapshotPoints[4].y = 2;
  fig.SnapshotPoints[7].x = 3;
  fig.SnapshotPoints[7].y = 4;
  fig.Points[4].x = 50;  // the live table is not what was drawn
  fig.StepOut[9][1] = {kPoint, 4};
  fig.StepOut[9][2] = {kPoint, 7};
  fig.SwapFlag[9] = kTrue;

  SolutionOrder order = SolutionOrderOf(fig, 9);
  EXPECT_EQ(order.recorded1.x, 1);
  EXPECT_EQ(order.recorded1.y, 2);
  EXPECT_EQ(order.recorded2.x, 3);
  EXPECT_EQ(order.recorded2.y, 4);
  EXPECT_EQ(order.swapFlag, kTrue);
}

}  // namespace
}  // namespace zm
