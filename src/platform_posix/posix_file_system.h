#pragma once
// The file system of POSIX systems, for the command-line program, the window and the tests.

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace zm {

class PosixFileSystem : public FileSystem {
 public:
  ReadBytesResult ReadWhole(const std::string& path, std::string& bytes) override;
  // The bytes go to a temporary file beside the target (behind its symbolic links), which is
  // flushed to the disk and renamed over the target; then the folder is flushed too. Temporary
  // files left by writers that died are removed on the way. A target with other hard links is
  // written over in place once the complete temporary file exists, so that every name sees the
  // new bytes; if that fails the temporary file is renamed over it as over any other.
  ReplaceResult ReplaceWhole(const std::string& path, std::string_view bytes) override;

 protected:
  // The steps of a replace where the system can refuse or fail; tests override them to make one
  // fail or to stop the program between them.
  // Creates the temporary file in the folder (platform_posix/temporary_file.h); -1 with errno set.
  virtual int CreateTemporary(const std::string& folder, std::string& path);
  // Writes all bytes to the temporary file and flushes them; false with errno set.
  virtual bool WriteTemporary(int fd, std::string_view bytes);
  // Renames the complete temporary file over the target; false with errno set.
  virtual bool Commit(const std::string& temporary, const std::string& target);
  // Writes the bytes over the target file itself, after reserving their space so that a full
  // disk changes nothing, and flushes them; false with errno set.
  virtual bool Overwrite(const std::string& target, std::string_view bytes);
};

}  // namespace zm
