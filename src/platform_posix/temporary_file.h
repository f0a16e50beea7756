#pragma once
// The temporary file of a replace: created in the target's folder under a short name of its own,
// so that any name the folder accepts can be replaced, and locked while its writer lives, so that
// one left behind by a writer that died can be told from one still being written.

#include <string>

namespace zm {

// The start of every temporary file's name; six random characters follow.
inline constexpr const char* kTemporaryPrefix = ".zomeda-";

// A new empty file in the folder, open for writing and locked; -1 with errno set on failure.
// The lock lasts until the descriptor is closed or the process ends.
int CreateTemporaryFile(const std::string& folder, std::string& path);

// Removes the temporary files in the folder that no living writer holds. Quietly does nothing
// where the folder cannot be listed or a file cannot be removed.
void RemoveStaleTemporaryFiles(const std::string& folder);

}  // namespace zm
