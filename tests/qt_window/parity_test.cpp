// The same events through the real window (its widgets, on the offscreen platform) and through
// the played window of `zomeda-cli play`: after every event both show the same caption, status
// panels and bevels, menu states, messages and figure, pixel for pixel.

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/player.h"
#include "qt/picture_file.h"
#include "qt_window/window_fixture.h"
#include "window/menu_tree.h"

namespace zm::windowtest {
namespace {

// One event; mouse positions are pixels of the canvas, which both sides turn into the same
// world coordinates.
struct Event {
  // kind decides how a, b and c are read; menu holds the control name, or for kSavePicture the
  // file name.
  enum Kind { kMenu, kDown, kMove, kKey, kPanel, kResize, kSavePicture } kind;
  const char* menu = "";
  int a = 0, b = 0, c = 0;  // button, x, y; key code; panel; width, height
};

Event Menu(const char* control) { return {Event::kMenu, control}; }
// Down and RightDown put the button bit in a and the canvas pixel in b and c; Drag is a move with
// the left button held.
Event Down(int x, int y) { return {Event::kDown, "", kButtonLeft, x, y}; }
Event RightDown(int x, int y) { return {Event::kDown, "", kButtonRight, x, y}; }
Event Drag(int x, int y) { return {Event::kMove, "", kButtonLeft, x, y}; }
Event KeyDown(int code) { return {Event::kKey, "", code}; }
Event PanelClick(int panel) { return {Event::kPanel, "", panel}; }
// Resize gives the wanted canvas size, not the window's.
Event Resize(int width, int height) { return {Event::kResize, "", width, height}; }
// "図を画像として保存" answered with the file name in the test's folder.
Event SavePicture(const char* name) { return {Event::kSavePicture, name}; }

// Maps the key codes the player takes to Qt keys; any other code becomes Qt::Key_unknown.
Qt::Key QtKey(int code) {
  switch (code) {
    case kKeyEnter: return Qt::Key_Return;
    case kKeyEscape: return Qt::Key_Escape;
    case kKeyLeft: return Qt::Key_Left;
    case kKeyUp: return Qt::Key_Up;
    case kKeyRight: return Qt::Key_Right;
    case kKeyDown: return Qt::Key_Down;
    default: return Qt::Key_unknown;
  }
}

// Each bit maps on its own, so both buttons may be held at once.
Qt::MouseButtons QtButtons(int bits) {
  return (bits & kButtonLeft ? Qt::LeftButton : Qt::NoButton) |
         (bits & kButtonRight ? Qt::RightButton : Qt::NoButton);
}

// %.17g writes enough digits that the double reads back unchanged, so the played world point is
// the one the window's pixel gives.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

class Parity : public QtWindowTest {
 protected:
  void SetUp() override {
    QtWindowTest::SetUp();
    // On a screen of more device pixels the test is skipped rather than failed.
    if (canvas().devicePixelRatioF() != 1) GTEST_SKIP() << "the played window has one pixel a point";
    // Every message box of the window is read and answered as soon as it opens.
    QObject::connect(&answerer, &QTimer::timeout, [this] {
      // Polling every 5 ms finds each box while its own event loop runs; the text is recorded
      // before accept so it can be set against the played log.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        windowMessages.push_back(box->text().toStdString());
        box->accept();
      }
    });
    answerer.start(5);
    // Pictures the played shell saves are encoded with EncodedPicture.
    shell.SetPictureEncoder(EncodedPicture);
    Settle();
    // Once the window has settled the player is given the canvas's real size, so both sides start
    // from the same client area.
    Played("resize " + std::to_string(canvas().width()) + " " + std::to_string(canvas().height()));
  }

  void Played(const std::string& line) {
    const Player::Failure failure = player.Play(line);
    // An ASSERT leaves only this helper; the HasFailure check in ExpectParity then stops the
    // sequence.
    ASSERT_FALSE(failure) << line << ": " << *failure;
  }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  void SendMouse(QEvent::Type type, const Event& e) {
    const QPointF at(e.b, e.c);
    // A move changes no button and carries only the held ones; a press names the one button that
    // went down.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButton(int(QtButtons(e.a)));
    QMouseEvent event(type, at, canvas().mapToGlobal(at), button, QtButtons(e.a), Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &event);
  }

