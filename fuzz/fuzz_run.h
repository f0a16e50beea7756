#pragma once
// One run of the program for a fuzz target: the window's logic started headless on the scripted
// shell, a surface that draws nothing and files in memory, and the properties every target
// checks. A broken property is told on stderr and ends the process, which libFuzzer records as
// a finding.

#include <optional>
#include <string>
#include <string_view>

#include "cli/null_surface.h"
#include "cli/scripted_shell.h"
#include "figure/app.h"
#include "memory_file_system.h"

namespace zm::fuzz {

// The path under which a target's input file and every saved figure are kept.
inline constexpr std::string_view kFigurePath = "/figure.txt";

struct Run {
  Run();  // started as the platform starts the window: load, then the first resize

  ScriptedShell shell;
  NullSurface surface;
  MemoryFileSystem files;
  App app{shell, surface, files};
};

// Tells what broke and aborts.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

// Loads `bytes` as a construction file; whether the loader took it.
bool LoadBytes(Run& run, std::string_view bytes);

// Fails when the run's bookkeeping is inconsistent (window/run_consistency.h).
void CheckConsistent(const App& app);

// Where the figure's values came from. A file holds 15 significant digits, so values made by
// drags and clicks change in their last digits when they are first saved; values read from a
// file do not.
enum class Values { kRead, kMade };

// The figure as a full redraw leaves it is saved and loaded into a fresh run. Values read from a
// file give the same report at once; made values give it from the first reload on (a second save
// and reload reproduces the first reload's report).
void CheckRoundTrip(App& app, Values values);

}  // namespace zm::fuzz
