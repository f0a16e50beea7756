#pragma once
// Splitting texts at delimiter characters, and the number index of a formula operand.

#include <cstdint>
#include <string>
#include <string_view>

namespace zm {

// The n-th field of `text` split at the first occurrence of any of `delimiters` (positions in
// characters; a delimiter at position 100 or later is not seen). n below 1 gives "".
std::string FieldOf(std::string_view text, std::string_view delimiters, int n);

// The text without the blanks at both ends.
std::string_view BlanksTrimmed(std::string_view text);

// The text without the blanks at both ends and with a to z in upper case: how procedure codes
// and the keys of a file's lines are compared.
std::string UpperKey(std::string_view text);

// The number index that a formula operand such as "N12+" or "  #3" names.
std::int16_t TokenIndex(std::string_view operand);

}  // namespace zm
