/*
 * Implements the main window as the core's Shell. App is built over this window, the raster
 * surface and the file system, and calls back into the methods here for menus, panels, dialogs,
 * files and pictures. Input arrives from the canvas, the menu actions, the panels' event filter
 * and the modeless dialogs. Each of these runs a core handler and then AfterEvent, which either
 * ends the program after Quit or has the canvas show the surface. Menu items are found by control
 * name in actions_, and panels by 1-based number in panels_. Dialogs and the report window are
 * made on first use and then kept.
 */
#include "qt/window/zm_win.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QSysInfo>
#include <QTime>

#include "qt/picture_file.h"
#include "qt/window/about_dialog.h"
#include "qt/window/canvas.h"
#include "qt/window/new_constchk_dialog.h"
#include "qt/window/sel_num_dialog.h"
#include "qt/window/text_viewer.h"
#include "window/commands.h"
#include "window/main_window.h"
#include "window/menu_tree.h"

namespace zm {

namespace {

// The core numbers the panels 1 to 4. Panel 3 may shrink to one pixel, and the last panel takes
// the spare width.
constexpr int kPanels = 4;
constexpr int kLocusPanel = 3;

// Decodes by the view's length, so the text needs no terminating null.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The folder of the sample figures: installed beside the program, or the source tree's when the
// program runs from its build folder.
QString ExamplesFolder() {
  // The installed folder is found relative to the executable's folder, for example
  // bin/../share/zomeda/examples. canonicalPath resolves the "..".
  const QString installed = QCoreApplication::applicationDirPath() + "/../share/zomeda/examples";
  if (QFileInfo(installed).isDir()) return QDir(installed).canonicalPath();
#ifdef ZM_SOURCE_EXAMPLES
  if (QFileInfo(QStringLiteral(ZM_SOURCE_EXAMPLES)).isDir()) return QStringLiteral(ZM_SOURCE_EXAMPLES);
#endif
  return QDir::homePath();
}

}  // namespace

// Members are constructed in declaration order, surface_ and files_ before app_, so App receives
// references to objects that already exist. The surface starts at 1×1 pixels.
ZMwin::ZMwin() : surface_({1, 1}, Smoothing::kAliased), app_(*this, surface_, files_) {
  setObjectName("ZMwin");
  canvas_ = new Canvas(app_, surface_, [this] { AfterEvent(); }, this);
  setCentralWidget(canvas_);
  BuildMenus();
  BuildStatusBar();
  // StartRun comes after the menus and panels are built, because Shell methods it can reach look
  // them up in actions_ and panels_.
  StartRun(app_);
  canvas_->setFocus();
  adjustSize();
  // Centres the window on the primary screen's available area; the move is skipped when there is
  // no primary screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

ZMwin::~ZMwin() = default;

// An item's parent must already be in menus, or at() throws. Items with kNone become menus,
// top-level when parent is empty. All other items become actions that pass their control name to
// MenuClick.
void ZMwin::BuildMenus() {
  std::map<std::string_view, QMenu*> menus;
  for (const MenuItem& item : MenuTree()) {
    const QString control = Q(item.control);
    QAction* action = nullptr;
    if (item.command == MenuCommand::kNone) {
      QMenu* menu = item.parent.empty() ? menuBar()->addMenu(Q(item.caption))
                                        : menus.at(item.parent)->addMenu(Q(item.caption));
      menu->setObjectName(control);
      menus[item.control] = menu;
      action = menu->menuAction();
    } else {
      action = menus.at(item.parent)->addAction(Q(item.caption));
      const std::string name(item.control);
      connect(action, &QAction::triggered, this, [this, action, name] {
        // A checkable item ticks itself when clicked; the tick is the core's to set.
        if (action->isCheckable()) action->setChecked(!action->isChecked());
        MenuClick(app_, name);
        AfterEvent();
      });
    }
    action->setObjectName(control);
    action->setEnabled(item.enabled);
    // Only items that start ticked are made checkable here; SetMenuChecked makes other items
    // checkable later.
    if (item.checked) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    // Submenus are stored too, through their menuAction, so SetMenuEnabled can reach them by
    // control name.
    actions_[std::string(item.control)] = action;
  }
}

void ZMwin::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("ZMStatus1");
  bar->setSizeGripEnabled(true);
  for (int i = 0; i < kPanels; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("ZMStatus1Panel%1").arg(i + 1));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(i + 1 == kLocusPanel ? 1 : 40);
    // The filter turns clicks on a panel into ZMStatus1_PanelClick.
    panel->installEventFilter(this);
    bar->addWidget(panel, i == kPanels - 1 ? 1 : 0);
    panels_[static_cast<std::size_t>(i)] = panel;
  }
}

