#pragma once
// How a step evaluator reads the inputs of its step and writes the outputs.
//
// The procedure code decides which table each slot is read from or written to, and a slot names
// an object there only when its kind is that table's: a damaged step whose slot names an object
// of another kind reads an invalid input and drops that result, so it never reads or changes an
// object that it does not name (a free point, say) behind the dependency marking. Results
// are computed as values (geometry/primitives.h) and stored through StepIo, so that an output
// record changes only in its geometric fields and its check state, a failed result keeps its
// last coordinates, and a result that is not finite (an overflow) never reaches the tables.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "figure/figure.h"
#include "figure/record_geometry.h"
#include "geometry/primitives.h"
#include "geometry/proc_table.h"
#include "platform/alerts.h"

namespace zm {

inline void CopyResult(Vec2 from, PointRec& to) {
  to.x = from.x;
  to.y = from.y;
}
inline void CopyResult(const LineGeometry& from, LineRec& to) {
  to.end1 = from.end1;
  to.end2 = from.end2;
  to.direction = from.direction;
}
inline void CopyResult(const CircleGeometry& from, CircleRec& to) {
  to.centre = from.centre;
  to.radius = from.radius;
}

// The one rule by which a result enters an output: with a result, its fields (CopyResult) and
// check -1; without one, check 0 and the fields as they were.
template <class Out, class Value>
void PutResult(Out& out, const Value* result) {
  if (result) CopyResult(*result, out);
  out.check = result ? kValid : kInvalid;
}

// The solution order of intersection step `step`: the snapshot positions of its first two
// outputs (where they were drawn last) and its SwapFlag.
SolutionOrder SolutionOrderOf(const Figure& fig, int step);

// AngleSigned as the steps measure it: "Error in Angle" is shown when no turn reproduced the
// angle, which is still returned.
std::optional<double> MeasureAngleSigned(Vec2 p, Vec2 q, Vec2 r, Alerts& alerts);

class StepIo {
 public:
  StepIo(Figure& fig, Alerts& alerts, int step)
      : fig_(fig), alerts_(alerts), step_(step), in_(fig.StepIn[step]), out_(fig.StepOut[step]) {}

  Alerts& alerts() { return alerts_; }
  SolutionOrder Order() const { return SolutionOrderOf(fig_, step_); }

  // Input records by slot (1 ... 5). A slot of another kind, or an index outside the table, reads
  // entry 0, which is invalid.
  const PointRec& Point(int slot) const { return Read().Points[in_[slot].IndexIn(kPoint)]; }
  const LineRec& Line(int slot) const { return Read().Lines[in_[slot].IndexIn(kLine)]; }
  const CircleRec& Circle(int slot) const { return Read().Circles[in_[slot].IndexIn(kCircle)]; }
  const NumberRec& Number(int slot) const { return Read().Numbers[in_[slot].IndexIn(kNumber)]; }

  // Stores a result in output slot `slot`: its geometric fields and check -1 when there is one
  // and it is finite, otherwise only check 0. A slot that names no entry of the result's table
  // (such as the unused second output of a perpendicular) drops the result, so entry 0 of a
  // table is never written.
  void Store(int slot, const std::optional<Vec2>& result);
  void Store(int slot, const std::optional<LineGeometry>& result);
  void Store(int slot, const std::optional<CircleGeometry>& result);

  // The two solutions of one step into output slots 1 and 2, both or neither, and the step's
  // SwapFlag as keeping their order left it.
  void StoreBoth(const std::optional<TwoPoints>& solutions, const SolutionOrder& order);
  void StoreBoth(const std::optional<LineGeometry>& first,
                 const std::optional<LineGeometry>& second);

 private:
  // Inputs are only read, so an unset slot (index 0) is not a write through an index that names
  // no entry.
  const Figure& Read() const { return fig_; }

  Figure& fig_;
  Alerts& alerts_;
  int step_;
  const StepSlots& in_;
  const StepSlots& out_;
};

// A temporary point at `at` with the given check state (an end of a line taken as a point).
inline PointRec PointAt(Vec2 at, std::int16_t check) {
  PointRec p;
  p.x = at.x;
  p.y = at.y;
  p.check = check;
  return p;
}

// One entry of an evaluator's dispatch table: a packed procedure code and its computation.
struct StepProc {
  std::uint64_t code;
  void (*eval)(StepIo& io);
};

// Evaluates `step` by the entry of `procs` that carries the step's code. A code the table does
// not list changes nothing.
template <std::size_t N>
void RunStep(const ProcTable<StepProc, N>& procs, Figure& fig, Alerts& alerts, int step) {
  const StepProc* proc = procs.Find(fig.StepCode[step].Packed());
  if (proc == nullptr) return;
  StepIo io(fig, alerts, step);
  proc->eval(io);
}

}  // namespace zm
