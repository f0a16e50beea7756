/*
 * Runs the command-line entry in-process on string streams, so tests can read its exit status,
 * output and error output as strings.
 */
#pragma once
// Runs zomeda-cli in-process and keeps what it printed.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "platform_posix/posix_file_system.h"

namespace zm {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun Cli(const std::vector<std::string>& args, FileSystem& files) {
  std::ostringstream out, err;
  const int status = RunCli(args, files, out, err);
  return {status, out.str(), err.str()};
}

// Uses the real POSIX file system.
inline CliRun Cli(const std::vector<std::string>& args) {
  PosixFileSystem files;
  return Cli(args, files);
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace zm
