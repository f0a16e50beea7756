// Well-formed construction files with single fields edited: the mutator decodes the file, changes
// one field of one line (or drops or repeats a line) and encodes it again, so most inputs get
// past the positional format. A figure that loads is drawn with a trace colour on every object
// and each of its first bound, then free, points is dragged by keys and by the mouse; afterwards the run is
// consistent and the figure saves and reloads to the same report.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "figure/modes.h"
#include "fuzz_run.h"
#include "text/number_reading.h"
#include "text/number_text.h"
#include "text/sjis.h"
#include "view/drag.h"
#include "view/render.h"
#include "window/main_window.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Rng = std::minstd_rand;

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kMovedPoints = 3;
constexpr int kMaxFieldBytes = 24;

// Values at the edges of what the reader checks: counts, indices, kinds, colours, 16-bit limits,
// magnitudes at the ends of the doubles and texts that are no numbers.
constexpr std::array<std::string_view, 24> kEdgeValues = {
    "0", "1", "-1", "2", "3", "4", "15", "16", "29", "30", "31", "59", "60", "61", "100", "200",
    "32767", "-32768", "1E+300", "-1E+300", "1E-300", "1.79769313486232E+308", "", "\"\""};

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(separator, from);
    parts.emplace_back(text.substr(from, at == text.npos ? text.npos : at - from));
    if (at == text.npos) return parts;
    from = at + separator.size();
  }
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

std::size_t Pick(Rng& rng, std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng);
}

std::string Mutated(std::string field) {
  field.resize(kMaxFieldBytes);
  const std::size_t size = LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(field.data()),
                                            std::strlen(field.c_str()), kMaxFieldBytes);
  field.resize(size);
  return field;
}

// A new value for one field: a neighbour of its number, an edge value, the field of another
// line, or its bytes mutated.
std::string EditedField(const std::string& field, const std::vector<std::string>& lines, Rng& rng) {
  switch (Pick(rng, 4)) {
    case 0: return zm::NumberText(zm::ReadNumber(field) + static_cast<double>(Pick(rng, 7)) - 3);
    case 1: return std::string(kEdgeValues[Pick(rng, kEdgeValues.size())]);
    case 2: {
      const std::vector<std::string> other = Split(lines[Pick(rng, lines.size())], ",");
      return other[Pick(rng, other.size())];
    }
    default: return Mutated(field);
  }
}

std::string EditedFile(std::string_view text, Rng& rng) {
  std::vector<std::string> lines = Split(text, kLineEnd);
  const std::size_t at = Pick(rng, lines.size());
  switch (Pick(rng, 10)) {
    case 0: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at)); break;
    case 1: lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]); break;
    default: {
      std::vector<std::string> fields = Split(lines[at], ",");
      std::string& field = fields[Pick(rng, fields.size())];
      field = EditedField(field, lines, rng);
      lines[at] = Joined(fields, ",");
    }
  }
  return Joined(lines, kLineEnd);
}

// Every object leaves a trace in a colour of its own.
void TraceEverything(zm::App& app) {
  app.LocusSW = zm::kTrue;
  zm::Figure& fig = app.fig;
  const auto colour = [](int i) { return static_cast<std::int16_t>(1 + i % 15); };
  for (int i = 1; i <= fig.ObjCount[zm::kPoint]; ++i) fig.Points[i].locusColour = colour(i);
  for (int i = 1; i <= fig.ObjCount[zm::kLine]; ++i) fig.Lines[i].locusColour = colour(i);
  for (int i = 1; i <= fig.ObjCount[zm::kCircle]; ++i) fig.Circles[i].locusColour = colour(i);
}

// A drag as the window runs it once the point is chosen: arrow keys, mouse steps, Escape.
void Drag(zm::App& app, int point) {
  app.FirstMove = zm::kTrue;
  zm::PushMode(app, zm::kModeDeform);
  app.MovingPoint = static_cast<std::int16_t>(point);
  for (int key : {zm::kKeyUp, zm::kKeyRight, zm::kKeyDown, zm::kKeyLeft}) zm::DeformKeys(app, key);
  const zm::PointRec start = app.fig.Points[point];
  for (double d : {0.5, 3.0, -40.0, 0.0}) zm::Form_MouseMove(app, zm::kButtonLeft, 0, start.x + d, start.y - d);
  zm::DeformKeys(app, zm::kKeyEscape);
  app.MovingPoint = 0;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  Rng rng(seed);
  const auto text = zm::DecodeSjis({reinterpret_cast<const char*>(data), size});
  if (!text || text->empty()) return LLVMFuzzerMutate(data, size, maxSize);
  const std::string edited = zm::EncodeSjis(EditedFile(*text, rng));
  if (edited.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, edited.data(), edited.size());
  return edited.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zm::fuzz::Run run;
  zm::App& app = run.app;
  if (!zm::fuzz::LoadBytes(run, {reinterpret_cast<const char*>(data), size})) return 0;
  TraceEverything(app);
  zm::Redraw(app);
  // Bound points first: they move along their hosts, which free points never exercise.
  int moved = 0;
  for (bool bound : {true, false}) {
    for (int i = 1; i <= app.fig.ObjCount[zm::kPoint] && moved < kMovedPoints; ++i) {
      const zm::PointRec& p = app.fig.Points[i];
      if (p.independenceFlag == 0 || (p.bindingKind != zm::kFree) != bound) continue;
      Drag(app, i);
      ++moved;
      zm::fuzz::CheckConsistent(app);
    }
  }
  zm::fuzz::CheckRoundTrip(app, zm::fuzz::Values::kMade);
  return 0;
}
