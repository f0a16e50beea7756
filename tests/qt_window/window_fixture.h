#pragma once
// One window per test, shown on the offscreen platform and driven as a user drives it: menu
// items are triggered, the canvas and the status bar are clicked with Qt Test at the pixels of
// world points, and modal boxes are answered by a timer that finds the active modal dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "figure/records.h"
#include "platform/events.h"
#include "qt/window/canvas.h"
#include "qt/window/zm_win.h"
#include "view/viewport.h"

namespace zm::windowtest {

class QtWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  App& app() { return window.Run(); }
  QWidget& canvas() { return window.Drawing(); }

  QAction* Action(const char* control) { return window.findChild<QAction*>(control); }

  void Trigger(const char* control) {
    QAction* action = Action(control);
    ASSERT_NE(action, nullptr) << control;
    ASSERT_TRUE(action->isEnabled()) << control;
    action->trigger();
  }

  QPoint PixelOf(Vec2 world) {
    const PixelPoint p = ToPixel(app(), world);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  }

  void Click(QPoint pixel) { QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, pixel); }
  void Key(Qt::Key key) { QTest::keyClick(&canvas(), key); }

  // Free points with "自由な新しい点", one click each at the given pixels, ended with Escape.
  void PlacePoints(const std::vector<QPoint>& pixels) {
    Trigger("mnuPnewFreeP");
    for (const QPoint& p : pixels) Click(p);
    Key(Qt::Key_Escape);
  }

  // Chooses the point at `pixel` for the picking under way: a click on the point on offer
  // chooses it, a click elsewhere first offers the point nearest to it.
  void Choose(QPoint pixel) {
    const ObjRef& offered = app().pick.PickCurrent;
    if (offered.kind != kPoint ||
        PixelOf({app().fig.Points[offered.index].x, app().fig.Points[offered.index].y}) != pixel)
      Click(pixel);
    Click(pixel);
  }

  // Answers the next modal box with `answer` once it is open, from inside its own event loop.
  static void AnswerModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer)] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      timer->stop();
      timer->deleteLater();
      answer(modal);
    });
    timer->start();
  }
  // Types the text into the next input box, then presses its OK or its cancel.
  static void AnswerInputBox(const char* text, bool accept) {
    AnswerModal([text, accept](QWidget* modal) {
      auto* box = qobject_cast<QInputDialog*>(modal);
      ASSERT_NE(box, nullptr);
      box->setTextValue(text);
      if (accept) box->accept();
      else box->reject();
    });
  }


  // Three points near the middle of the canvas, as pixels.
  const std::vector<QPoint> kTriangle{{150, 250}, {300, 250}, {225, 100}};

  // A triangle and its circumcircle, built through the menus and the canvas.
  void BuildTriangleWithCircle() {
    PlacePoints(kTriangle);
    Trigger("mnuCgaisetsu");
    for (const QPoint& p : kTriangle) Choose(p);
  }

  ZMwin window;
};

}  // namespace zm::windowtest
