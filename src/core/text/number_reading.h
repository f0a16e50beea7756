#pragma once
// Reading a number out of a text typed by the user or read from a file: blanks are skipped, the
// longest leading decimal number is taken, and a text without one reads 0, so a reply such as
// "2.5cm" is the number 2.5.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zm {

double ReadNumber(std::string_view text);
// The same reading, but nothing when the text has no leading number at all, so that a caller can
// keep a value rather than take 0 from an answer such as "abc".
std::optional<double> ReadLeadingNumber(std::string_view text);

// The nearest 16-bit integer, a half going to the even neighbour; none when out of range or
// not finite.
std::optional<std::int16_t> RoundToInt16(double x);

}  // namespace zm
