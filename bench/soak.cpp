// zm_soak: the long runs that must not drift. First, drag steps of point A of the 60-step
// benchmark figure with a trace colour on every object: memory stays flat and the time per step
// at the end stays within 10 % of the time just after the trace tables filled, and the user is
// told once that they are full. Second, random construction and undo cycles through the
// window's own handlers: memory stays flat. The run's bookkeeping is checked after every step
// and every cycle. Prints its figures; exits 1 when a limit is broken.
//
//   zm_soak [DRAG_STEPS [CYCLES]]     (default 100000 and 10000)

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/null_surface.h"
#include "window/run_consistency.h"
#include "cli/scripted_shell.h"
#include "construction/construction.h"
#include "figure/modes.h"
#include "platform_posix/posix_file_system.h"
#include "source_dir.h"
#include "view/drag.h"
#include "view/locus.h"
#include "view/render.h"
#include "window/commands.h"
#include "window/file_commands.h"
#include "window/main_window.h"
#include "window/menu_tree.h"
#include "window/sel_num.h"

namespace zm {
namespace {

const std::string kBenchFigure = ZM_SOURCE_DIR + "/tests/fixtures/bench60.txt";
constexpr int kWindowSteps = 1000;        // drag steps timed together
constexpr int kComparedWindows = 5;       // medians of this many windows are compared
constexpr double kAllowedSlowdown = 1.10;
constexpr long kAllowedGrowthKiB = 1024;  // resident memory growth over a run once it is warm
constexpr int kCycleReport = 1000;
constexpr int kMaxStepsKept = 40;         // beyond this many steps a cycle always undoes
constexpr int kTriesPerConstruction = 12;

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

bool Consistent(const App& app, const char* where, long n) {
  const auto fault = Inconsistency(app);
  if (fault) std::printf("%s %ld: inconsistent: %s\n", where, n, fault->c_str());
  return !fault;
}

// The tables stop growing once every kind that records has reached its limit.
bool TablesSettled(const App& app, std::array<std::int16_t, kObjCountEntries>& lastCounts) {
  const auto& counts = app.fig.loci.LocusCount;
  const bool anyFull = std::any_of(counts.begin(), counts.end(),
                                   [](std::int16_t c) { return c >= kMaxLocusRecords; });
  const bool settled = anyFull && counts == lastCounts;
  lastCounts = counts;
  return settled;
}

// Every object leaves a trace in a colour of its own.
void TraceEverything(App& app) {
  app.LocusSW = kTrue;
  Figure& fig = app.fig;
  const auto colour = [](int i) { return static_cast<std::int16_t>(1 + i % 15); };
  for (int i = 1; i <= fig.ObjCount[kPoint]; ++i) fig.Points[i].locusColour = colour(i);
  for (int i = 1; i <= fig.ObjCount[kLine]; ++i) fig.Lines[i].locusColour = colour(i);
  for (int i = 1; i <= fig.ObjCount[kCircle]; ++i) fig.Circles[i].locusColour = colour(i);
}

// A run started as the window starts, on the null surface.
struct Started {
  ScriptedShell shell;
  NullSurface surface;
  PosixFileSystem files;
  App app{shell, surface, files};

