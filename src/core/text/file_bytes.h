#pragma once
// What the user is told when a whole file cannot be read or written (platform/file_system.h).

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace zm {

// Why the file could not be read, as a sentence; empty for kDone and kMissing, which the
// callers tell in their own way.
std::string ReadFailureText(ReadBytesResult result);

// What a failed picture export says first; WriteFailureText follows it.
inline constexpr std::string_view kPictureWriteFailed = "画像の保存に失敗しました。";

// Why the file could not be written, as a sentence to follow the statement of what failed.
std::string WriteFailureText(ReplaceResult result);

}  // namespace zm
