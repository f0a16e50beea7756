#pragma once
// The menu bar as one constant table: every top-level menu, submenu and item with its control
// name, caption, parent and initial state, and what a click on it does. The window and the
// scripted shell build the same tree from it.

#include <cstdint>
#include <span>
#include <string_view>

namespace zm {

// What a click on an item does; kConstruct starts the construction of the row's code.
enum class MenuCommand : std::uint8_t {
  kNone,  // a top-level menu or a submenu
  kNothing,  // an item that does nothing ("直線上", "円上")
  kConstruct,
  kFreePoint,
  kNew, kLoad, kSave, kExit,
  kSavePicture, kCopyPicture,  // the picture of the figure as a PNG or SVG file, or copied
  kDeform1Pt,
  kRedo, kUndo,
  kZoomDefault, kZoomIn, kZoomOut,
  kLocusOn, kLocusOff, kLocusReset,
  kChrDisp, kAxis, kWidth, kFont, kKeta,
  kReport, kBench, kVersion,
};

struct MenuItem {
  std::string_view control;  // objectName in the window, the word of a script's "menu" line
  std::string_view caption;
  std::string_view parent;   // control of the menu or submenu it is in; empty for top-level
  bool enabled;              // initial state; an item disabled here is never enabled
  bool checked;              // initial tick
  MenuCommand command;
  std::string_view code;     // procedure code of kConstruct
  std::int16_t newKind1;     // NewKind[1] set after the start; -1 none
  std::int16_t needLineKind1;  // NeedLineKind[1] set after the start; -1 none
};

// In menu-bar order: each menu or submenu comes before its items.
std::span<const MenuItem> MenuTree();
const MenuItem* FindMenuItem(std::string_view control);

}  // namespace zm