  Started() {
    StartRun(app);
  }
};

bool DragSoak(long steps) {
  Started run;
  App& app = run.app;
  if (LoadFigure(app, kBenchFigure) != FileStatus::kDone) {
    std::printf("drag: cannot load %s\n", kBenchFigure.c_str());
    return false;
  }
  TraceEverything(app);
  Redraw(app);
  app.FirstMove = kTrue;
  PushMode(app, kModeDeform);
  app.MovingPoint = 1;
  run.shell.ClearLog();

  bool ok = true;
  std::vector<double> windowUs;  // per step, in windows after the tables filled
  long fullAt = -1, kibAtFull = 0;
  std::array<std::int16_t, kObjCountEntries> lastCounts{};
  constexpr int kKeys[] = {kKeyUp, kKeyRight, kKeyDown, kKeyLeft};
  auto start = std::chrono::steady_clock::now();
  for (long n = 1; n <= steps && ok; ++n) {
    DeformKeys(app, kKeys[n % 4]);
    ok = Consistent(app, "drag step", n);
    if (n % kWindowSteps != 0) continue;
    const auto now = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(now - start).count() / kWindowSteps;
    start = now;
    if (fullAt < 0 && TablesSettled(app, lastCounts)) {
      fullAt = n;
      kibAtFull = ResidentKiB();
    } else if (fullAt >= 0) {
      windowUs.push_back(us);
    }
    if (n % (10 * kWindowSteps) == 0)
      std::printf("drag: %7ld steps  %8.1f us/step  rss %6ld KiB  traces %d/%d/%d\n", n, us,
                  ResidentKiB(), app.fig.loci.LocusCount[kPoint], app.fig.loci.LocusCount[kLine],
                  app.fig.loci.LocusCount[kCircle]);
  }
  DeformKeys(app, kKeyEscape);
  const long told = std::count(run.shell.Log().begin(), run.shell.Log().end(),
                               "message: " + std::string(kLocusFullMessage));
  std::printf("drag: trace tables full and settled after %ld steps; told %ld time(s)\n", fullAt, told);
  ok = ok && told == 1;
  if (windowUs.size() >= 2 * kComparedWindows) {
    const int k = kComparedWindows;
    const double first = Median({windowUs.begin(), windowUs.begin() + k});
    const double last = Median({windowUs.end() - k, windowUs.end()});
    const long growth = ResidentKiB() - kibAtFull;
    std::printf("drag: once full %.1f us/step, at the end %.1f us/step (%+.1f %%); rss %+ld KiB\n",
                first, last, 100 * (last / first - 1), growth);
    ok = ok && last <= kAllowedSlowdown * first && growth <= kAllowedGrowthKiB;
  } else {
    std::printf("drag: too few steps after the tables filled to compare times\n");
  }
  return ok;
}

// The construction items of the menu tree.
std::vector<std::string_view> ConstructionItems() {
  std::vector<std::string_view> items;
  for (const MenuItem& item : MenuTree())
    if (item.command == MenuCommand::kConstruct) items.push_back(item.control);
  return items;
}

void PlaceFreePoints(App& app, std::mt19937& rng) {
  std::uniform_real_distribution<double> at(-8, 8);
  MenuClick(app, "mnuPnewFreeP");
  for (int i = 0; i < 3; ++i) Form_MouseDown(app, kButtonLeft, 0, at(rng), at(rng));
  Form_KeyDown(app, kKeyEscape, 0);
}

// One construction entered with clicks near existing points and Enter, numbers typed as "2";
// whatever is still open afterwards is cancelled.
void Construct(App& app, std::mt19937& rng, const std::vector<std::string_view>& items) {
  MenuClick(app, items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)]);
  for (int t = 0; t < kTriesPerConstruction && ConstructionOpen(app); ++t) {
    if (app.dialogs.selNum.visible) {
      NewNum_Click(app);
      Text1_Change(app, "2");
      NewNumOK_Click(app);
      continue;
    }
    const int points = app.fig.ObjCount[kPoint];
    const PointRec& p = app.fig.Points[std::uniform_int_distribution<int>(1, std::max(points, 1))(rng)];
    Form_MouseDown(app, kButtonLeft, 0, p.x + 0.3, p.y - 0.2);
    Form_KeyDown(app, kKeyEnter, 0);
  }
  if (app.dialogs.selNum.visible) Cmd_Cancel_Click(app);
  EndOpenActivity(app);
}

bool CycleSoak(long cycles) {
  Started run;
  App& app = run.app;
  std::mt19937 rng(9);
  const std::vector<std::string_view> items = ConstructionItems();
  bool ok = true;
  long kibWarm = 0;
  long steps = 0;
  auto start = std::chrono::steady_clock::now();
  for (long n = 1; n <= cycles && ok; ++n) {
    if (app.fig.ObjCount[kPoint] < 3) PlaceFreePoints(app, rng);
    Construct(app, rng, items);
    if (app.fig.StepCount > kMaxStepsKept || rng() % 2 == 0) MenuClick(app, "mnuCundo");
    run.shell.ClearLog();
    steps += app.fig.StepCount;
    ok = Consistent(app, "cycle", n);
    if (n % kCycleReport != 0) continue;
    const auto now = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(now - start).count() / kCycleReport;
    start = now;
    if (n == kCycleReport) kibWarm = ResidentKiB();
    std::printf("cycles: %6ld  %8.1f us/cycle  rss %6ld KiB  steps %2d (mean %.1f)\n", n, us,
                ResidentKiB(), app.fig.StepCount, static_cast<double>(steps) / n);
  }
  const long growth = ResidentKiB() - kibWarm;
  std::printf("cycles: rss %+ld KiB after the first %d cycles\n", growth, kCycleReport);
  return ok && growth <= kAllowedGrowthKiB;
}

}  // namespace
}  // namespace zm

int main(int argc, char** argv) {
  const long steps = argc > 1 ? std::atol(argv[1]) : 100000;
  const long cycles = argc > 2 ? std::atol(argv[2]) : 10000;
  const bool dragOk = zm::DragSoak(steps);
  const bool cyclesOk = zm::CycleSoak(cycles);
  std::printf("soak: %s\n", dragOk && cyclesOk ? "ok" : "FAILED");
  return dragOk && cyclesOk ? 0 : 1;
}
