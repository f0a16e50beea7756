/*
 * Turns one script line into a word and its rest, then looks the word up in the kWords table to
 * pick a handler. That handler checks its operands and then calls the window's own event functions
 * on app_. Every failure text is returned before any event is sent, so a refused line leaves the
 * run as it was. Numbers must fill their whole word, and floating values must also be finite. The
 * constructor starts the run as the window does, so every line acts on a started app.
 */
#include "cli/player.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "cli/cli.h"
#include "text/report.h"
#include "window/main_window.h"
#include "window/menu_tree.h"
#include "window/new_constchk.h"
#include "window/sel_num.h"

namespace zm {

namespace {


// Only space and tab separate words; any other whitespace stays part of a word.
constexpr std::string_view kBlanks = " \t";

// All-blank text gives an empty view; for example " a b\t" gives "a b".
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The first word and everything after the blank that ends it.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view text) {
  // Drops only the one blank that ends the word, so "down  1" gives "down" and " 1", and callers
  // trim the rest.
  const std::size_t blank = text.find_first_of(kBlanks);
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

// Splits on runs of blanks, so "  1  2 " gives {"1", "2"} and an all-blank text gives no words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = Trimmed(text); !text.empty();) {
    const auto [word, rest] = SplitFirst(text);
    words.push_back(word);
    text = Trimmed(rest);
  }
  return words;
}

// The whole word must parse, so "12x" gives nothing; from_chars takes no leading '+' or blank, and
// out-of-range values fail on their error code.
template <class T>
std::optional<T> Parsed(std::string_view word) {
  T value{};
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars can read "inf" or "nan" as doubles, which this refuses.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

std::string BadNumber(std::string_view word) { return "bad number '" + std::string(word) + "'"; }

}  // namespace

// Play compares the line's first word with these names exactly and case-sensitively, taking the
// first match.
const Player::Word Player::kWords[] = {
    {"resize", &Player::Resize},   {"menu", &Player::Menu},
    {"down", &Player::Down},       {"move", &Player::Move},
    {"key", &Player::Key},         {"panel", &Player::Panel},
    {"numlist", &Player::NumList}, {"numnew", &Player::NumNew},
    {"numcancel", &Player::NumCancel}, {"newfig", &Player::NewFig},
    {"answer", &Player::Answer},   {"report", &Player::Report},
    {"status", &Player::Status},
};

// app_ is built on the same shell and surface the player keeps, and StartRun runs before any line
// can play.
Player::Player(ScriptedShell& shell, RasterSurface& surface, FileSystem& files, std::ostream& out)
    : shell_(shell), surface_(surface), app_(shell, surface, files), out_(out) {
  StartRun(app_);
}

Player::Failure Player::Play(std::string_view line) {
  const std::string_view text = Trimmed(line);
  // A line is a comment only when '#' comes first after trimming, so "down 1 2 3 # x" is not one.
  if (text.empty() || text.front() == '#') return std::nullopt;
  const auto [word, rest] = SplitFirst(text);
  for (const Word& w : kWords)
    if (w.name == word) return (this->*w.handler)(rest);
  return "unknown word '" + std::string(word) + "'";
}

Player::Failure Player::Down(std::string_view rest) { return Mouse(rest, Form_MouseDown); }

Player::Failure Player::Move(std::string_view rest) { return Mouse(rest, Form_MouseMove); }

Player::Failure Player::Resize(std::string_view rest) {
  const auto words = Words(rest);
  if (words.size() != 2) return "expected: resize W H";
  const auto width = Parsed<int>(words[0]), height = Parsed<int>(words[1]);
  // Each side must be from 1 to kMaxSide, the same bounds as the --size option.
  const auto fits = [](const std::optional<int>& side) { return side && *side >= 1 && *side <= kMaxSide; };
  // The message repeats the operands trimmed, so "resize 0 10" reports "bad size '0 10'".
  if (!fits(width) || !fits(height)) return "bad size '" + std::string(Trimmed(rest)) + "'";
  // The surface takes its new size before Form_Resize, so the resize handler runs on the new
  // client area.
  surface_.Resize({*width, *height});
  Form_Resize(app_);
  return std::nullopt;
}

Player::Failure Player::Menu(std::string_view rest) {
  const auto words = Words(rest);
  if (words.size() != 1) return "expected: menu NAME";
  // An unknown name is a failure; a known but disabled item only prints "disabled:" and the line
  // still counts as carried out.
  if (FindMenuItem(words[0]) == nullptr) return "unknown menu item '" + std::string(words[0]) + "'";
  if (!MenuClick(app_, words[0])) out_ << "disabled: " << words[0] << '\n';
  return std::nullopt;
}

// Script order is B X Y [SHIFT] but the handler takes button, shift, x, y; for example "down 1
// 10.5 20" calls handler(app, 1, 0, 10.5, 20).
Player::Failure Player::Mouse(std::string_view rest, void (*handler)(App&, int, int, double, double)) {
  const auto words = Words(rest);
  if (words.size() != 3 && words.size() != 4) return "expected: down|move B X Y [SHIFT]";
  const auto button = Parsed<int>(words[0]);
  if (!button) return BadNumber(words[0]);
  const auto x = Parsed<double>(words[1]);
  if (!x) return BadNumber(words[1]);
  const auto y = Parsed<double>(words[2]);
  if (!y) return BadNumber(words[2]);
  const auto shift = words.size() == 4 ? Parsed<int>(words[3]) : std::optional<int>(0);
  // With three words shift is already 0, so words[3] is read only when a fourth word exists.
  if (!shift) return BadNumber(words[3]);
  handler(app_, *button, *shift, *x, *y);
  return std::nullopt;
}

