/*
 * Implements the Shell for scripted runs by turning calls that would show something into text
 * lines, and storing settings calls so the query methods can read them back. Every line goes
 * through Write, which copies it to the optional stream and always appends it to the log. Panels
 * and bevels are stored in arrays, menu states in maps, and open dialogs in flags. Input boxes and
 * file dialogs each pop the oldest answer from their own queue through TakeAnswer.
 */
#include "cli/scripted_shell.h"

#include <chrono>


namespace zm {

void ScriptedShell::MessageBox(std::string_view text) { Write("message: " + std::string(text)); }

void ScriptedShell::Beep() { Write("beep"); }

void ScriptedShell::SetStatusPanel(int panel, std::string_view text) {
  // Only panels 1 to 4 are stored; any other number, 0 included, is ignored, so index 0 of the
  // array is never written.
  if (panel >= 1 && panel <= 4) panels_[static_cast<std::size_t>(panel)] = text;
}

void ScriptedShell::SetMenuChecked(std::string_view control, bool checked) {
  checked_[std::string(control)] = checked;
}

void ScriptedShell::SetPanelBevel(int panel, PanelBevel bevel) {
  if (panel >= 1 && panel <= 4) bevels_[static_cast<std::size_t>(panel)] = bevel;
}

void ScriptedShell::SetMenuEnabled(std::string_view control, bool enabled) {
  enabled_[std::string(control)] = enabled;
}

bool ScriptedShell::Enabled(const std::string& control) const {
  const auto it = enabled_.find(control);
  return it == enabled_.end() || it->second;
}

std::optional<std::string> ScriptedShell::InputBox(std::string_view prompt, std::string_view title,
                                                   std::string_view defaultText) {
  lastPrompt_ = std::string(title) + ": " + std::string(prompt);
  lastDefault_ = defaultText;
  // The prompt and default are recorded even when no answer is queued and the box counts as
  // cancelled.
  return TakeAnswer(inputAnswers_);
}

std::optional<std::string> ScriptedShell::TakeAnswer(std::deque<std::optional<std::string>>& queue) {
  // An empty queue gives the same result as a queued cancel.
  if (queue.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

void ScriptedShell::ShowDialog(Dialog dialog) { shown_[static_cast<std::size_t>(dialog)] = true; }

void ScriptedShell::HideDialog(Dialog dialog) { shown_[static_cast<std::size_t>(dialog)] = false; }

// The report window's text, as the command "report" prints it: LF line ends.
void ScriptedShell::ShowReport(std::string_view text) {
  std::string line;
  for (const char c : text) {
    // Carriage returns are dropped, so "a\r\nb" writes the lines "a" and "b".
    if (c == '\r') continue;
    if (c == '\n') {
      Write(std::move(line));
      line.clear();
    } else {
      line += c;
    }
  }
  // A last line without a closing LF is still written, while empty lines between two LFs are kept:
  // "a\n\nb" writes "a", "", "b".
  if (!line.empty()) Write(std::move(line));
}

std::string ScriptedShell::EncodePicture(PictureFormat format, PixelSize size, const DrawPicture& draw) {
  return encoder_ ? encoder_(format, size, draw) : std::string();
}

// The drawing callback is never run; only the size is logged.
void ScriptedShell::CopyPicture(PixelSize size, const DrawPicture&) {
  Write("clipboard: " + std::to_string(size.width) + " x " + std::to_string(size.height));
}

bool ScriptedShell::Checked(const std::string& control) const {
  const auto it = checked_.find(control);
  return it != checked_.end() && it->second;
}

double ScriptedShell::SecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Days are floored on the system clock, so the result counts from UTC midnight and lies in 0 up
  // to 86400 seconds.
  const auto midnight = floor<days>(now);
  return duration<double>(now - midnight).count();
}

void ScriptedShell::Write(std::string line) {
  // With no stream, the line only goes to the log.
  if (out_ != nullptr) *out_ << line << '\n';
  log_.push_back(std::move(line));
}

}  // namespace zm
