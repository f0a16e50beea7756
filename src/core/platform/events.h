#pragma once
// The codes in which the window system delivers keys and mouse buttons.

namespace zm {

// Key codes.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

// Mouse button bits.
inline constexpr int kButtonLeft = 1;
inline constexpr int kButtonRight = 2;

}  // namespace zm
