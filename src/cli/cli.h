#pragma once
// zomeda-cli: the headless command. Runs the same core as the window with a scripted shell.

#include <ostream>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/file_system.h"

namespace zm {

inline constexpr int kExitDone = 0;
inline constexpr int kExitUnusable = 1;  // missing or unreadable file, or one the loader refuses
inline constexpr int kExitUsage = 2;

// The client area of a picture, a benchmark and a played window unless told otherwise, and the
// largest side accepted: a picture of 8192 x 8192 pixels already takes 256 MiB.
inline constexpr PixelSize kDefaultClientArea{640, 480};
inline constexpr int kMaxSide = 8192;

// args: the words after the program name. Files are read and written through `files`.
int RunCli(const std::vector<std::string>& args, FileSystem& files, std::ostream& out,
           std::ostream& err);


}  // namespace zm
