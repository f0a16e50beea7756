#include "cli/cli.h"

#include <QByteArray>
#include <charconv>
#include <iomanip>
#include <optional>
#include <string_view>

#include "cli/null_surface.h"
#include "cli/play.h"
#include "cli/scripted_shell.h"
#include "figure/modes.h"
#include "qt/gui_session.h"
#include "qt/picture_file.h"
#include "qt/raster_surface.h"
#include "text/file_bytes.h"
#include "text/report.h"
#include "view/drag.h"
#include "view/render.h"
#include "view/viewport.h"
#include "window/file_commands.h"
#include "window/main_window.h"
#include "window/picture_commands.h"

namespace zm {

namespace {

constexpr std::string_view kUsage =
    "usage: zomeda-cli report FILE\n"
    "       zomeda-cli save IN OUT\n"
    "       zomeda-cli render FILE OUT.png|OUT.svg [--size WxH]\n"
    "       zomeda-cli bench FILE [--size WxH]\n"
    "       zomeda-cli play SCRIPT [--png OUT]\n";


// The words of one command line after the command's name.
struct Invocation {
  std::vector<std::string> operands;
  PixelSize size = kDefaultClientArea;
  std::optional<std::string> png;  // --png OUT
};

// The report is built with CR LF line ends, as the report window shows it; the command prints LF.
std::string WithLfLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

// Loads a file as the load command does; tells on `err` why a file could not be used.
bool Load(App& app, const std::string& path, std::ostream& err) {
  const FileStatus status = LoadFigure(app, path);
  if (status == FileStatus::kMissing) err << "zomeda-cli: " << path << ": cannot open the file\n";
  return status == FileStatus::kDone;
}

int Report(const Invocation& call, FileSystem& files, std::ostream& out, std::ostream& err) {
  ScriptedShell shell(&err);
  NullSurface surface;
  App app(shell, surface, files);
  StartRun(app);
  if (!Load(app, call.operands[0], err)) return kExitUnusable;
  out << WithLfLineEnds(ReportText(app.fig, app.CurrentFile));
  return kExitDone;
}

int Save(const Invocation& call, FileSystem& files, std::ostream&, std::ostream& err) {
  ScriptedShell shell(&err);
  NullSurface surface;
  App app(shell, surface, files);
  StartRun(app);
  if (!Load(app, call.operands[0], err)) return kExitUnusable;
  return SaveFigure(app, call.operands[1]) == FileStatus::kDone ? kExitDone : kExitUnusable;
}

// Sets the run up on the surface as the window does at start-up, loads the file and draws the
// full redraw; false when the file cannot be used.
bool LoadAndRedraw(App& app, const std::string& path, std::ostream& err) {
  StartRun(app);
  if (!Load(app, path, err)) return false;
  Redraw(app);
  return true;
}

// The full redraw of the figure as a PNG or SVG document, drawn as the window's picture export
// draws it; nothing when the figure cannot be used.
std::optional<QByteArray> Picture(const Invocation& call, PictureFormat format, Shell& shell,
                                  FileSystem& files, std::ostream& err) {
  NullSurface surface(call.size);
  App app(shell, surface, files);
  StartRun(app);
  if (!Load(app, call.operands[0], err)) return std::nullopt;
  return PictureBytes(format, call.size, [&app](Surface& picture) { RedrawOnto(app, picture); });
}

// The picture replaces its file as a saved figure does, so a failure leaves the previous one.
int Render(const Invocation& call, FileSystem& files, std::ostream&, std::ostream& err) {
  const std::string& picture = call.operands[1];
  const std::optional<PictureFormat> format = PictureFormatOf(picture);
  if (!format) {
    err << "zomeda-cli: " << picture << ": a picture is written as .png or .svg\n" << kUsage;
    return kExitUsage;
  }
  GuiSession gui;
  ScriptedShell shell(&err);
  const auto bytes = Picture(call, *format, shell, files, err);
  if (!bytes) return kExitUnusable;
  const ReplaceResult result =
      files.ReplaceWhole(picture, std::string_view(bytes->constData(), bytes->size()));
  if (result == ReplaceResult::kDone) return kExitDone;
  shell.Beep();
  shell.MessageBox(std::string(kPictureWriteFailed) + WriteFailureText(result));
  err << "zomeda-cli: " << picture << ": cannot write the picture\n";
  return kExitUnusable;
}

// The benchmark on the window's own kind of surface: aliased, erased by overdrawing.
int Bench(const Invocation& call, FileSystem& files, std::ostream& out, std::ostream& err) {
  GuiSession gui;
  ScriptedShell shell(&err);
  RasterSurface surface(call.size, Smoothing::kAliased);
  App app(shell, surface, files);
  if (!LoadAndRedraw(app, call.operands[0], err)) return kExitUnusable;
  const double ms = Benchmark(app) * 1000;
  out << std::fixed << std::setprecision(3) << "bench: 100 steps in " << ms << " ms\n"
      << std::setprecision(1) << "per_step_us: " << ms * 1000 / 100 << "\n";
  return kExitDone;
}

// "WxH" with both sides whole numbers from 1 to kMaxSide.
std::optional<PixelSize> ParseSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto side = [](std::string_view digits) -> std::optional<int> {
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 1 || value > kMaxSide)
      return std::nullopt;
    return value;
  };
  const auto width = side(text.substr(0, x)), height = side(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

int Play(const Invocation& call, FileSystem& files, std::ostream& out, std::ostream& err) {
  return PlayScript(call.operands[0], call.png, files, out, err);
}

// The option a command takes after its operands.
enum class Option { kNone, kSize, kPng };

struct Command {
  std::string_view name;
  std::size_t operands;
  Option option;
  int (*run)(const Invocation&, FileSystem&, std::ostream&, std::ostream&);
};

constexpr Command kCommands[] = {
    {"report", 1, Option::kNone, Report},
    {"save", 2, Option::kNone, Save},
    {"render", 2, Option::kSize, Render},
    {"bench", 1, Option::kSize, Bench},
    {"play", 1, Option::kPng, Play},
};

// Reads "--size WxH" or "--png OUT" into the call; false when the words are not the option.
bool ParseOption(Option option, std::string_view word, const std::string& value, Invocation& call) {
  if (option == Option::kSize && word == "--size") {
    const auto size = ParseSize(value);
    if (size) call.size = *size;
    return size.has_value();
  }
  if (option == Option::kPng && word == "--png") {
    call.png = value;
    return true;
  }
  return false;
}

// The command's operands and options, or nothing when the words do not fit it.
std::optional<Invocation> Parse(const Command& command, const std::vector<std::string>& args) {
  Invocation call;
  call.operands.assign(args.begin() + 1, args.end());
  if (command.option != Option::kNone && call.operands.size() == command.operands + 2) {
    if (!ParseOption(command.option, call.operands[command.operands], call.operands.back(), call))
      return std::nullopt;
    call.operands.resize(command.operands);
  }
  if (call.operands.size() != command.operands) return std::nullopt;
  return call;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, FileSystem& files, std::ostream& out,
           std::ostream& err) {
  // Asked for, the usage is the answer: on standard output, and a success.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return kExitDone;
  }
  if (!args.empty()) {
    for (const Command& command : kCommands) {
      if (args[0] != command.name) continue;
      if (const auto call = Parse(command, args)) return command.run(*call, files, out, err);
    }
  }
  err << kUsage;
  return kExitUsage;
}

}  // namespace zm
