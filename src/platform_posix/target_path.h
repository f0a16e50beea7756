#pragma once
// Where a replace really writes: the file at the end of a chain of symbolic links, and its folder.

#include <optional>
#include <string>

namespace zm {

// The path with every symbolic link at its end followed, relative links taken from the link's own
// folder. A link to a file that does not exist yet gives that file's path. Nothing when the
// chain loops or is too long (errno is ELOOP) or a link cannot be read (errno set).
std::optional<std::string> FollowLinks(const std::string& path);

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

}  // namespace zm
