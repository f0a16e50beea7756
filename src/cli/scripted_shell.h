#pragma once
// The shell of zomeda-cli and the tests: message boxes and beeps become readable log lines
// ("message: TEXT", "beep"), message boxes are answered OK at once, input boxes and file dialogs
// take the oldest queued answer (cancelled when none is queued), the report window prints its
// text, and the caption, the status panels, the menu states and the open dialogs are kept as
// state to be looked at.

#include <array>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace zm {

class ScriptedShell : public Shell {
 public:
  // Lines go to `out` when given; they are always kept in Log() as well.
  explicit ScriptedShell(std::ostream* out = nullptr) : out_(out) {}

  void MessageBox(std::string_view text) override;
  void Beep() override;
  void SetCaption(std::string_view text) override { caption_ = text; }
  void SetStatusPanel(int panel, std::string_view text) override;
  void SetPanelBevel(int panel, PanelBevel bevel) override;
  void SetMenuChecked(std::string_view control, bool checked) override;
  void SetMenuEnabled(std::string_view control, bool enabled) override;
  double SecondsSinceMidnight() override;
  std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::optional<std::string> FileOpenDialog() override { return TakeAnswer(fileAnswers_); }
  std::optional<std::string> FileSaveDialog() override { return TakeAnswer(fileAnswers_); }
  std::optional<std::string> PictureSaveDialog() override { return TakeAnswer(fileAnswers_); }
  void ShowDialog(Dialog dialog) override;
  void HideDialog(Dialog dialog) override;
  void ShowReport(std::string_view text) override;
  std::optional<std::string> SystemInfo() override { return std::nullopt; }
  void Quit() override { quit_ = true; }
  // Pictures are encoded by the encoder given (zomeda-cli gives Qt's), and by none gives nothing;
  // a copy is logged as "clipboard: W x H".
  using PictureEncoder = std::function<std::string(PictureFormat, PixelSize, const DrawPicture&)>;
  void SetPictureEncoder(PictureEncoder encoder) { encoder_ = std::move(encoder); }
  std::string EncodePicture(PictureFormat format, PixelSize size, const DrawPicture& draw) override;
  void CopyPicture(PixelSize size, const DrawPicture& draw) override;

  // Answers for the next input boxes and file dialogs; nothing queues a cancel.
  void QueueInput(std::optional<std::string> answer) { inputAnswers_.push_back(std::move(answer)); }
  void QueueFile(std::optional<std::string> answer) { fileAnswers_.push_back(std::move(answer)); }

  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  const std::string& Caption() const { return caption_; }
  const std::string& Panel(int panel) const { return panels_.at(static_cast<std::size_t>(panel)); }
  // Whether the item is ticked; an item never set is not.
  bool Checked(const std::string& control) const;
  // Whether the item is enabled; an item never set is.
  bool Enabled(const std::string& control) const;
  PanelBevel Bevel(int panel) const { return bevels_.at(static_cast<std::size_t>(panel)); }
  bool DialogShown(Dialog dialog) const { return shown_.at(static_cast<std::size_t>(dialog)); }
  bool QuitRequested() const { return quit_; }
  // The title and prompt of the last input box ("TITLE: PROMPT"), and the answer it offered.
  const std::string& LastPrompt() const { return lastPrompt_; }
  const std::string& LastDefault() const { return lastDefault_; }

 private:
  void Write(std::string line);
  static std::optional<std::string> TakeAnswer(std::deque<std::optional<std::string>>& queue);

  std::ostream* out_;
  std::vector<std::string> log_;
  std::string caption_;
  std::array<std::string, 5> panels_;  // 1 ... 4
  std::array<PanelBevel, 5> bevels_{};
  std::map<std::string, bool, std::less<>> checked_;
  std::map<std::string, bool, std::less<>> enabled_;
  std::array<bool, 3> shown_{};  // by Dialog
  std::deque<std::optional<std::string>> inputAnswers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  std::string lastPrompt_;
  std::string lastDefault_;
  bool quit_ = false;
  PictureEncoder encoder_;
};

}  // namespace zm
