#pragma once
// ZMwin, the program's main window: the menu bar built from the core's menu tree, the canvas,
// the status bar ZMStatus1 with its four panels, and the window system's side of the shell:
// message boxes, input boxes, file dialogs, the modeless dialogs and the report window.

#include <QLabel>
#include <QMainWindow>
#include <array>
#include <map>
#include <string>

#include "figure/app.h"
#include "platform/shell.h"
#include "platform_posix/posix_file_system.h"
#include "qt/raster_surface.h"

class QAction;
class QMenu;

namespace zm {

class Canvas;
class SelNumDialog;
class NewConstchkDialog;
class AboutDialog;
class TextViewer;

class ZMwin : public QMainWindow, public Shell {
 public:
  ZMwin();
  ~ZMwin() override;

  App& Run() { return app_; }
  Canvas& Drawing() { return *canvas_; }
  // The picture the canvas shows, as the core drew it.
  const QImage& Picture() const { return surface_.Image(); }
  // Loads a construction file as "例の読み込み" does.
  void Open(const QString& path);
  // Mirrors the core after a handler: the canvas shows the picture, and a quit ends the window.
  void AfterEvent();

  // Shell.
  void MessageBox(std::string_view text) override;
  void Beep() override;
  void SetCaption(std::string_view text) override;
  void SetStatusPanel(int panel, std::string_view text) override;
  void SetPanelBevel(int panel, PanelBevel bevel) override;
  void SetMenuChecked(std::string_view control, bool checked) override;
  void SetMenuEnabled(std::string_view control, bool enabled) override;
  double SecondsSinceMidnight() override;
  std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::optional<std::string> FileOpenDialog() override;
  std::optional<std::string> FileSaveDialog() override;
  std::optional<std::string> PictureSaveDialog() override;
  void ShowDialog(Dialog dialog) override;
  void HideDialog(Dialog dialog) override;
  void ShowReport(std::string_view text) override;
  std::optional<std::string> SystemInfo() override;
  std::string EncodePicture(PictureFormat format, PixelSize size, const DrawPicture& draw) override;
  void CopyPicture(PixelSize size, const DrawPicture& draw) override;
  void Quit() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildStatusBar();
  QAction* ActionOf(std::string_view control) const;
  QString StartFolder();

  RasterSurface surface_;
  PosixFileSystem files_;
  App app_;
  Canvas* canvas_ = nullptr;
  std::array<QLabel*, 4> panels_{};
  std::map<std::string, QAction*, std::less<>> actions_;  // by control name
  SelNumDialog* selNum_ = nullptr;
  NewConstchkDialog* newConstchk_ = nullptr;
  AboutDialog* about_ = nullptr;
  TextViewer* report_ = nullptr;
  QString lastFolder_;  // where the last file dialog ended
  bool quitting_ = false;
};

}  // namespace zm
