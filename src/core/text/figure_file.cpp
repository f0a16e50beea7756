#include "text/figure_file.h"

#include <algorithm>
#include <optional>

#include "text/figure_file_reader.h"
#include "text/figure_file_writer.h"
#include "text/file_bytes.h"
#include "text/labels.h"
#include "text/sjis.h"

namespace zm {

namespace {

constexpr const char* kReadFailed = "作図データの読み込みに失敗しました。";
constexpr const char* kWriteFailed = "作図データの保存に失敗しました。";
constexpr const char* kReadOnlyTarget =
    "上書しようとしたファイルは読み取り専用なので,上書できません。"
    "ファイル名を変えて,保存し直してください。";

std::string ColourOutsidePaletteText(std::int16_t code) {
  return "作図データに0から15までの範囲にない色番号(" + std::to_string(code) +
         ")があります。その色の図形は背景色で描きます。";
}

std::string AtLine(int line, const std::string& reason) {
  return std::to_string(line) + "行目: " + reason;
}

int LineOfOffset(std::string_view bytes, std::size_t offset) {
  return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + offset, '\n'));
}

// Reads the text in the current layout, and in the older one when that fails (`older` is then
// set). When both fail, the layout that got further into the file is the one it was meant to be,
// so its reason is told.
std::optional<ReadFailure> ParseEitherLayout(std::string_view text, Figure& fig, bool& older) {
  auto current = ReadFigureText(text, fig, FileLayout::kCurrent);
  if (!current) return std::nullopt;
  older = true;
  // The older pass starts again from an empty figure: nothing read from misaligned lines stays.
  NewFigure(fig, kStandardCapacity);
  auto second = ReadFigureText(text, fig, FileLayout::kOlder);
  if (!second) return std::nullopt;
  return second->offset > current->offset ? second : current;
}

bool OutsidePalette(std::int16_t code) { return code < 0 || code >= kColourCodes; }

template <class Rec>
std::optional<std::int16_t> ColourOutsidePalette(const Table<Rec>& table, int count) {
  for (int i = 1; i <= count; ++i)
    for (std::int16_t code : {table[i].colour, table[i].locusColour})
      if (OutsidePalette(code)) return code;
  return std::nullopt;
}

// The first colour code of a loaded object that names no palette entry. Such an object is drawn
// in the background colour; the user is told once, when the file is loaded.
std::optional<std::int16_t> ColourOutsidePalette(const Figure& fig) {
  if (auto code = ColourOutsidePalette(fig.Points, fig.ObjCount[kPoint])) return code;
  if (auto code = ColourOutsidePalette(fig.Lines, fig.ObjCount[kLine])) return code;
  return ColourOutsidePalette(fig.Circles, fig.ObjCount[kCircle]);
}

struct LoadOutcome {
  FileStatus status = FileStatus::kDone;
  std::string reason;        // for kRefused
  bool olderLayout = false;  // the first pass failed and the older layout was tried
};

LoadOutcome Refused(std::string reason) { return {FileStatus::kRefused, std::move(reason)}; }

LoadOutcome Load(Figure& fig, FileSystem& files, const std::string& path) {
  std::string bytes;
  const ReadBytesResult read = files.ReadWhole(path, bytes);
  if (read == ReadBytesResult::kMissing) return {FileStatus::kMissing, {}};
  if (read != ReadBytesResult::kDone) return Refused(ReadFailureText(read));
  std::size_t badOffset = 0;
  const auto text = DecodeSjis(bytes, &badOffset);
  if (!text)
    return Refused(AtLine(LineOfOffset(bytes, badOffset), "Shift-JISとして読めない文字があります。"));
  bool older = false;
  if (const auto failure = ParseEitherLayout(*text, fig, older))
    return Refused(AtLine(failure->line, failure->reason));
  return {FileStatus::kDone, {}, older};
}

}  // namespace

FileStatus WriteFigureFile(Figure& fig, Alerts& alerts, FileSystem& files, const std::string& path) {
  RebuildLabels(fig);
  const ReplaceResult result = files.ReplaceWhole(path, EncodeSjis(FigureText(fig)));
  if (result == ReplaceResult::kDone) return FileStatus::kDone;
  alerts.Beep();
  if (result == ReplaceResult::kReadOnly) {
    alerts.MessageBox(kReadOnlyTarget);
    return FileStatus::kReadOnly;
  }
  alerts.MessageBox(kWriteFailed + WriteFailureText(result));
  return FileStatus::kWriteFailed;
}

FileStatus ReadFigureFile(Figure& fig, Alerts& alerts, FileSystem& files, const std::string& path) {
  NewFigure(fig, kStandardCapacity);
  const LoadOutcome outcome = Load(fig, files, path);
  // The failed first pass of a file in the older layout is a failure of the reader: it beeps
  // before the second pass reads the file.
  if (outcome.olderLayout) alerts.Beep();
  if (outcome.status == FileStatus::kDone) {
    RebuildLabels(fig);
    if (const auto code = ColourOutsidePalette(fig)) alerts.MessageBox(ColourOutsidePaletteText(*code));
    return FileStatus::kDone;
  }
  NewFigure(fig, kStandardCapacity);
  alerts.Beep();
  if (outcome.status == FileStatus::kRefused) alerts.MessageBox(kReadFailed + outcome.reason);
  return outcome.status;
}

FileStatus FigureFile(Figure& fig, Alerts& alerts, FileSystem& files, const std::string& currentFile,
                      char mode) {
  if (mode == 'W') return WriteFigureFile(fig, alerts, files, currentFile);
  if (mode == 'R') return ReadFigureFile(fig, alerts, files, currentFile);
  return FileStatus::kRefused;
}

}  // namespace zm
