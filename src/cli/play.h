#pragma once
// zomeda-cli play: the window started headless and driven by a script of events, with what the
// user would see written as a transcript.

#include <optional>
#include <ostream>
#include <string>

#include "platform/file_system.h"

namespace zm {

// Runs the script; writes the window's picture to `png` at the end when given. Returns the
// command's exit status.
int PlayScript(const std::string& script, const std::optional<std::string>& png, FileSystem& files,
               std::ostream& out, std::ostream& err);

}  // namespace zm
