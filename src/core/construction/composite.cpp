#include "construction/composite.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "construction/construction.h"
#include "construction/figure_growth.h"
#include "construction/messages.h"
#include "construction/picking.h"
#include "figure/modes.h"
#include "text/number_reading.h"
#include "view/render.h"

namespace zm {

namespace {

constexpr std::string_view kNSection = "PNEQ";
constexpr std::string_view kAngleNSection = "LH2+";
constexpr std::string_view kRegularPolygon = "LRGN";
constexpr std::string_view kPolygon = "LPGN";
constexpr std::string_view kVertexPlaceholder = "LPG+";

ObjRef PointInput(const Figure& fig, int step, int slot) {
  return {kPoint, fig.StepIn[step][static_cast<std::size_t>(slot)].index};
}

double NumberInput(const Figure& fig, int step, int slot) {
  return fig.Numbers[fig.StepIn[step][static_cast<std::size_t>(slot)].index].value;
}

// The composite step is refused: it is removed and the modes popped, the figure as before.
void Refuse(App& app, std::string_view message) {
  DropLastStep(app.fig);
  PopConstructionModes(app);
  if (!message.empty()) app.alerts.MessageBox(message);
  Redraw(app);
}

ObjRef NewPoint(Figure& fig, std::int16_t mark) {
  const ObjRef p = NewObject(fig, kPoint);
  fig.Points[p.index].kind = mark;
  return p;
}

ObjRef NewLine(Figure& fig, std::int16_t kind) {
  const ObjRef l = NewObject(fig, kLine);
  fig.Lines[l.index].kind = kind;
  return l;
}

void ExpandNSection(Figure& fig, int s, int n) {
  const ObjRef a = PointInput(fig, s, 1), b = PointInput(fig, s, 2);
  for (int k = 1; k <= n - 1; ++k) {
    const ObjRef mk = NewIndependentNumber(fig, k), nk = NewIndependentNumber(fig, n - k);
    AppendStep(fig, "PN", {a, b, mk, nk}, {NewPoint(fig, kMarkConstructed)});
  }
}

void ExpandAngleNSection(Figure& fig, int s, int n) {
  const ObjRef a = PointInput(fig, s, 1), b = PointInput(fig, s, 2), c = PointInput(fig, s, 3);
  for (int k = 1; k <= n - 1; ++k) {
    const ObjRef nn = NewIndependentNumber(fig, n), kk = NewIndependentNumber(fig, k);
    AppendStep(fig, "LH2", {a, b, c, nn, kk}, {NewLine(fig, kHalfLine)});
  }
}

// The first two vertices are the given points A and B; each next vertex is the one before the
// last turned about the last by the interior angle; then the n sides are joined as segments.
void ExpandRegularPolygon(Figure& fig, int s, int n) {
  std::vector<ObjRef> q{ObjRef{}, PointInput(fig, s, 2), PointInput(fig, s, 3)};
  const double interior = 180 - 360.0 / n;
  for (int k = 1; k <= n - 2; ++k) {
    const ObjRef angle = NewIndependentNumber(fig, interior);
    const ObjRef next = NewPoint(fig, kMarkFree);
    AppendStep(fig, "PT1", {q[static_cast<std::size_t>(k)], q[static_cast<std::size_t>(k) + 1], angle}, {next});
    q.push_back(next);
  }
  q.push_back(q[1]);
  for (int k = 1; k <= n; ++k)
    AppendStep(fig, "L1", {q[static_cast<std::size_t>(k)], q[static_cast<std::size_t>(k) + 1]}, {NewLine(fig, kSegment)});
}

struct CompositeRule {
  std::string_view code;
  int countSlot;  // the input slot of n
  int minimum;    // the smallest n that makes a figure
  Growth (*growth)(int n);
  void (*expand)(Figure& fig, int s, int n);
};

constexpr CompositeRule kRules[] = {
    {kNSection, 3, 2, [](int n) { return Growth{{2 * (n - 1), n - 1, 0, 0}, n}; }, ExpandNSection},
    {kAngleNSection, 4, 2, [](int n) { return Growth{{2 * (n - 1), 0, n - 1, 0}, n}; }, ExpandAngleNSection},
    {kRegularPolygon, 1, 3, [](int n) { return Growth{{n - 2, n - 2, n, 0}, 2 * n - 1}; }, ExpandRegularPolygon},
    {kPolygon, 1, 3, [](int n) { return Growth{{0, 0, n, 0}, n + 2}; }, nullptr},
};

const CompositeRule* RuleOf(std::string_view code) {
  for (const CompositeRule& rule : kRules)
    if (rule.code == code) return &rule;
  return nullptr;
}

// Beyond any figure's capacity: a larger n is refused by the room check as this one is.
constexpr int kCountCeiling = 10000;

// n as a whole number; nothing when it is not whole or below the minimum.
std::optional<int> CountOf(double value, int minimum) {
  if (!std::isfinite(value) || value != std::floor(value) || value < minimum) return std::nullopt;
  return value > kCountCeiling ? kCountCeiling : static_cast<int>(value);
}

PickAnswer StartPolygon(App& app, int n) {
  Figure& fig = app.fig;
  if (fig.ObjCount[kPoint] < n) {
    // Fewer points than vertices: the picking could never end, so the step goes at once.
    fig.StepCode[fig.StepCount].Assign("");
    Refuse(app, "");
    return std::nullopt;
  }
  app.construction.VertexCount = static_cast<std::int16_t>(n);
  app.construction.VertexNo = 1;
  app.construction.VertexList.assign(static_cast<std::size_t>(n) + 1, 0);
  AppendStep(fig, kVertexPlaceholder, {}, {});
  return StartVertexPick(app);
}

void FinishComposite(App& app, std::string_view code) {
  AppendStep(app.fig, code, {}, {});
  PopConstructionModes(app);
  Redraw(app);
}

}  // namespace

PickAnswer ExpandComposite(App& app) {
  Figure& fig = app.fig;
  const int s = fig.StepCount;
  const std::string code = StepCodeText(fig, s);
  const CompositeRule* rule = RuleOf(code);
  if (rule == nullptr) {
    Refuse(app, "");
    return std::nullopt;
  }
  const double value = NumberInput(fig, s, rule->countSlot);
  const std::optional<int> n = CountOf(value, rule->minimum);
  if (!n) {
    Refuse(app, BadCompositeCountMessage(code, rule->minimum));
    return std::nullopt;
  }
  if (!HasRoom(fig, rule->growth(*n))) {
    Refuse(app, kFigureFullMessage);
    return std::nullopt;
  }
  if (rule->expand == nullptr) return StartPolygon(app, *n);
  rule->expand(fig, s, *n);
  FinishComposite(app, code);
  return std::nullopt;
}

bool PolygonBeingPicked(const Figure& fig) { return StepCodeText(fig, fig.StepCount) == kVertexPlaceholder; }

PickAnswer VertexChosen(App& app, ObjRef ref) {
  Figure& fig = app.fig;
  ConstructionState& polygon = app.construction;
  if (ref.index == 0) {
    AbandonPolygon(app);
    return std::nullopt;
  }
  const auto at = [&](int v) { return ObjRef{kPoint, polygon.VertexList[static_cast<std::size_t>(v)]}; };
  polygon.VertexList[static_cast<std::size_t>(polygon.VertexNo)] = ref.index;
  if (polygon.VertexNo > 1) {
    DropLastStep(fig);
    AppendStep(fig, "L1", {at(polygon.VertexNo - 1), at(polygon.VertexNo)}, {NewLine(fig, kSegment)});
    Redraw(app);
  }
  if (polygon.VertexNo != polygon.VertexCount) {
    AppendStep(fig, kVertexPlaceholder, {}, {});
    ++polygon.VertexNo;
    return StartVertexPick(app);
  }
  AppendStep(fig, "L1", {at(polygon.VertexCount), at(1)}, {NewLine(fig, kSegment)});
  FinishComposite(app, kPolygon);
  return std::nullopt;
}

void AbandonPolygon(App& app) {
  Figure& fig = app.fig;
  // Back to the "LPGN" step: the placeholders and the sides with their lines, then the step.
  const auto partOfPolygon = [&] {
    const std::string code = StepCodeText(fig, fig.StepCount);
    return code == kVertexPlaceholder || code == "L1";
  };
  while (fig.StepCount > 0 && partOfPolygon()) {
    const StepSlots out = fig.StepOut[fig.StepCount];
    for (int i = 1; i <= kSlots; ++i)
      if (out[static_cast<std::size_t>(i)].index != 0) RemoveObject(fig, out[static_cast<std::size_t>(i)]);
    DropLastStep(fig);
  }
  if (StepCodeText(fig, fig.StepCount) == kPolygon) fig.StepCode[fig.StepCount].Assign("");
  Refuse(app, "");
}

}  // namespace zm
