#pragma once
// What the core asks of the file system: whole files only. A file is read at once into memory,
// and written by replacing it as a whole, so that the previous contents stay whole until the
// new contents are complete.

#include <cstddef>
#include <string>
#include <string_view>

namespace zm {

enum class ReadBytesResult {
  kDone,
  kMissing,     // no file of that name, or a folder on the way is missing
  kUnreadable,  // not a regular file, or it may not be read
  kTooLarge,
};

enum class ReplaceResult {
  kDone,
  kReadOnly,       // the target exists and may not be written or replaced
  kNoFileName,     // the path ends in a folder separator: it names no file
  kFolderAtTarget, // the target is a folder
  kNotRegular,     // the target is a FIFO, a device or a socket
  kNoFolder,       // the folder of the target does not exist
  kFolderRefused,  // the folder may not be written
  kDiskFull,
  kFailed,         // any other error
};

// Larger than any construction file can be; a bigger file is not read into memory at all.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // All bytes of a regular file of at most kMaxFileBytes. Never waits for a writer: a FIFO or a
  // device is refused before anything is read from it.
  virtual ReadBytesResult ReadWhole(const std::string& path, std::string& bytes) = 0;

  // Makes the bytes the contents of the file at `path`, all or nothing: on any failure, or when
  // the program dies on the way, the previous file is left as it was. A symbolic link is written
  // through, so the link stays and its target gets the bytes; a replaced file keeps its
  // permission bits.
  virtual ReplaceResult ReplaceWhole(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace zm