  std::string WorldOf(const Event& e) {
    // The world point comes from the played app's viewport while the window gets the raw pixel, so
    // the comparison also checks that both turn pixels into the same point.
    const Vec2 w = ToWorld(player.Run(), {static_cast<double>(e.b), static_cast<double>(e.c)});
    return std::to_string(e.a) + " " + Number(w.x) + " " + Number(w.y);
  }

  void Send(const Event& e) {
    switch (e.kind) {
      case Event::kMenu:
        Trigger(e.menu);
        Played(std::string("menu ") + e.menu);
        break;
      case Event::kDown:
        Played("down " + WorldOf(e));
        SendMouse(QEvent::MouseButtonPress, e);
        break;
      case Event::kMove:
        Played("move " + WorldOf(e));
        SendMouse(QEvent::MouseMove, e);
        break;
      case Event::kKey:
        QTest::keyClick(&canvas(), QtKey(e.a));
        Played("key " + std::to_string(e.a));
        break;
      case Event::kPanel:
        QTest::mouseClick(Panel(e.a), Qt::LeftButton);
        Played("panel " + std::to_string(e.a));
        break;
      case Event::kSavePicture: {
        // Both sides save into the same temporary folder, each under its own prefix, so Saved can
        // compare the names without it.
        const std::string windowPath = folder.filePath(QString("window-") + e.menu).toStdString();
        // The answer is queued before the trigger because Trigger does not return until the modal
        // dialog closes.
        AnswerModal([windowPath](QWidget* modal) {
          auto* dialog = qobject_cast<QFileDialog*>(modal);
          ASSERT_NE(dialog, nullptr);
          dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(windowPath));
          // The QDialog base accept is called, so QFileDialog's own handling of the name box is
          // skipped and the typed path is taken as it stands.
          dialog->QDialog::accept();
        });
        Trigger("mnuSavePicture");
        // The player gets its file answer before the menu line that asks for it.
        Played("answer file " + folder.filePath(QString("played-") + e.menu).toStdString());
        Played("menu mnuSavePicture");
        break;
      }
      case Event::kResize:
        // The window changes by the difference between the wanted and current canvas size, so the
        // canvas ends at exactly width by height whatever the menu and status bars take.
        window.resize(window.size() + QSize(e.a - canvas().width(), e.b - canvas().height()));
        Played("resize " + std::to_string(e.a) + " " + std::to_string(e.b));
        break;
    }
    // Lets queued paints and the answerer's timer run before the views are compared.
    Settle();
  }

  QLabel* Panel(int panel) {
    // Status panels are found by object names ending in their number, 1 to 4.
    return window.findChild<QLabel*>(QStringLiteral("ZMStatus1Panel%1").arg(panel));
  }

  std::vector<std::string> PlayedMessages() const {
    std::vector<std::string> out;
    for (const std::string& line : shell.Log())
      if (line.rfind("message: ", 0) == 0) out.push_back(line.substr(9));
    return out;
  }

