#include "platform_posix/target_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace zm {

namespace {

// As many links as the kernel follows in one path before it gives up.
constexpr int kMaxLinks = 40;

std::optional<std::string> ReadLink(const std::string& path) {
  std::string target(PATH_MAX, '\0');
  const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
  if (n < 0) return std::nullopt;
  if (static_cast<std::size_t>(n) == target.size()) {
    errno = ENAMETOOLONG;
    return std::nullopt;
  }
  target.resize(static_cast<std::size_t>(n));
  return target;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::optional<std::string> FollowLinks(const std::string& path) {
  std::string at = path;
  for (int link = 0; link <= kMaxLinks; ++link) {
    struct stat st {};
    // A missing file or folder is left for the writer to report.
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    const auto target = ReadLink(at);
    if (!target) return std::nullopt;
    at = (target->front() == '/' || at.find('/') == std::string::npos)
             ? *target
             : FolderOf(at) + "/" + *target;
  }
  errno = ELOOP;
  return std::nullopt;
}

}  // namespace zm
