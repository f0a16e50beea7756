#pragma once
// Files kept in memory for the fuzz targets: whole-file reads and replaces that never touch the
// disk and never fail, so what a target checks is the program and not the machine.

#include <map>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace zm::fuzz {

class MemoryFileSystem : public FileSystem {
 public:
  ReadBytesResult ReadWhole(const std::string& path, std::string& bytes) override {
    const auto found = files_.find(path);
    if (found == files_.end()) return ReadBytesResult::kMissing;
    if (found->second.size() > kMaxFileBytes) return ReadBytesResult::kTooLarge;
    bytes = found->second;
    return ReadBytesResult::kDone;
  }

  ReplaceResult ReplaceWhole(const std::string& path, std::string_view bytes) override {
    files_[path] = std::string(bytes);
    return ReplaceResult::kDone;
  }

  void Put(const std::string& path, std::string_view bytes) { files_[path] = std::string(bytes); }

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace zm::fuzz