Player::Failure Player::Key(std::string_view rest) {
  const auto words = Words(rest);
  if (words.size() != 1 && words.size() != 2) return "expected: key CODE [SHIFT]";
  const auto code = Parsed<int>(words[0]);
  if (!code) return BadNumber(words[0]);
  const auto shift = words.size() == 2 ? Parsed<int>(words[1]) : std::optional<int>(0);
  // As in Mouse, words[1] is read only when the second word was given.
  if (!shift) return BadNumber(words[1]);
  Form_KeyDown(app_, *code, *shift);
  return std::nullopt;
}

Player::Failure Player::Panel(std::string_view rest) {
  const auto words = Words(rest);
  if (words.size() != 1) return "expected: panel N";
  const auto panel = Parsed<int>(words[0]);
  // Panels are numbered from 1 to kStatusPanels.
  if (!panel || *panel < 1 || *panel > kStatusPanels) return BadNumber(words[0]);
  ZMStatus1_PanelClick(app_, *panel);
  return std::nullopt;
}

// Used as a guard: a failure text when the number dialog is closed, nothing when it is open.
Player::Failure Player::NumberDialogOpen() const {
  if (app_.dialogs.selNum.visible) return std::nullopt;
  return "no number dialog is open";
}

Player::Failure Player::NumList(std::string_view rest) {
  const auto words = Words(rest);
  if (words.size() != 1) return "expected: numlist K";
  const auto line = Parsed<int>(words[0]);
  // The number is checked before the dialog, so a bad number is reported even with the dialog
  // closed.
  if (!line || *line < 0) return BadNumber(words[0]);
  if (auto closed = NumberDialogOpen()) return closed;
  Command1_Click(app_);
  // K is a 1-based line; "numlist 3" passes index 2, and "numlist 0" passes -1.
  Cmd_OK_Click(app_, *line - 1);
  return std::nullopt;
}

Player::Failure Player::NumNew(std::string_view rest) {
  if (auto closed = NumberDialogOpen()) return closed;
  NewNum_Click(app_);
  // The rest goes in untrimmed, so "numnew  12" types " 12", keeping blanks after the one
  // SplitFirst dropped.
  Text1_Change(app_, rest);
  NewNumOK_Click(app_);
  return std::nullopt;
}

Player::Failure Player::NumCancel(std::string_view rest) {
  if (!Trimmed(rest).empty()) return "expected: numcancel";
  if (auto closed = NumberDialogOpen()) return closed;
  // Which cancel button applies depends on whether the dialog is showing its list.
  if (app_.dialogs.selNum.mode == SelNumMode::kList) {
    Cmd_Cancel_Click(app_);
  } else {
    NewNumCancel_Click(app_);
  }
  return std::nullopt;
}

Player::Failure Player::NewFig(std::string_view rest) {
  constexpr struct {
    std::string_view answer;
    void (*button)(App&);
  } kButtons[] = {{"yes", CommandYes_Click}, {"save", CommandSave_Click}, {"cancel", CommandCancel_Click}};
  for (const auto& b : kButtons) {
    // The answer is checked before the dialog, so an unknown answer gets the usage text even when
    // no confirmation is open.
    if (Trimmed(rest) != b.answer) continue;
    if (!app_.dialogs.newConstchkVisible) return "no new-figure confirmation is open";
    b.button(app_);
    return std::nullopt;
  }
  return "expected: newfig yes|save|cancel";
}

// "answer input TEXT" and "answer file PATH" queue TEXT or PATH, everything after the blank that
// ends the kind; the kind alone queues a cancel.
Player::Failure Player::Answer(std::string_view rest) {
  // "answer input hello world" gives kind "input" and text "hello world"; "answer file" alone
  // leaves kind as long as the trimmed rest, so a cancel is queued.
  const auto [kind, text] = SplitFirst(Trimmed(rest));
  // Play trims the whole line first, so an empty answer can never be queued; trailing blanks after
  // the kind still mean a cancel.
  const bool given = kind.size() < Trimmed(rest).size();
  const std::optional<std::string> answer =
      given ? std::optional<std::string>(text) : std::nullopt;
  if (kind == "input") {
    shell_.QueueInput(answer);
  } else if (kind == "file") {
    shell_.QueueFile(answer);
  } else {
    return "expected: answer input|file [TEXT]";
  }
  return std::nullopt;
}

Player::Failure Player::Report(std::string_view rest) {
  if (!Trimmed(rest).empty()) return "expected: report";
  // The same report text the report command builds, under the current file name.
  shell_.ShowReport(ReportText(app_.fig, app_.CurrentFile));
  return std::nullopt;
}

Player::Failure Player::Status(std::string_view rest) {
  if (!Trimmed(rest).empty()) return "expected: status";
  // Prints the caption and then each panel from 1 to kStatusPanels, one per line.
  out_ << "caption: " << shell_.Caption() << '\n';
  for (int panel = 1; panel <= kStatusPanels; ++panel)
    out_ << "panel" << panel << ": " << shell_.Panel(panel) << '\n';
  return std::nullopt;
}


}  // namespace zm
