#pragma once
// What the run remembers between events while the user builds and picks: the picking, the
// construction being entered, the modeless dialogs and the enabled top-level menus. Plain data;
// the construction and window code decide what it holds.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "figure/records.h"
#include "platform/shell.h"

namespace zm {

// Picking: the candidates on offer, one kind at a time.
inline constexpr int kPickListEntries = 31;  // 0 ... 30; entry 0 holds no candidate

struct PickState {
  std::array<ObjRef, kPickListEntries> PickList{};  // entries 1 ... PickCount
  std::int16_t PickCount = 0;
  ObjRef PickCurrent;             // the candidate on offer; index 0 = none
  std::int16_t PickPos = 0;       // position of PickCurrent in PickList
  std::int16_t PickLineKind = -1; // line kind the slot being picked requires; -1 any
};

struct ConstructionState {
  ObjRef PlacingPoint;                    // free point being placed; null when none
  std::int16_t VertexCount = 0;           // vertices of the polygon being picked
  std::int16_t VertexNo = 0;              // number of the vertex picked next, 1 ... VertexCount
  std::vector<std::int16_t> VertexList;   // point indices, entries 0 ... VertexCount
};

// The number dialog ZMSelNum: list mode offers the existing numbers, new-number mode a text box.
enum class SelNumMode { kList, kNewNumber };

struct SelNumState {
  bool visible = false;
  SelNumMode mode = SelNumMode::kList;
  std::vector<std::string> NumList;  // line k (from 0) names number k + 1
  std::string Text1;                 // the new number as typed
  std::string Label3;                // Text1 read as a number, in its shortest text
  ObjRef SelectedNumber;             // kind 0; index 0 = cancelled
  friend bool operator==(const SelNumState&, const SelNumState&) = default;
};

struct DialogState {
  SelNumState selNum;
  bool newConstchkVisible = false;  // NewConstchk, "新規作図の確認"
  bool aboutVisible = false;        // ZMfrmAbout, the version box
};

// The menus that only the standard mode allows (file, deform, construction, measure, option):
// MenuEnabledSet switches them as the standard or the drag mode comes on top.
struct MenuState {
  bool standardMenus = true;
};

// What the status bar shows besides the mode, the file and the locus switch: the candidate
// named in panel 4 (none: the panel is empty) and the panels' bevels (entries 1 ... 4).
inline constexpr int kStatusPanels = 4;
struct StatusState {
  std::optional<ObjRef> pickNamed;
  std::array<PanelBevel, kStatusPanels + 1> bevel{};
};

// What the shell was last sent by the end of an event, so that the next one sends only what
// changed. Menu items are by their row in the menu tree.
struct MenuMark {
  bool enabled = true;
  bool checked = false;
  friend bool operator==(const MenuMark&, const MenuMark&) = default;
};
struct ShellShown {
  bool sent = false;  // nothing has been sent yet: the first end of an event sends everything
  std::string caption;
  std::array<std::string, kStatusPanels + 1> panels;
  std::array<PanelBevel, kStatusPanels + 1> bevel{};
  std::vector<MenuMark> menus;
  std::array<bool, 3> dialogs{};  // by Dialog
  SelNumState selNum;             // the number dialog's contents as last shown
};

}  // namespace zm
