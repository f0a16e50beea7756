#pragma once
// The drawing surface of the main window: it shows the persistent picture that the core draws
// into (paintEvent only copies it) and hands mouse and key events to the core's handlers, with
// positions mapped to world coordinates by the core's viewport.

#include <QWidget>
#include <functional>

#include "figure/app.h"
#include "qt/raster_surface.h"

namespace zm {

class Canvas : public QWidget {
 public:
  // `afterEvent` runs after every handler, so that the window mirrors the core's state.
  Canvas(App& app, RasterSurface& surface, std::function<void()> afterEvent, QWidget* parent);

  // Shows what the core drew, at once (a drag step is seen within its own event): only the tiles
  // of the picture drawn into are painted.
  void ShowNow();

  // The client area at start-up, in pixels.
  QSize sizeHint() const override { return {450, 390}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Gives the surface the canvas's size and the screen's pixel ratio, and has the core draw anew
  // when either changed.
  void FitSurface();

  App& app_;
  RasterSurface& surface_;
  std::function<void()> afterEvent_;
  bool refitQueued_ = false;  // a paint found the pixel ratio changed; the fit follows it
};

}  // namespace zm
