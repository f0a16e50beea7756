// The window on the offscreen platform: the menu tree as widgets, a construction by menu and
// canvas clicks, the number dialog, an option box, the menus of the drag mode, the locus panel
// and the picture export.

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QBackingStore>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <set>

#include "figure/modes.h"
#include "qt/raster_surface.h"
#include "qt_window/window_fixture.h"
#include "view/render.h"
#include "window/menu_tree.h"

namespace zm::windowtest {
namespace {

TEST_F(QtWindowTest, EveryMenuItemExistsWithItsCaptionAndInitialState) {
  for (const MenuItem& item : MenuTree()) {
    const QString control = QString::fromUtf8(item.control.data(), static_cast<qsizetype>(item.control.size()));
    QAction* action = window.findChild<QAction*>(control);
    ASSERT_NE(action, nullptr) << item.control;
    EXPECT_EQ(action->text().toStdString(), item.caption) << item.control;
    EXPECT_EQ(action->isEnabled(), item.enabled) << item.control;
    EXPECT_EQ(action->isChecked(), item.checked) << item.control;
    if (item.command == MenuCommand::kNone) {
      EXPECT_NE(window.findChild<QMenu*>(control), nullptr) << item.control;
    }
  }
}

TEST_F(QtWindowTest, MenuAndCanvasClicksBuildTheCircumcircle) {
  BuildTriangleWithCircle();
  EXPECT_EQ(app().fig.ObjCount[kPoint], 3);
  EXPECT_EQ(app().fig.ObjCount[kCircle], 1);
  EXPECT_EQ(CurrentMode(app()), kModeStandard);
  // The clicks landed where they were made: each point sits at its pixel.
  for (std::size_t i = 0; i < kTriangle.size(); ++i) {
    const PointRec& point = app().fig.Points[i + 1];
    EXPECT_EQ(PixelOf({point.x, point.y}), kTriangle[i]) << i;
  }
}

QWidget* NumberDialog(ZMwin& window) { return window.findChild<QWidget*>("ZMSelNum"); }

void Press(QWidget* dialog, const char* button) {
  auto* found = dialog->findChild<QPushButton*>(button);
  ASSERT_NE(found, nullptr) << button;
  ASSERT_TRUE(found->isVisible()) << button;
  QTest::mouseClick(found, Qt::LeftButton);
}

TEST_F(QtWindowTest, NumberDialogAnswersByItsButtons) {
  PlacePoints({kTriangle[0], kTriangle[1]});
  // A circle about A with a typed radius: "2.5cm" is the number 2.5.
  Trigger("mnuCPN");
  Choose(kTriangle[0]);
  QWidget* dialog = NumberDialog(window);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  Press(dialog, "NewNum");
  QTest::keyClicks(dialog->findChild<QLineEdit*>("Text1"), "2.5cm");
  Press(dialog, "NewNumOK");
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_EQ(app().fig.ObjCount[kCircle], 1);
  EXPECT_EQ(app().fig.ObjCount[kNumber], 1);
  EXPECT_DOUBLE_EQ(app().fig.Numbers[1].value, 2.5);

  // The distance AB, then its sine picked from the list; "キャンセル" gives a step up.
  Trigger("mnuMdis2P");
  Choose(kTriangle[0]);
  Choose(kTriangle[1]);
  ASSERT_EQ(app().fig.ObjCount[kNumber], 2);
  Trigger("mnuMFcos");
  Press(dialog, "Command1");
  Press(dialog, "Cmd_Cancel");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(app().fig.ObjCount[kNumber], 2);
  Trigger("mnuMFsin");
  Press(dialog, "Command1");
  auto* list = dialog->findChild<QListWidget*>("NumList");
  ASSERT_GE(list->count(), 2);
  list->setCurrentRow(1);
  Press(dialog, "Cmd_OK");
  ASSERT_EQ(app().fig.ObjCount[kNumber], 3);
  // Line 2 is number 2, the distance; the functions take degrees.
  EXPECT_DOUBLE_EQ(app().fig.Numbers[3].value, std::sin(app().fig.Numbers[2].value * std::numbers::pi / 180));
}

TEST_F(QtWindowTest, OptionBoxSetsTheDigitsAndItsCancelKeepsThem) {
  AnswerInputBox("2", true);
  Trigger("mnuKeta");
  EXPECT_EQ(app().ValueDigits, 2);
  AnswerInputBox("7", false);
  Trigger("mnuKeta");
  EXPECT_EQ(app().ValueDigits, 2);
}

bool TopMenuEnabled(ZMwin& window, const char* control) {
  return window.findChild<QMenu*>(control)->menuAction()->isEnabled();
}

TEST_F(QtWindowTest, DragModeDisablesTheStandardOnlyMenusUntilEscape) {
  PlacePoints(kTriangle);
  Trigger("mnuDeform1Pt");
  Choose(kTriangle[2]);
  ASSERT_EQ(CurrentMode(app()), kModeDeform);
  for (const char* menu : {"mnuFile", "mnuDeform", "mnuConstruction", "mnuMeasure", "mnuOption"})
    EXPECT_FALSE(TopMenuEnabled(window, menu)) << menu;
  for (const char* menu : {"mnuHelp", "mnuZom", "mnuLocus"}) EXPECT_TRUE(TopMenuEnabled(window, menu)) << menu;

  // A move with the left button down drags point C to the pixel under the mouse.
  const QPoint to = kTriangle[2] + QPoint(20, 10);
  QMouseEvent move(QEvent::MouseMove, to, canvas().mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&canvas(), &move);
  EXPECT_EQ(PixelOf({app().fig.Points[3].x, app().fig.Points[3].y}), to);

  Key(Qt::Key_Escape);
  EXPECT_EQ(CurrentMode(app()), kModeStandard);
  for (const char* menu : {"mnuFile", "mnuDeform", "mnuConstruction", "mnuMeasure", "mnuOption"})
    EXPECT_TRUE(TopMenuEnabled(window, menu)) << menu;
}

// A drag step repaints only the tiles it drew into: what reaches the screen must still be the
// whole picture, as a full repaint of the canvas shows it.
TEST_F(QtWindowTest, AfterADragTheScreenShowsThePictureWithNothingStale) {
  BuildTriangleWithCircle();
  Trigger("mnuDeform1Pt");
  Choose(kTriangle[2]);
  ASSERT_EQ(CurrentMode(app()), kModeDeform);
  for (int step = 1; step <= 12; ++step) {
    const QPoint to = kTriangle[2] + QPoint(9 * step, 4 * step);
    QMouseEvent move(QEvent::MouseMove, to, canvas().mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &move);
  }
  const double ratio = canvas().devicePixelRatioF();
  const QPoint corner = canvas().mapTo(&window, QPoint(0, 0)) * ratio;
  // What the offscreen platform shows is the window's backing store, in device pixels.
  const auto* store = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
  ASSERT_NE(store, nullptr);
  const QImage screen = store->convertToFormat(QImage::Format_RGB32);
  const QImage shown = screen.copy(QRect(corner, canvas().size() * ratio));
  const QImage full = canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), full.size());
  int stale = 0;
  for (int y = 0; y < full.height(); ++y)
    for (int x = 0; x < full.width(); ++x) stale += shown.pixel(x, y) != full.pixel(x, y);
  EXPECT_EQ(stale, 0);
}

