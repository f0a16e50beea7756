/*
 * Passes the words after the program name to RunCli, over the POSIX file system and the standard
 * streams.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "platform_posix/posix_file_system.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  zm::PosixFileSystem files;
  return zm::RunCli(args, files, std::cout, std::cerr);
}
