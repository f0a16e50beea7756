#pragma once
// The program's 16-bit booleans: 0 false, -1 true. They are what the records store and what the
// vector operations report, so they sit below everything else.

#include <cstdint>

namespace zm {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;
constexpr std::int16_t Bool16(bool b) { return b ? kTrue : kFalse; }

}  // namespace zm
