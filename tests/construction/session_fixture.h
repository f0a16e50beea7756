#pragma once
// A run as the window starts it (640 x 480 pixels, standard mode) on which a test builds a
// figure through the construction's own entry points: free points placed by clicks, procedures
// started by code, inputs picked by clicks and keys, numbers answered as the dialog answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/null_surface.h"
#include "cli/scripted_shell.h"
#include "construction/construction.h"
#include "construction/figure_growth.h"
#include "construction/free_point.h"
#include "construction/picking.h"
#include "figure/app.h"
#include "figure/modes.h"
#include "platform_posix/posix_file_system.h"
#include "platform/events.h"
#include "view/viewport.h"
#include "window/main_window.h"

namespace zm::constructiontest {

struct At {
  double x, y;
};

class SessionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    StartRun(app);
  }

  // Places free points at the positions, then ends the placement with Escape.
  void PlacePoints(const std::vector<At>& at) {
    StartFreePoint(app);
    for (const At& p : at) FreePointClick(app, p.x, p.y);
    FreePointKey(app, kKeyEscape);
  }

  // Clicks until the object nearest to the position is chosen: one click offers it, a second
  // chooses it (one click suffices when it is already on offer).
  void Pick(At at) {
    const int steps = app.fig.StepCount;
    const int filled = FilledInputs();
    const std::int16_t mode = CurrentMode(app);
    PickClick(app, at.x, at.y);
    if (app.fig.StepCount == steps && FilledInputs() == filled && CurrentMode(app) == mode)
      PickClick(app, at.x, at.y);
  }

  // Inputs given so far to the last step.
  int FilledInputs() const {
    int n = 0;
    for (int j = 1; j <= kSlots; ++j) n += app.fig.StepIn[app.fig.StepCount][static_cast<std::size_t>(j)].index != 0;
    return n;
  }

  // The number dialog's answer "OK" in new-number mode: a new independent number.
  void AnswerNumber(double value) {
    ASSERT_TRUE(app.dialogs.selNum.visible) << "no number is asked for";
    app.dialogs.selNum.visible = false;
    AnswerPicking(app, NewIndependentNumber(app.fig, value));
  }

  std::vector<std::string> Codes() const {
    std::vector<std::string> out;
    for (int n = 1; n <= app.fig.StepCount; ++n) out.push_back(StepCodeText(app.fig, n));
    return out;
  }

  std::vector<ObjRef> Inputs(int n) const { return Slots(app.fig.StepIn[n]); }
  std::vector<ObjRef> Outputs(int n) const { return Slots(app.fig.StepOut[n]); }

  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const std::string& line : shell.Log())
      if (line.rfind("message: ", 0) == 0) out.push_back(line.substr(9));
    return out;
  }

  std::vector<std::int16_t> Modes() const {
    return {app.ModeStack.begin() + 1, app.ModeStack.begin() + app.ModeTop + 1};
  }

  ScriptedShell shell;
  NullSurface surface;
  PosixFileSystem files;
  App app{shell, surface, files};

 private:
  static std::vector<ObjRef> Slots(const StepSlots& slots) {
    std::vector<ObjRef> out;
    for (int j = 1; j <= kSlots; ++j)
      if (!slots[static_cast<std::size_t>(j)].IsNull()) out.push_back(slots[static_cast<std::size_t>(j)]);
    return out;
  }
};

inline ObjRef P(int i) { return {kPoint, static_cast<std::int16_t>(i)}; }
inline ObjRef L(int i) { return {kLine, static_cast<std::int16_t>(i)}; }
inline ObjRef C(int i) { return {kCircle, static_cast<std::int16_t>(i)}; }
inline ObjRef N(int i) { return {kNumber, static_cast<std::int16_t>(i)}; }

}  // namespace zm::constructiontest

namespace zm {
inline std::ostream& operator<<(std::ostream& os, const ObjRef& r) {
  return os << "(" << r.kind << ", " << r.index << ")";
}
}  // namespace zm
