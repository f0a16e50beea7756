#include "text/dependency_loop.h"

#include <vector>

#include "geometry/bound_points.h"
#include "text/expressions.h"

namespace zm {

namespace {

// A binding kind names the object kind of its host.
static_assert(kOnPoint == kPoint && kOnLine == kLine && kOnCircle == kCircle);

// Every object of the tables, each with the objects made from it and where that happens.
class ObjectGraph {
 public:
  explicit ObjectGraph(const Figure& fig)
      : stride_(fig.capacity + 1), made_(static_cast<std::size_t>((kCircle + 1) * stride_)) {}

  // `to` is made from `from`; a reference that names no object adds nothing.
  void Add(ObjRef from, ObjRef to, DependencyLoop at) {
    if (Names(from) && Names(to)) made_[Node(from)].push_back({Node(to), at});
  }

  std::optional<DependencyLoop> FindLoop() const {
    std::vector<Visit> visits(made_.size(), Visit::kNot);
    for (std::size_t node = 0; node < made_.size(); ++node)
      if (visits[node] == Visit::kNot)
        if (const auto loop = FindLoopFrom(node, visits)) return loop;
    return std::nullopt;
  }

 private:
  struct Edge {
    std::size_t to;
    DependencyLoop at;
  };
  enum class Visit { kNot, kOnPath, kDone };

  bool Names(ObjRef ref) const {
    return ref.kind >= kNumber && ref.kind <= kCircle && ref.index >= 1 && ref.index < stride_;
  }
  std::size_t Node(ObjRef ref) const {
    return static_cast<std::size_t>(ref.kind * stride_ + ref.index);
  }

  // Depth first; an edge back onto the path closes a loop. The depth is at most the number of
  // objects.
  std::optional<DependencyLoop> FindLoopFrom(std::size_t node, std::vector<Visit>& visits) const {
    visits[node] = Visit::kOnPath;
    for (const Edge& edge : made_[node]) {
      if (visits[edge.to] == Visit::kOnPath) return edge.at;
      if (visits[edge.to] == Visit::kNot)
        if (const auto loop = FindLoopFrom(edge.to, visits)) return loop;
    }
    visits[node] = Visit::kDone;
    return std::nullopt;
  }

  int stride_;
  std::vector<std::vector<Edge>> made_;
};

// Every output of step n is made from each of its five inputs, and a CALC step's number also from
// the numbers its formula names.
void AddStep(ObjectGraph& graph, const Figure& fig, int n) {
  std::vector<ObjRef> inputs(fig.StepIn[n].begin() + 1, fig.StepIn[n].end());
  if (fig.StepCode[n].Packed() == kCalc)
    for (int number : CalcOperands(fig, n))
      inputs.push_back({kNumber, static_cast<std::int16_t>(number)});
  const DependencyLoop at{DependencyLoop::At::kStep, n};
  for (int j = 1; j <= kSlots; ++j)
    for (ObjRef in : inputs) graph.Add(in, fig.StepOut[n][j], at);
}

}  // namespace

std::optional<DependencyLoop> FindDependencyLoop(const Figure& fig) {
  ObjectGraph graph(fig);
  for (int n = 1; n <= fig.StepCount; ++n) AddStep(graph, fig, n);
  for (int p = 1; p <= fig.ObjCount[kPoint]; ++p) {
    const PointRec& point = fig.Points[p];
    if (!FollowsHost(point)) continue;
    graph.Add({point.bindingKind, point.bindingIndex}, {kPoint, static_cast<std::int16_t>(p)},
              {DependencyLoop::At::kBoundPoint, p});
  }
  return graph.FindLoop();
}

}  // namespace zm
