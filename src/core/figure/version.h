#pragma once
// The program's title and version, shown in the caption and in the version box.

#include <string_view>

namespace zm {

inline constexpr std::string_view kProgramTitle = "Zomeda / Win";
inline constexpr std::string_view kProgramVersion = "0.2.4";  // major.minor.revision

}  // namespace zm
