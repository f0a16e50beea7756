/*
 * Carries out the shared steps of the fuzz targets. Each Run starts the app headless over
 * in-memory files, and LoadBytes stores the input under one fixed path and reports whether the
 * loader took it. CheckRoundTrip redraws, saves and reloads into a fresh Run, and compares the
 * reports. For made values it compares a second reload with the first. Every broken property goes
 * through Fail, which prints and aborts.
 */
#include "fuzz_run.h"

#include <cstdio>
#include <cstdlib>

#include "window/run_consistency.h"
#include "text/report.h"
#include "view/render.h"
#include "window/file_commands.h"
#include "window/main_window.h"

namespace zm::fuzz {

namespace {

// Kept as a std::string because the file calls take const std::string& paths.
const std::string kPath(kFigurePath);

// Saves the figure of `from` and loads the bytes into `into`.
void Reload(App& from, Run& into) {
  if (SaveFigure(from, kPath) != FileStatus::kDone) Fail("a figure could not be saved");
  std::string bytes;
  // Reads back the bytes the save just wrote into the same in-memory store, to feed them to `into`
  // as a fresh input.
  from.files.ReadWhole(kPath, bytes);
  if (!LoadBytes(into, bytes)) Fail("a saved figure does not load", bytes);
}

}  // namespace

Run::Run() {
  StartRun(app);
}

void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "fuzz property broken: %.*s\n%.*s\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

bool LoadBytes(Run& run, std::string_view bytes) {
  // Put replaces any earlier bytes at the path, so each load sees only the newest input.
  run.files.Put(kPath, bytes);
  return LoadFigure(run.app, kPath) == FileStatus::kDone;
}

void CheckConsistent(const App& app) {
  if (const auto fault = Inconsistency(app)) Fail("inconsistent run", *fault);
}

void CheckRoundTrip(App& app, Values values) {
  Redraw(app);
  const std::string before = ReportText(app.fig, kPath);
  // Reloading into a fresh Run means only the saved bytes carry over from the first run.
  Run again;
  Reload(app, again);
  const std::string after = ReportText(again.app.fig, kPath);
  if (values == Values::kRead) {
    if (after != before) Fail("the report changed in a save and reload", before + "\n--- after ---\n" + after);
    return;
  }
  // Made values may shift in their last digits on the first save, so the second reload is compared
  // with the first instead.
  Run third;
  Reload(again.app, third);
  const std::string settled = ReportText(third.app.fig, kPath);
  if (settled != after) Fail("the report changed in a second save and reload", after + "\n--- after ---\n" + settled);
}

}  // namespace zm::fuzz
