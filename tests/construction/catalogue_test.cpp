/*
 * Tests ProcInputs, which writes a step's input and output slot kinds and the construction
 * settings from the catalogue row of the step's code. The fixture enters step 3 with stale kinds
 * and indices in every slot, so each test can tell what ProcInputs writes from what it leaves. The
 * cases cover simple and composite codes, the new free point, blanks around a code, and codes that
 * have no row.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "construction/catalogue.h"
#include "figure/figure.h"

namespace zm {
namespace {

using Kinds = std::array<std::int16_t, kSlots>;

// One-letter aliases keep each case row short.
constexpr std::int16_t P = kPoint, L = kLine, C = kCircle, N = kNeedsNumber, E = kInputsEnd;
constexpr std::int16_t kUnset = -1;
constexpr std::int16_t kStaleKind = 9;    // left in the slots by an earlier use of the step
constexpr std::int16_t kStaleIndex = 7;

// A figure whose step 3 is being entered; its slots still hold what an earlier step left there
// and the per-construction settings are as a construction start leaves them (-1).
class CatalogueTest : public ::testing::Test {
 protected:
  static constexpr int kStep = 3;

  void SetUp() override { Fresh(); }

  // Called again for each case, so one code's writes cannot carry into the next.
  void Fresh() {
    NewFigure(fig, kStandardCapacity);
    fig.StepCount = kStep;
    for (int s = 1; s <= kSlots; ++s) {
      fig.StepIn[kStep][s] = {kStaleKind, kStaleIndex};
      fig.StepOut[kStep][s] = {kStaleKind, kStaleIndex};
    }
  }

  // The code is stored in step kStep before ProcInputs reads it.
  void Enter(std::string_view code) {
    fig.StepCode[kStep].Assign(code);
    ProcInputs(fig);
  }

  Figure fig;
};

struct Case {
  const char* code;
  Kinds inputs;
  Kinds outputs;
  Kinds newKind;
  std::int16_t needLineKind1;
};

// Every setting is still -1, as left by a construction start.
constexpr Kinds kNoSettings{kUnset, kUnset, kUnset, kUnset, kUnset};

TEST_F(CatalogueTest, WritesTheKindsAndSettingsOfTheCodesRow) {
  const Case cases[] = {
      {"P3", {P, P, P}, {P}, {1, kUnset, kUnset, kUnset, kUnset}, kUnset},
      {"PC2", {L, C}, {P, P}, {1, 1, kUnset, kUnset, kUnset}, kUnset},
      {"PN", {P, P, N, N}, {P}, {1, kUnset, kUnset, kUnset, kUnset}, kUnset},
      {"PO-1", {P}, {P}, {1, kUnset, kUnset, kUnset, kUnset}, kUnset},
      {"L1", {P, P}, {L}, kNoSettings, kUnset},
      {"L4", {L}, {L}, kNoSettings, 1},
      {"L5", {P, C}, {L, L}, kNoSettings, kUnset},
      {"LH1", {P, P, P}, {L}, {2, kUnset, kUnset, kUnset, kUnset}, kUnset},
      {"LH2", {P, P, P, N, N}, {L}, kNoSettings, kUnset},
      {"LPG+", {}, {}, kNoSettings, kUnset},
      {"C1", {P, N}, {C}, kNoSettings, kUnset},
      {"C4", {L}, {C}, kNoSettings, 1},
      {"ND2P", {P, P}, {N}, kNoSettings, kUnset},
      {"NA3*", {P, P, P}, {N}, kNoSettings, kUnset},
      {"NSIN", {N}, {N}, kNoSettings, kUnset},
      {"CALC", {}, {N}, kNoSettings, kUnset},
      // Composites: the end marker follows the last real input.
      {"PNEQ", {P, P, N, E}, {}, kNoSettings, kUnset},
      {"LH2+", {P, P, P, N, E}, {}, kNoSettings, kUnset},
      {"LPGN", {N, E}, {}, kNoSettings, kUnset},
      {"LRGN", {N, P, P, E}, {}, kNoSettings, kUnset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Fresh();
    Enter(c.code);
    for (int s = 1; s <= kSlots; ++s) {
      SCOPED_TRACE(s);
      // The expected index is always 0, and unlisted array elements are 0. For "P3", the inputs
      // {P, P, P, 0, 0} require slots 4 and 5 to be rewritten with kind 0, not left stale.
      EXPECT_EQ(fig.StepIn[kStep][s], (ObjRef{c.inputs[s - 1], 0}));
      EXPECT_EQ(fig.StepOut[kStep][s], (ObjRef{c.outputs[s - 1], 0}));
      // NewKind is indexed by output slot, from 1 to kSlots.
      EXPECT_EQ(fig.NewKind[s], c.newKind[s - 1]);
    }
    // Only the first NeedLineKind entry is checked.
    EXPECT_EQ(fig.NeedLineKind[1], c.needLineKind1);
  }
}

// With four points counted, PNEW's output is point 4. The new point is already in the count, its
// input slot is empty, and its mark kind is kMarkFree.
TEST_F(CatalogueTest, ANewFreePointGetsMarkKindZeroAndThePointAlreadyCounted) {
  fig.ObjCount[kPoint] = 4;
  Enter("PNEW");
  EXPECT_EQ(fig.StepOut[kStep][1], (ObjRef{kPoint, 4}));
  EXPECT_EQ(fig.StepOut[kStep][2], ObjRef{});
  EXPECT_EQ(fig.StepIn[kStep][1], ObjRef{});
  EXPECT_EQ(fig.NewKind[1], kMarkFree);
}

// Blanks around a code still find its row, and the row's own code has no blanks.
TEST_F(CatalogueTest, FindsTheRowWithBlanksAroundTheCode) {
  Enter("  PC1");
  EXPECT_EQ(fig.StepIn[kStep][1], (ObjRef{L, 0}));
  EXPECT_EQ(fig.StepOut[kStep][1], (ObjRef{P, 0}));
  ASSERT_NE(FindProc(" PC1 "), nullptr);
  EXPECT_EQ(FindProc(" PC1 ")->code, "PC1");
}

// For these codes, including lowercase "pc1", there is no row. ProcInputs then zeroes the indices
// but leaves the stale kinds, and NewKind and NeedLineKind stay -1.
TEST_F(CatalogueTest, ACodeWithoutARowClearsTheIndicesAndLeavesEverythingElse) {
  for (const char* code : {"PBND", "NA3M", "XYZ", "", "pc1"}) {
    SCOPED_TRACE(code);
    Fresh();
    EXPECT_EQ(FindProc(code), nullptr);
    Enter(code);
    for (int s = 1; s <= kSlots; ++s) {
      EXPECT_EQ(fig.StepIn[kStep][s], (ObjRef{kStaleKind, 0}));
      EXPECT_EQ(fig.StepOut[kStep][s], (ObjRef{kStaleKind, 0}));
      EXPECT_EQ(fig.NewKind[s], kUnset);
    }
    EXPECT_EQ(fig.NeedLineKind[1], kUnset);
  }
}

}  // namespace
}  // namespace zm
