#pragma once
// The POSIX file system with one fault injected into a replace, for the tests of every write:
// the folder refusing a new file (as it does for anyone but the superuser when it has no write
// permission), a full disk halfway through the bytes, a rename that fails or is refused, a write
// over a hard-linked file that fails, and the program killed between the complete temporary file
// and the rename.

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <string_view>

#include "platform_posix/posix_file_system.h"

namespace zm::testing_files {

enum class Fault { kNone, kFolderRefused, kDiskFull, kRenameFails, kRenameRefused, kOverwriteFails, kKilled };

class FaultyFileSystem : public PosixFileSystem {
 public:
  explicit FaultyFileSystem(Fault fault) : fault_(fault) {}

 protected:
  int CreateTemporary(const std::string& folder, std::string& path) override {
    if (fault_ != Fault::kFolderRefused) return PosixFileSystem::CreateTemporary(folder, path);
    errno = EACCES;
    return -1;
  }
  bool WriteTemporary(int fd, std::string_view bytes) override {
    if (fault_ != Fault::kDiskFull) return PosixFileSystem::WriteTemporary(fd, bytes);
    PosixFileSystem::WriteTemporary(fd, bytes.substr(0, bytes.size() / 2));
    errno = ENOSPC;
    return false;
  }
  bool Commit(const std::string& temporary, const std::string& target) override {
    switch (fault_) {
      case Fault::kRenameFails: errno = EIO; return false;
      case Fault::kRenameRefused: errno = EPERM; return false;  // an immutable target
      case Fault::kKilled: std::raise(SIGKILL); return false;
      default: return PosixFileSystem::Commit(temporary, target);
    }
  }
  bool Overwrite(const std::string& target, std::string_view bytes) override {
    if (fault_ != Fault::kOverwriteFails) return PosixFileSystem::Overwrite(target, bytes);
    errno = EIO;
    return false;
  }

 private:
  Fault fault_;
};

// Runs the write in a child process whose file system kills it just before the rename; true
// when the child died so.
inline bool KilledBeforeRename(const std::function<void(FileSystem&)>& write) {
  const pid_t child = ::fork();
  if (child == 0) {
    FaultyFileSystem files(Fault::kKilled);
    write(files);
    ::_exit(0);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
         WTERMSIG(status) == SIGKILL;
}

}  // namespace zm::testing_files
