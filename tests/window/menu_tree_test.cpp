/*
 * Checks the static menu table that MenuTree lists and FindMenuItem looks up by control name. The
 * checks cover unique names, parents listed before their items, top-level menus in menu-bar order,
 * and construction items starting catalogue codes under the right top menu. Also checked: per-item
 * construction settings and initial enabled and ticked states.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "construction/catalogue.h"
#include "figure/interaction.h"
#include "window/menu_marks.h"
#include "window/menu_tree.h"

namespace zm {
namespace {

// The top-level menu an item belongs to.
std::string_view TopMenuOf(const MenuItem& item) {
  // Follows parent links until an item with an empty parent; this relies on every parent being
  // found, which the first test checks.
  const MenuItem* m = &item;
  while (!m->parent.empty()) m = FindMenuItem(m->parent);
  return m->control;
}

TEST(MenuTree, ControlsAreUniqueAndEveryParentIsAMenuListedBeforeItsItems) {
  std::set<std::string_view> seen;
  for (const MenuItem& item : MenuTree()) {
    SCOPED_TRACE(std::string(item.control));
    EXPECT_TRUE(item.control.starts_with("mn")) << "menu controls are named mnu...";
    EXPECT_FALSE(item.caption.empty());
    // insert reports false in second when the control is already in the set.
    EXPECT_TRUE(seen.insert(item.control).second) << "control listed twice";
    if (item.parent.empty()) continue;
    // seen only holds items met earlier in the walk, so this also proves the parent comes before
    // the item.
    EXPECT_TRUE(seen.contains(item.parent)) << "parent missing or listed after the item";
    const MenuItem* parent = FindMenuItem(item.parent);
    ASSERT_NE(parent, nullptr);
    // Menus and submenus carry kNone; only leaves start something.
    EXPECT_EQ(parent->command, MenuCommand::kNone) << "items sit only in menus and submenus";
  }
  EXPECT_EQ(FindMenuItem("mnuNoSuchItem"), nullptr);
}

// Every item whose state the run sets is in the tree: a name the shells do not know would be
// ignored silently.
TEST(MenuTree, TopLevelMenusInMenuBarOrderAndEveryItemTheRunMarks) {
  std::vector<std::string_view> top;
  for (const MenuItem& item : MenuTree())
    if (item.parent.empty()) top.push_back(item.control);
  const std::vector<std::string_view> expected = {
      "mnuFile", "mnuDeform", "mnuConstruction", "mnuMeasure", "mnuZom",
      "mnuLocus", "mnuOption", "mnuEdit", "mnuHelp"};
  EXPECT_EQ(top, expected);
  // Each control the run ticks or enables must have an item in the tree.
  for (std::string_view control : MarkedControls()) {
    SCOPED_TRACE(control);
    EXPECT_NE(FindMenuItem(control), nullptr);
  }
}

// Every code the user starts from a menu item; the other rows of the catalogue ("PNEW", "LH2",
// "LPG+", "CALC") come from the free-point placement, the expansion of composites or files.
constexpr const char* kMenuCodes[] = {
    "P1",   "P2",   "P3",   "P4",   "P5",   "P6",   "PC1",  "PC2",  "PC3",  "PNEQ", "PN",
    "PEXT", "PT1",  "PT2",  "PT3",  "PT4",  "PXY",  "PO+",  "PO-",  "PO*",  "PO/",  "PO^",
    "PO-1", "L1",   "L2",   "L3",   "L4",   "L5",   "L6",   "L7",   "L8",   "LH1",  "LH2+",
    "LPGN", "LRGN", "C1",   "C2",   "C3",   "C4",   "C5",   "C6",   "C7",   "ND2P", "NDPL",
    "NDPC", "ND2L", "NDLC", "ND2C", "NA3P", "NA3*", "NA3+", "NA2L", "NAR3", "NAR+", "NLC",
    "NRC",  "NSIN", "NCOS", "NTAN"};

TEST(MenuTree, ConstructionItemsStartCatalogueCodesAndReachEveryMenuCode) {
  std::set<std::string_view> started;
  for (const MenuItem& item : MenuTree()) {
    SCOPED_TRACE(std::string(item.control));
    // Items that start no construction must carry no code.
    if (item.command != MenuCommand::kConstruct) {
      EXPECT_TRUE(item.code.empty());
      continue;
    }
    EXPECT_NE(FindProc(item.code), nullptr) << item.code;
    // Measurements live under "測定", every other construction under "作図(継続)".
    EXPECT_EQ(TopMenuOf(item), item.code.starts_with('N') ? "mnuMeasure" : "mnuConstruction");
    started.insert(item.code);
  }
  for (const char* code : kMenuCodes) EXPECT_TRUE(started.contains(code)) << code;
  // kMenuCodes holds each code once, so with the loop above this size check makes the started
  // codes exactly the listed ones.
  EXPECT_EQ(started.size(), std::size(kMenuCodes));
  // These codes exist in the catalogue but no menu item starts them.
  for (const char* code : {"PNEW", "LH2", "LPG+", "CALC"}) {
    EXPECT_NE(FindProc(code), nullptr) << code;
    EXPECT_FALSE(started.contains(code)) << code;
  }
  EXPECT_EQ(FindMenuItem("mnuPnewFreeP")->command, MenuCommand::kFreePoint);
}

TEST(MenuTree, ItemsOfOneProcedureDifferOnlyInTheSettingsTheirHandlersWrite) {
  struct Case {
    const char* control;
    const char* code;
    // -1 stands for "no setting written".
    std::int16_t newKind1, needLineKind1;
  } cases[] = {
      {"mnlL2P", "L1", -1, -1},
      {"mnuS2P", "L1", kSegment, -1},
      {"mnuH2P", "L1", kHalfLine, -1},
      {"mnuLLP2", "L3", -1, -1},
      {"mnuSPLperpendicular", "L3", -1, -1},
      {"mnuHbisector", "LH1", kHalfLine, -1},
      {"mnuLperpendicular", "L4", -1, kSegment},
      {"mnuCdiameter", "C4", -1, kSegment},
  };
  std::set<std::string_view> withSettings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const MenuItem* item = FindMenuItem(c.control);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->command, MenuCommand::kConstruct);
    EXPECT_EQ(item->code, c.code);
    EXPECT_EQ(item->newKind1, c.newKind1);
    EXPECT_EQ(item->needLineKind1, c.needLineKind1);
    withSettings.insert(c.control);
  }
  // Every item outside the cases must leave both settings at -1.
  for (const MenuItem& item : MenuTree()) {
    if (withSettings.contains(item.control)) continue;
    SCOPED_TRACE(std::string(item.control));
    EXPECT_EQ(item.newKind1, -1);
    EXPECT_EQ(item.needLineKind1, -1);
  }
}

TEST(MenuTree, InitialStates) {
  const std::set<std::string_view> disabled = {
      "mnuDeformPts", "mnuVar", "mnuMcalc", "mnuLocusSet"};
  const std::set<std::string_view> ticked = {"mnuLocusOff", "mnuOchrDisp"};
  for (const MenuItem& item : MenuTree()) {
    SCOPED_TRACE(std::string(item.control));
    // Children of mnuLocusSet count as disabled too; only direct children are covered.
    const bool underDisabled = disabled.contains(item.control) || item.parent == "mnuLocusSet";
    EXPECT_EQ(item.enabled, !underDisabled);
    EXPECT_EQ(item.checked, ticked.contains(item.control));
  }
  // mnuMcalc is a leaf with kNothing, not kNone, so it is not a menu.
  EXPECT_EQ(FindMenuItem("mnuMcalc")->command, MenuCommand::kNothing) << "数式 starts nothing";
}

}  // namespace
}  // namespace zm