// A press on a panel is passed to the core as the panel's 1-based number and consumed. Every other
// event goes on to the base class.
bool ZMwin::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < kPanels; ++i) {
      if (watched != panels_[static_cast<std::size_t>(i)]) continue;
      ZMStatus1_PanelClick(app_, i + 1);
      AfterEvent();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Quit only sets quitting_, so the core's handler finishes before the next AfterEvent closes the
// window and leaves the event loop.
void ZMwin::AfterEvent() {
  if (quitting_) {
    close();
    QCoreApplication::quit();
    return;
  }
  canvas_->ShowNow();
}

void ZMwin::Open(const QString& path) {
  OpenFigureFile(app_, Utf8(path));
  // The file's folder becomes the start folder of the next file dialog.
  lastFolder_ = QFileInfo(path).absolutePath();
  AfterEvent();
}

QAction* ZMwin::ActionOf(std::string_view control) const {
  const auto it = actions_.find(control);
  return it == actions_.end() ? nullptr : it->second;
}

void ZMwin::MessageBox(std::string_view text) {
  // A modal box titled with the application name; exec blocks until OK.
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), Q(text), QMessageBox::Ok, this);
  box.exec();
}

void ZMwin::Beep() { QApplication::beep(); }

void ZMwin::SetCaption(std::string_view text) { setWindowTitle(Q(text)); }

void ZMwin::SetStatusPanel(int panel, std::string_view text) {
  // Panel numbers outside 1 to 4 are ignored.
  if (panel >= 1 && panel <= kPanels) panels_[static_cast<std::size_t>(panel - 1)]->setText(Q(text));
}

// A plain panel keeps a margin as wide as the raised frame, so that a change of bevel never
// changes the status bar's height: that would resize the canvas and redraw the whole figure.
void ZMwin::SetPanelBevel(int panel, PanelBevel bevel) {
  if (panel < 1 || panel > kPanels) return;
  QLabel* label = panels_[static_cast<std::size_t>(panel - 1)];
  const bool raised = bevel == PanelBevel::kRaised;
  label->setFrameStyle(raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
  // lineWidth is the frame's thickness, so the content area stays the same with or without a
  // frame.
  const int margin = raised ? 0 : label->lineWidth();
  label->setContentsMargins(margin, margin, margin, margin);
}

// An item shows a tick box only once it has been ticked: most items never are.
void ZMwin::SetMenuChecked(std::string_view control, bool checked) {
  // Unticking an item that was never made checkable changes nothing, so the item gets no tick box.
  if (QAction* action = ActionOf(control); action != nullptr && (checked || action->isCheckable())) {
    action->setCheckable(true);
    action->setChecked(checked);
  }
}

void ZMwin::SetMenuEnabled(std::string_view control, bool enabled) {
  if (QAction* action = ActionOf(control)) action->setEnabled(enabled);
}

// For example, 12:00:01.500 is 43201500 ms, which returns 43201.5.
double ZMwin::SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

std::optional<std::string> ZMwin::InputBox(std::string_view prompt, std::string_view title,
                                           std::string_view defaultText) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(this, Q(title), Q(prompt), QLineEdit::Normal, Q(defaultText), &ok);
  // Cancel gives nullopt, while OK with an empty box gives an empty string, so the core can tell
  // the two apart.
  if (!ok) return std::nullopt;
  return Utf8(answer);
}

