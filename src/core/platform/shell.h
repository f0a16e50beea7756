#pragma once
// What the core asks of the window system besides drawing. Every call is synchronous and
// returns its answer, so every handler runs to completion; the modeless dialogs keep their
// state in the core, and the shell only shows it and forwards their buttons as calls.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/alerts.h"
#include "platform/surface.h"

namespace zm {

// The small windows beside the main window.
enum class Dialog {
  kSelNum,       // ZMSelNum, "数値の選択": state in App::dialogs.selNum
  kNewConstchk,  // NewConstchk, "新規作図の確認"
  kAbout,        // ZMfrmAbout, the version box
};

enum class PanelBevel { kNone, kRaised };

enum class PictureFormat { kPng, kSvg };

class Shell : public Alerts {
 public:
  virtual void SetCaption(std::string_view text) = 0;
  // Status panels 1 ... 4.
  virtual void SetStatusPanel(int panel, std::string_view text) = 0;
  virtual void SetPanelBevel(int panel, PanelBevel bevel) = 0;
  // The tick and the enabled state of the menu item with this control name.
  virtual void SetMenuChecked(std::string_view control, bool checked) = 0;
  virtual void SetMenuEnabled(std::string_view control, bool enabled) = 0;
  // The platform's timer: seconds since midnight.
  virtual double SecondsSinceMidnight() = 0;

  // A one-line input box; nothing when it is cancelled.
  virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                              std::string_view defaultText) = 0;
  // The file-open and file-save dialogs; nothing when they are cancelled.
  virtual std::optional<std::string> FileOpenDialog() = 0;
  virtual std::optional<std::string> FileSaveDialog() = 0;
  // The file-save dialog for a picture, offering PNG and SVG.
  virtual std::optional<std::string> PictureSaveDialog() = 0;

  // Shows a modeless dialog, or shows it again after its state changed; returns at once.
  virtual void ShowDialog(Dialog dialog) = 0;
  virtual void HideDialog(Dialog dialog) = 0;
  // What the system is, for the version box's "システム情報" (operating system, kernel, window
  // system library); nothing when it cannot be told.
  virtual std::optional<std::string> SystemInfo() = 0;
  // The report window "作図データの分析" with the text (CR LF line ends).
  virtual void ShowReport(std::string_view text) = 0;
  // A picture of the client area for the user: the shell makes an antialiased surface of the
  // size and `draw` paints a full redraw on it; the shell then gives the encoded file (empty
  // when it cannot be made) or puts the picture on the clipboard.
  using DrawPicture = std::function<void(Surface&)>;
  virtual std::string EncodePicture(PictureFormat format, PixelSize size, const DrawPicture& draw) = 0;
  virtual void CopyPicture(PixelSize size, const DrawPicture& draw) = 0;

  // Ends the program after the current handler ("終了", or the window closed by its frame).
  virtual void Quit() = 0;
};

}  // namespace zm
