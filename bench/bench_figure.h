#pragma once
// The 60-step benchmark figure on a window-sized surface, loaded and drawn as after
// "例の読み込み".

#include <benchmark/benchmark.h>

#include "figure/modes.h"
#include "source_dir.h"
#include "view/render.h"
#include "view/viewport.h"
#include "window/file_commands.h"
#include "window/main_window.h"

namespace zm::benchfigure {

inline const std::string kBenchFigure = ZM_SOURCE_DIR + "/tests/fixtures/bench60.txt";
inline constexpr PixelSize kWindow{640, 480};

// Start-up on the surface, the figure loaded and drawn once; false (and the benchmark skipped)
// when the figure cannot be loaded.
inline bool LoadAndRedraw(App& app, benchmark::State& state) {
  StartRun(app);
  if (LoadFigure(app, kBenchFigure) != FileStatus::kDone) {
    state.SkipWithError("cannot load the benchmark figure");
    return false;
  }
  Redraw(app);
  return true;
}

}  // namespace zm::benchfigure
