#include "platform_posix/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "platform_posix/descriptor.h"

namespace zm {

namespace {

// Between its creation and its lock a temporary file is unlocked for an instant; a file as young
// as this is never taken for a stale one.
constexpr time_t kStaleAfterSeconds = 60;

bool IsTemporaryName(const char* name) {
  const std::size_t prefix = std::strlen(kTemporaryPrefix);
  return std::strncmp(name, kTemporaryPrefix, prefix) == 0 && std::strlen(name) == prefix + 6;
}

// Whether the file in the folder is a temporary file that its writer left: a regular file, old
// enough, and not locked by anyone.
bool IsStale(int folder, const char* name) {
  const Descriptor file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (!file.Ok() || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (::time(nullptr) - st.st_mtime < kStaleAfterSeconds) return false;
  return ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0;
}

struct FolderCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

int CreateTemporaryFile(const std::string& folder, std::string& path) {
  path = folder + "/" + kTemporaryPrefix + "XXXXXX";
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  // Locking a file just made cannot fail for want of a conflicting lock.
  static_cast<void>(::flock(fd, LOCK_EX));
  return fd;
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  const std::unique_ptr<DIR, FolderCloser> dir(::opendir(folder.c_str()));
  if (!dir) return;
  const int fd = ::dirfd(dir.get());
  while (const dirent* entry = ::readdir(dir.get()))
    if (IsTemporaryName(entry->d_name) && IsStale(fd, entry->d_name))
      static_cast<void>(::unlinkat(fd, entry->d_name, 0));
}

}  // namespace zm
