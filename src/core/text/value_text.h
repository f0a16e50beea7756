#pragma once
// The text of a value in the value list: a number text with a fixed count of decimal places.

#include <string_view>

#include "figure/short_text.h"

namespace zm {

// A value text of 32 characters and 20 decimals fits.
using ValueChars = ShortText<64>;

// Appends `numberText` with `digits` decimal places: cut, not rounded; missing digits become
// blanks.
void FormatValue(ValueChars& out, std::string_view numberText, int digits);

}  // namespace zm
