#include "platform_posix/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform_posix/descriptor.h"
#include "platform_posix/target_path.h"
#include "platform_posix/temporary_file.h"

namespace zm {

namespace {

ReadBytesResult OpenFailure(int error) {
  return (error == ENOENT || error == ENOTDIR) ? ReadBytesResult::kMissing
                                               : ReadBytesResult::kUnreadable;
}

ReadBytesResult ReadAll(int fd, std::string& bytes) {
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadBytesResult::kUnreadable;
    if (n == 0) return ReadBytesResult::kDone;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileBytes)
      return ReadBytesResult::kTooLarge;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// Why a new file could not be made in the folder.
ReplaceResult FolderFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return ReplaceResult::kNoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
      return ReplaceResult::kFolderRefused;
    case ENOSPC:
    case EDQUOT:
      return ReplaceResult::kDiskFull;
    default:
      return ReplaceResult::kFailed;
  }
}

// Why the bytes could not be written to the temporary file.
ReplaceResult WriteFailure(int error) {
  return (error == ENOSPC || error == EDQUOT) ? ReplaceResult::kDiskFull : ReplaceResult::kFailed;
}

// Why the complete temporary file could not take the target's place. The folder has just taken a
// new file, so a refusal comes from the target itself: an immutable file, or another user's file
// in a folder where only owners may remove files.
ReplaceResult CommitFailure(int error) {
  if (error == EACCES || error == EPERM) return ReplaceResult::kReadOnly;
  return WriteFailure(error);
}

// A target without any write permission bit counts as read-only even for a user whom the
// system would let write it anyway (the superuser), as a read-only file does on other systems.
bool IsReadOnly(const std::string& path, const struct stat& st) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

// What stands in the way of replacing an existing target; kDone when nothing does.
ReplaceResult TargetRefusal(const std::string& path, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return ReplaceResult::kFolderAtTarget;
  if (!S_ISREG(st.st_mode)) return ReplaceResult::kNotRegular;
  if (IsReadOnly(path, st)) return ReplaceResult::kReadOnly;
  return ReplaceResult::kDone;
}

// Writes all bytes at the file's offset; false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // no progress and no reason given
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes a finished rename durable. The new contents are in place whatever happens here, so a
// failure is not reported.
void SyncFolder(const std::string& folder) {
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Ok()) static_cast<void>(::fsync(dir.Get()));
}

}  // namespace

ReadBytesResult PosixFileSystem::ReadWhole(const std::string& path, std::string& bytes) {
  bytes.clear();
  // The type is checked before the file is opened, and the open does not wait, so neither a
  // FIFO nor a device is ever waited on.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return OpenFailure(errno);
  if (!S_ISREG(st.st_mode)) return ReadBytesResult::kUnreadable;
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Ok()) return OpenFailure(errno);
  // The name may have been given to another file in between.
  if (::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return ReadBytesResult::kUnreadable;
  if (static_cast<std::size_t>(st.st_size) > kMaxFileBytes) return ReadBytesResult::kTooLarge;
  return ReadAll(file.Get(), bytes);
}

ReplaceResult PosixFileSystem::ReplaceWhole(const std::string& path, std::string_view bytes) {
  if (path.empty() || path.back() == '/') return ReplaceResult::kNoFileName;
  const auto target = FollowLinks(path);
  if (!target) return ReplaceResult::kFailed;
  struct stat st {};
  const bool exists = ::stat(target->c_str(), &st) == 0;
  if (exists) {
    const ReplaceResult refusal = TargetRefusal(*target, st);
    if (refusal != ReplaceResult::kDone) return refusal;
  }

  const std::string folder = FolderOf(*target);
  RemoveStaleTemporaryFiles(folder);
  std::string temporary;
  const Descriptor file(CreateTemporary(folder, temporary));
  if (!file.Ok()) return FolderFailure(errno);
  // A new file gets the usual permissions (0666 less the umask); a replaced file keeps its own
  // owner and permissions where the system allows. Failing that is not worth refusing the save.
  if (exists) {
    static_cast<void>(::fchown(file.Get(), st.st_uid, st.st_gid));
    static_cast<void>(::fchmod(file.Get(), st.st_mode & 07777));
  } else {
    // The process's mask can only be read by setting it; it is set back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    static_cast<void>(::fchmod(file.Get(), 0666 & ~mask));
  }

  if (!WriteTemporary(file.Get(), bytes)) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return WriteFailure(error);
  }
  // The other names of a hard-linked file keep seeing it; the complete temporary file stays
  // until the target holds the bytes, in case the write over it fails.
  if (exists && st.st_nlink > 1 && Overwrite(*target, bytes)) {
    ::unlink(temporary.c_str());
    return ReplaceResult::kDone;
  }
  ReplaceResult result = ReplaceResult::kDone;
  if (!Commit(temporary, *target)) result = CommitFailure(errno);
  if (result != ReplaceResult::kDone) {
    ::unlink(temporary.c_str());
    return result;
  }
  SyncFolder(folder);
  return ReplaceResult::kDone;
}

int PosixFileSystem::CreateTemporary(const std::string& folder, std::string& path) {
  return CreateTemporaryFile(folder, path);
}

bool PosixFileSystem::WriteTemporary(int fd, std::string_view bytes) {
  return WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

bool PosixFileSystem::Overwrite(const std::string& target, std::string_view bytes) {
  const Descriptor file(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Ok()) return false;
  struct stat st {};
  if (::fstat(file.Get(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return false;
  }
  const auto size = static_cast<off_t>(bytes.size());
  if (size > 0) {
    if (const int error = ::posix_fallocate(file.Get(), 0, size); error != 0) {
      errno = error;
      return false;
    }
  }
  return WriteAll(file.Get(), bytes) && ::ftruncate(file.Get(), size) == 0 && ::fsync(file.Get()) == 0;
}

bool PosixFileSystem::Commit(const std::string& temporary, const std::string& target) {
  return ::rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace zm
