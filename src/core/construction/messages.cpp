/*
 * Builds the refusal texts, with the procedure's description in 「」 and, for composites, the lowest
 * allowed n.
 */
#include "construction/messages.h"

#include "text/proc_description.h"

namespace zm {

std::string NotEnoughObjectsMessage(std::string_view code) {
  return "「" + ProcDescription(code) + "」の元にするものが足りません。まず,それを作ってください。";
}

std::string BadCompositeCountMessage(std::string_view code, int minimum) {
  return "「" + ProcDescription(code) + "」の n は " + std::to_string(minimum) +
         " 以上の整数にしてください。";
}

}  // namespace zm