TEST_F(QtWindowTest, LocusPanelClickSwitchesTheRecording) {
  auto* panel = window.findChild<QLabel*>("ZMStatus1Panel3");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(), QString::fromUtf8("×軌"));
  QTest::mouseClick(panel, Qt::LeftButton);
  EXPECT_EQ(panel->text(), QString::fromUtf8("軌"));
  EXPECT_NE(app().LocusSW, 0);
  QTest::mouseClick(panel, Qt::LeftButton);
  EXPECT_EQ(panel->text(), QString::fromUtf8("×軌"));
  EXPECT_EQ(app().LocusSW, 0);
}

TEST_F(QtWindowTest, ExportWritesThePictureOfTheFigure) {
  BuildTriangleWithCircle();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Without an extension the picture is a PNG.
  const QString path = dir.filePath("figure");
  AnswerModal([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // The whole path typed into the name box, as a user may: the dialog's folder view, which
    // loads in the background, plays no part in the answer.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(path);
    dialog->QDialog::accept();
  });
  Trigger("mnuSavePicture");
  QImage picture;
  ASSERT_TRUE(picture.load(path + ".png", "PNG"));
  EXPECT_EQ(picture.size(), canvas().size());
  // The circle's outline crosses the picture: it is not one colour.
  EXPECT_NE(picture.pixel(0, 0), picture.pixel(kTriangle[0]));
}

// The logical pixels that are not the background, from the top-left pixel of each block.
QRect InkedArea(const QImage& image, int scale) {
  const QRgb background = image.pixel(0, 0);
  QRect inked;
  for (int y = 0; y < image.height(); y += scale)
    for (int x = 0; x < image.width(); x += scale)
      if (image.pixel(x, y) != background) inked |= QRect(x / scale, y / scale, 1, 1);
  return inked;
}

std::set<QRgb> Colours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours;
}

// On a screen of more device pixels (ctest runs this once more with QT_SCALE_FACTOR=2) the
// canvas is drawn at the device's resolution, not scaled up: no colours blended by scaling,
// and at twice the pixels, curves finer than the logical pixel's blocks. The figure covers the
// same logical area as on a plain screen.
TEST_F(QtWindowTest, TheFigureIsCrispAndAsLargeOnAScreenOfMorePixels) {
  const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
  ASSERT_EQ(canvas().devicePixelRatioF(), ratio);
  const int scale = static_cast<int>(ratio);
  for (const QPoint& p : kTriangle) ASSERT_TRUE(canvas().rect().contains(p)) << "the screen is too small";
  BuildTriangleWithCircle();
  const QImage shot = canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), canvas().size() * scale);

  RasterSurface plain({canvas().width(), canvas().height()});
  RedrawOnto(app(), plain);
  const std::set<QRgb> palette = Colours(plain.Image());
  for (const QRgb colour : Colours(shot)) EXPECT_TRUE(palette.contains(colour)) << std::hex << colour;
  int finer = 0;
  for (int y = 0; y + scale <= shot.height(); y += scale)
    for (int x = 0; x + scale <= shot.width(); x += scale)
      for (int d = 1; d < scale * scale; ++d) finer += shot.pixel(x + d % scale, y + d / scale) != shot.pixel(x, y);
  if (scale > 1) {
    EXPECT_GT(finer, 0);
  }

  const QRect expected = InkedArea(plain.Image(), 1), seen = InkedArea(shot, scale);
  EXPECT_FALSE(expected.isEmpty());
  for (const auto& [a, b] : {std::pair{expected.left(), seen.left()}, {expected.top(), seen.top()},
                             {expected.right(), seen.right()}, {expected.bottom(), seen.bottom()}})
    EXPECT_NEAR(a, b, 2) << "plain " << expected.x() << "," << expected.y() << " " << expected.width() << "x"
                         << expected.height();
}

}  // namespace
}  // namespace zm::windowtest
