#include "qt/window/canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/events.h"
#include "view/viewport.h"
#include "window/main_window.h"

namespace zm {

namespace {

// Shift state bits as the handlers take them: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftBits(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

int ButtonBits(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? kButtonLeft : 0) | (buttons & Qt::RightButton ? kButtonRight : 0);
}

// The key codes the handlers know; letters and digits keep their upper-case character codes and
// other keys pass through as Qt numbers them, which no handler acts on.
int KeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: return event.key();
  }
}

}  // namespace

Canvas::Canvas(App& app, RasterSurface& surface, std::function<void()> afterEvent, QWidget* parent)
    : QWidget(parent), app_(app), surface_(surface), afterEvent_(std::move(afterEvent)) {
  setObjectName("ZMcanvas");
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
}

void Canvas::ShowNow() {
  const QRegion changed = surface_.TakeChanged();
  if (!changed.isEmpty()) repaint(changed);
}

// The picture's pixels go to the screen one for one: at a pixel ratio above 1 the image has
// that many more, and the source rectangle is scaled to them.
void Canvas::paintEvent(QPaintEvent* event) {
  // Qt 6.4 sends no event of its own when the window moves to a screen of another pixel ratio.
  // The surface is fitted after this paint, as an event of its own: the full redraw it needs
  // may show a message, which must not open inside a paint.
  if (devicePixelRatioF() != surface_.Scale() && !refitQueued_) {
    refitQueued_ = true;
    QMetaObject::invokeMethod(this, [this] {
      refitQueued_ = false;
      FitSurface();
      afterEvent_();
      update();
    }, Qt::QueuedConnection);
  }
  // One copy of the region's bounding rectangle: the painter is clipped to the region itself.
  QPainter painter(this);
  const double scale = surface_.Scale();
  const QRect area = event->rect();
  const QRectF source(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale);
  painter.drawImage(QRectF(area), surface_.Image(), source);
}

void Canvas::resizeEvent(QResizeEvent*) {
  FitSurface();
  afterEvent_();
}

void Canvas::FitSurface() {
  surface_.Resize({width(), height()}, devicePixelRatioF());
  Form_Resize(app_);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  setFocus();
  const Vec2 at = ToWorld(app_, {event->position().x(), event->position().y()});
  Form_MouseDown(app_, ButtonBits(event->button()), ShiftBits(event->modifiers()), at.x, at.y);
  afterEvent_();
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  const Vec2 at = ToWorld(app_, {event->position().x(), event->position().y()});
  Form_MouseMove(app_, ButtonBits(event->buttons()), ShiftBits(event->modifiers()), at.x, at.y);
  afterEvent_();
}

void Canvas::keyPressEvent(QKeyEvent* event) {
  Form_KeyDown(app_, KeyCode(*event), ShiftBits(event->modifiers()));
  afterEvent_();
}

// Tab and the arrows stay with the canvas: they move points, not the keyboard focus.
bool Canvas::focusNextPrevChild(bool) { return false; }

}  // namespace zm