// Before any file dialog has ended, the dialogs start in the sample folder.
QString ZMwin::StartFolder() { return lastFolder_.isEmpty() ? ExamplesFolder() : lastFolder_; }

std::optional<std::string> ZMwin::FileOpenDialog() {
  const QString path = QFileDialog::getOpenFileName(this, QString(), StartFolder());
  // An empty path means the dialog was cancelled, and lastFolder_ stays unchanged.
  if (path.isEmpty()) return std::nullopt;
  lastFolder_ = QFileInfo(path).absolutePath();
  return Utf8(path);
}

std::optional<std::string> ZMwin::FileSaveDialog() {
  const QString path = QFileDialog::getSaveFileName(this, QString(), StartFolder());
  if (path.isEmpty()) return std::nullopt;
  lastFolder_ = QFileInfo(path).absolutePath();
  return Utf8(path);
}

std::optional<std::string> ZMwin::PictureSaveDialog() {
  // The filter offers PNG and SVG.
  const QString path = QFileDialog::getSaveFileName(this, QString(), StartFolder(),
                                                    QString::fromUtf8("PNG 画像 (*.png);;SVG 画像 (*.svg)"));
  if (path.isEmpty()) return std::nullopt;
  lastFolder_ = QFileInfo(path).absolutePath();
  return Utf8(path);
}

// Each dialog is created on first use and then reused, so it keeps its position. The number dialog
// is refreshed before it shows, so it opens with the core's current state.
void ZMwin::ShowDialog(Dialog dialog) {
  QWidget* shown = nullptr;
  switch (dialog) {
    case Dialog::kSelNum:
      if (selNum_ == nullptr) selNum_ = new SelNumDialog(app_, [this] { AfterEvent(); }, this);
      selNum_->Refresh();
      shown = selNum_;
      break;
    case Dialog::kNewConstchk:
      if (newConstchk_ == nullptr) newConstchk_ = new NewConstchkDialog(app_, [this] { AfterEvent(); }, this);
      shown = newConstchk_;
      break;
    case Dialog::kAbout:
      if (about_ == nullptr) about_ = new AboutDialog(app_, [this] { AfterEvent(); }, this);
      shown = about_;
      break;
  }
  shown->show();
  shown->raise();
  shown->activateWindow();
}

void ZMwin::HideDialog(Dialog dialog) {
  // Any value other than kSelNum or kNewConstchk selects the about dialog. A dialog never created
  // is null and is not touched, but focus returns to the canvas in every case.
  QWidget* hidden = dialog == Dialog::kSelNum ? static_cast<QWidget*>(selNum_)
                    : dialog == Dialog::kNewConstchk ? static_cast<QWidget*>(newConstchk_)
                                                     : static_cast<QWidget*>(about_);
  if (hidden != nullptr) hidden->hide();
  canvas_->setFocus();
}

void ZMwin::ShowReport(std::string_view text) {
  // The report window is reused, and SetText replaces its whole text.
  if (report_ == nullptr) report_ = new TextViewer(this);
  report_->SetText(Q(text));
  report_->show();
  report_->raise();
}

std::string ZMwin::EncodePicture(PictureFormat format, PixelSize size, const DrawPicture& draw) {
  return EncodedPicture(format, size, draw);
}

void ZMwin::CopyPicture(PixelSize size, const DrawPicture& draw) {
  // The clipboard picture is drawn antialiased, unlike the aliased canvas surface.
  RasterSurface picture(size, Smoothing::kAntialiased);
  draw(picture);
  // copy() gives the clipboard its own pixels, apart from picture, which is destroyed on return.
  QGuiApplication::clipboard()->setImage(picture.Image().copy());
}

std::optional<std::string> ZMwin::SystemInfo() {
  // Always returns a value: the OS name, kernel type and version, and the Qt runtime version.
  const QString text = QString::fromUtf8("オペレーティングシステム: %1\nカーネル: %2 %3\nQt: %4")
                           .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                                QSysInfo::kernelVersion(), QString::fromLatin1(qVersion()));
  return Utf8(text);
}

void ZMwin::Quit() { quitting_ = true; }

}  // namespace zm
