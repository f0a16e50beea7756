#pragma once
// The texts the construction shows when it refuses something.

#include <string>
#include <string_view>

namespace zm {

// "「description」の元にするものが足りません。まず,それを作ってください。"
std::string NotEnoughObjectsMessage(std::string_view code);

// A step list or an object table is full: nothing of the construction is made.
inline constexpr std::string_view kFigureFullMessage =
    "図がいっぱいです。点・直線・円・数値は種類ごとに30個まで,作図の手順は60個までです。";

// The number n of a composite procedure is not a whole number of at least `minimum`.
std::string BadCompositeCountMessage(std::string_view code, int minimum);

}  // namespace zm
