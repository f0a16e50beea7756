#pragma once
// The interaction-mode stack, the names of the modes and the file name shown in the status.

#include <cstdint>
#include <string_view>

#include "figure/app.h"

namespace zm {

// Mode numbers that activities push.
inline constexpr std::int16_t kModeStandard = 2;
inline constexpr std::int16_t kModeDeform = 6;
inline constexpr std::int16_t kModeLoading = 8;
inline constexpr std::int16_t kModeSaving = 9;
inline constexpr std::int16_t kModeSelect = 13;
inline constexpr std::int16_t kModeSelectMany = 14;
inline constexpr std::int16_t kModeSelectConstruct = 15;
inline constexpr std::int16_t kModeComputing = 16;
inline constexpr std::int16_t kModeConstruct = 17;
inline constexpr std::int16_t kModePlacePoint = 28;

// PushMode(-1) pops. A push beyond the stack's 100 entries is refused with a beep and a message.
// Both switch the standard-only menus (MenuEnabledSet); the end of the event shows the new mode.
void PushMode(App& app, std::int16_t mode);
void PopMode(App& app);
std::int16_t CurrentMode(const App& app);

// The name shown in status panel 1; "________" with a beep for a number without a name.
std::string_view ModeName(Alerts& alerts, std::int16_t mode);

// The part of a path after its last ":", "\" or "/".
std::string_view FileNamePart(std::string_view path);

}  // namespace zm
