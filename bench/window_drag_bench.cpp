// One drag step through the real window: a mouse move with the left button delivered to the
// canvas, the core's step (recompute and redraw into the window's raster surface) and the
// canvas's synchronous repaint, flushed to the platform. On the 60-step benchmark figure, at the
// start-up size and at 1920 x 1080, and on a small figure (a triangle with its centres and
// circles) at the start-up size, on the platform of the program's QApplication (bench/main.cpp).
// pixels_per_step is the area the canvas repaints per step: the tiles of the picture drawn into.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>

#include "figure/modes.h"
#include "qt/window/canvas.h"
#include "qt/window/zm_win.h"
#include "source_dir.h"
#include "view/render.h"
#include "view/viewport.h"
#include "window/file_commands.h"

namespace {

const std::string kBenchFigure = ZM_SOURCE_DIR + "/tests/fixtures/bench60.txt";
const std::string kSmallFigure = ZM_SOURCE_DIR + "/examples/triangle-centres.txt";
constexpr QSize kFullHd{1920, 1080};

// Adds up the area of the canvas's paint events.
class PaintedArea : public QObject {
 public:
  long long pixels = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += 1LL * r.width() * r.height();
    }
    return false;
  }
};

// The window at `canvasSize` (or its start-up size when empty), the figure loaded and point 1
// taken for a drag, as "1点を動かす" and a click on it leave it.
void DragSteps(benchmark::State& state, const std::string& figure, QSize canvasSize) {
  zm::ZMwin window;
  window.show();
  // The status bar's height follows the width, so the size is set until the canvas has it.
  for (int tries = 0; tries < 3 && !canvasSize.isEmpty() && window.Drawing().size() != canvasSize; ++tries) {
    window.resize(window.size() + canvasSize - window.Drawing().size());
    QApplication::processEvents();
  }
  QApplication::processEvents();
  zm::App& app = window.Run();
  if (zm::LoadFigure(app, figure) != zm::FileStatus::kDone) {
    state.SkipWithError("cannot load the benchmark figure");
    return;
  }
  zm::Redraw(app);
  app.MovingPoint = 1;
  app.FirstMove = zm::kTrue;
  zm::PushMode(app, zm::kModeDeform);

  QWidget& canvas = window.Drawing();
  const zm::PixelPoint start = zm::ToPixel(app, {app.fig.Points[1].x, app.fig.Points[1].y});
  const QPointF a(start.x, start.y);
  const QPointF b = a + QPointF(7, 5);
  PaintedArea painted;
  canvas.installEventFilter(&painted);
  long long steps = 0;
  for (auto _ : state) {
    const QPointF to = steps % 2 == 0 ? b : a;
    QMouseEvent move(QEvent::MouseMove, to, canvas.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
    ++steps;
  }
  canvas.removeEventFilter(&painted);
  state.counters["pixels_per_step"] = static_cast<double>(painted.pixels) / static_cast<double>(std::max(steps, 1LL));
  state.counters["canvas_w"] = canvas.width();
  state.counters["canvas_h"] = canvas.height();
}

void BM_WindowDragStep_StartupSize(benchmark::State& state) { DragSteps(state, kBenchFigure, {}); }
BENCHMARK(BM_WindowDragStep_StartupSize)->Unit(benchmark::kMicrosecond);

void BM_WindowDragStep_FullHd(benchmark::State& state) { DragSteps(state, kBenchFigure, kFullHd); }
BENCHMARK(BM_WindowDragStep_FullHd)->Unit(benchmark::kMicrosecond);

void BM_WindowDragStep_SmallFigure(benchmark::State& state) { DragSteps(state, kSmallFigure, {}); }
BENCHMARK(BM_WindowDragStep_SmallFigure)->Unit(benchmark::kMicrosecond);

}  // namespace
