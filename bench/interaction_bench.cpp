// A construction entered with the mouse on the 60-step benchmark figure, on the window's aliased
// 640 x 480 raster surface: the click that completes a construction (the step appended, the
// objects made, the labels rebuilt, every step recomputed and the figure drawn again), and a
// click while picking that moves the offer to another point (the old one withdrawn and drawn
// plain, the new one offered, status panel 4 set).

#include <benchmark/benchmark.h>

#include <chrono>

#include "alloc_counter.h"
#include "bench_figure.h"
#include "cli/scripted_shell.h"
#include "construction/construction.h"
#include "construction/picking.h"
#include "construction/undo_redo.h"
#include "platform_posix/posix_file_system.h"
#include "qt/gui_session.h"
#include "qt/raster_surface.h"

namespace {

using zm::benchfigure::kWindow;
using zm::benchfigure::LoadAndRedraw;

zm::Vec2 PointAt(const zm::App& app, int i) { return {app.fig.Points[i].x, app.fig.Points[i].y}; }

// Clicks until the nearest point is chosen: the first click offers it, the second chooses it.
void ChoosePoint(zm::App& app, int i) {
  const zm::Vec2 at = PointAt(app, i);
  if (app.pick.PickCurrent.index != i) zm::PickClick(app, at.x, at.y);
  zm::PickClick(app, at.x, at.y);
}

// The figure with its last step ("C2", a circle through a point about a centre) undone, so that
// the benchmark can make that circle again and again.
struct Session {
  zm::GuiSession gui;
  zm::RasterSurface surface{kWindow};
  zm::ScriptedShell shell;
  zm::PosixFileSystem files;
  zm::App app{shell, surface, files};

  bool Start(benchmark::State& state) {
    if (!LoadAndRedraw(app, state)) return false;
    zm::UndoLastStep(app);
    return true;
  }
};

void BM_CompletingClick_Raster(benchmark::State& state) {
  Session s;
  if (!s.Start(state)) return;
  const zm::Vec2 second = PointAt(s.app, 3);  // point 2 is offered first: a click on 3 moves the offer
  const int kSteps = s.app.fig.StepCount + 1;
  for (auto _ : state) {
    zm::StartConstruction(s.app, "C2");
    ChoosePoint(s.app, 1);
    zm::PickClick(s.app, second.x, second.y);  // offers point 3
    if (s.app.pick.PickCurrent.index != 3) {
      state.SkipWithError("point 3 is not on offer");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    zm::PickClick(s.app, second.x, second.y);  // chooses it: the circle is made and drawn
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (s.app.fig.StepCount != kSteps || zm::CurrentMode(s.app) != zm::kModeStandard) {
      state.SkipWithError("the click did not complete the construction");
      break;
    }
    zm::UndoLastStep(s.app);
  }
}
// Timed by hand: only the completing click, not the clicks before it or the undo after it.
BENCHMARK(BM_CompletingClick_Raster)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PickingClick_Raster(benchmark::State& state) {
  Session s;
  if (!s.Start(state)) return;
  zm::StartConstruction(s.app, "C2");
  const zm::Vec2 a = PointAt(s.app, 3), b = PointAt(s.app, 4);
  zm::PickClick(s.app, a.x, a.y);
  const long before = zm::AllocationCount();
  for (auto _ : state) {
    zm::PickClick(s.app, b.x, b.y);
    zm::PickClick(s.app, a.x, a.y);
  }
  zm::ReportAllocations(state, before);
  state.counters["per_click"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PickingClick_Raster)->Unit(benchmark::kMicrosecond);

}  // namespace
