/*
 * Checks that FormatValue cuts a value text after the given number of decimal places without
 * rounding, fills the missing decimals with blanks, and leaves a text with an exponent whole.
 */
#include <gtest/gtest.h>

#include "text/value_text.h"

namespace zm {
namespace {

TEST(FormatValue, CutsToTheDecimalPlacesAndFillsWithBlanks) {
  struct Case {
    const char* text;
    int digits;
    const char* want;
  };
  // A negative count acts as zero, so " 2.5" with -4 keeps " 2.". A text with no point, like " 3",
  // gets no filling.
  const Case cases[] = {
      {" 3.14159265358979", 3, " 3.141"},  // cut, not rounded
      {" .5", 3, " .5  "},
      {"-2.25", 3, "-2.25 "},
      {" 3.14159265358979", 0, " 3."},
      {" 3", 0, " 3"},
      {" 3", 5, " 3"},
      {" 1.5E-07", 3, " 1.5E-07"},
      {" 1.5E-07", 0, " 1.5E-07"},
      {"-.999", 2, "-.99"},
      {" 2.5", 20, " 2.5                   "},
      {" 2.5", -4, " 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.text << "' with " << c.digits);
    ValueChars out;
    FormatValue(out, c.text, c.digits);
    EXPECT_EQ(out.View(), c.want);
  }
}

}  // namespace
}  // namespace zm