  int DifferingPixels() {
    const QImage& shown = window.Picture();
    const QImage& played = surface.Image();
    // -1 marks different sizes, so it can never pass the comparison with 0.
    if (shown.size() != played.size()) return -1;
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) n += shown.pixel(x, y) != played.pixel(x, y);
    return n;
  }

  void ExpectSameView() {
    EXPECT_EQ(canvas().size(), QSize(surface.Image().width(), surface.Image().height()));
    EXPECT_EQ(DifferingPixels(), 0);
    EXPECT_EQ(window.windowTitle().toStdString(), shell.Caption());
    for (int panel = 1; panel <= 4; ++panel) {
      EXPECT_EQ(Panel(panel)->text().toStdString(), shell.Panel(panel)) << "panel " << panel;
      // A panel framed as QFrame::Panel counts as raised; both sides must agree either way.
      EXPECT_EQ(Panel(panel)->frameShape() == QFrame::Panel, shell.Bevel(panel) == PanelBevel::kRaised)
          << "bevel of panel " << panel;
    }
    // Every menu item is compared, not only those the events touch.
    for (const MenuItem& item : MenuTree()) {
      const std::string control(item.control);
      const QAction* action = Action(control.c_str());
      ASSERT_NE(action, nullptr) << control;
      EXPECT_EQ(action->isEnabled(), shell.Enabled(control)) << control;
      EXPECT_EQ(action->isChecked(), shell.Checked(control)) << control;
    }
    // The lists are compared whole, so the order and number of messages must match too.
    EXPECT_EQ(windowMessages, PlayedMessages());
    EXPECT_EQ(Saved("window-"), Saved("played-"));
  }

  void ExpectParity(const std::vector<Event>& events) {
    ExpectSameView();
    for (std::size_t i = 0; i < events.size(); ++i) {
      SCOPED_TRACE("after event " + std::to_string(i + 1));
      Send(events[i]);
      ExpectSameView();
      // The first event that breaks parity ends the run, so later differences do not bury it.
      if (HasFailure()) return;
    }
  }

  // The names of the pictures each side saved, without the side's prefix.
  std::set<std::string> Saved(const QString& prefix) const {
    std::set<std::string> names;
    // QDir::Files lists files only, never folders.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
      if (name.startsWith(prefix)) names.insert(name.mid(prefix.size()).toStdString());
    return names;
  }

  // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
  QTemporaryDir folder;
  QTimer answerer;
  std::vector<std::string> windowMessages;
  ScriptedShell shell;
  // Starts at one by one; the resize played in SetUp must bring it to the canvas's size before
  // ExpectSameView compares them.
  RasterSurface surface{{1, 1}};
  PosixFileSystem files;
  std::ostringstream printed;
  // Declared after shell, surface, files and printed, because members are built in declaration
  // order and the player is constructed from those four.
  Player player{shell, surface, files, printed};
};

// Points at the pixels of a triangle in the canvas at its start-up size.
constexpr int kAx = 150, kAy = 250, kBx = 300, kBy = 250, kCx = 225, kCy = 100;

TEST_F(Parity, BuildingPickingAndDraggingLookTheSame) {
  // Each event is followed by a full comparison; the sequence covers a refused menu, point
  // placement, a construction with repeated clicks, a picking given up, a panel click, drags and
  // arrow keys in the drag mode, resizes in the middle of a picking, and saves by name.
  ExpectParity({
      Menu("mnuCgaisetsu"),  // refused: no points yet
      Menu("mnuPnewFreeP"), Down(kAx, kAy), Down(kBx, kBy), Down(kCx, kCy), KeyDown(kKeyEscape),
      Menu("mnuCgaisetsu"), Down(kAx, kAy), Down(kBx, kBy), Down(kBx, kBy), Down(kCx, kCy),
      Down(kCx, kCy),
      Menu("mnuPjushin"), Down(kAx, kAy), RightDown(0, 0),  // given up
      PanelClick(3),
      // The offer of the drag picking raises panel 4's bevel; its marks must stay on the canvas.
      Menu("mnuDeform1Pt"), Down(kBx, kBy), Down(kBx, kBy), Drag(kBx + 10, kBy - 10),
      Drag(kBx + 20, kBy - 25), KeyDown(kKeyUp), KeyDown(kKeyEscape),
      Menu("mnuDeform1Pt"), Resize(520, 420), KeyDown(kKeyDown), KeyDown(kKeyEnter),
      KeyDown(kKeyRight), KeyDown(kKeyEscape),
      Menu("mnuCgaisetsu"), Down(kAx, kAy), Resize(480, 400), Down(kBx, kBy),
      KeyDown(kKeyEscape),
      // The name decides the format in either shell: none means PNG, and the case is free.
      SavePicture("figure"), SavePicture("figure.SVG"), SavePicture("figure.jpg"),
  });
}

}  // namespace
}  // namespace zm::windowtest
