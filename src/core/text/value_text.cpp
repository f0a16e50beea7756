/*
 * Appends a number text to a value-list buffer with a fixed count of decimal places: extra digits
 * are cut, missing ones become blanks, and texts with an exponent or without a point go in
 * unchanged.
 */
#include "text/value_text.h"

#include <algorithm>

namespace zm {

void FormatValue(ValueChars& out, std::string_view numberText, int digits) {
  const std::size_t point = numberText.find('.');
  if (numberText.find('E') != std::string_view::npos || point == std::string_view::npos) {
    out.Append(numberText);
    return;
  }
  // Cut, never rounded; missing digits show as blanks.
  const std::string_view fraction = numberText.substr(point + 1);
  const std::size_t shown = std::min(fraction.size(), static_cast<std::size_t>(std::max(digits, 0)));
  out.Append(numberText.substr(0, point + 1));
  out.Append(fraction.substr(0, shown));
  // With " .5" and 3 digits, shown is 1, giving " .5" and two blanks; a negative digit count keeps
  // only the point.
  out.Append(static_cast<std::size_t>(std::max(digits, 0)) - shown, ' ');
}

}  // namespace zm
