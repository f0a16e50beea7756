// Formulas of computed numbers: any formula text over any number values either gives a finite
// value or leaves the number as it was; the reduction itself takes any operands and operators.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "figure/figure.h"
#include "fuzz_run.h"
#include "text/expressions.h"

namespace {

constexpr int kMaxNumbers = 12;

// The numbers at indices 1 to count get fuzzed values as valid inputs, and the number at count + 1
// holds the formula; for example, count 3 puts the formula in number 4.
void CheckFormula(FuzzedDataProvider& in) {
  zm::Figure fig;
  zm::NewFigure(fig, zm::kStandardCapacity);
  const int count = in.ConsumeIntegralInRange(0, kMaxNumbers);
  for (int i = 1; i <= count; ++i) {
    fig.Numbers[i].value = in.ConsumeFloatingPoint<double>();
    fig.Numbers[i].check = zm::kValid;
  }
  const auto result = static_cast<std::int16_t>(count + 1);
  fig.ObjCount[zm::kNumber] = result;
  zm::NumberRec& number = fig.Numbers[result];
  number.formula.Assign(in.ConsumeRandomLengthString(2 * zm::kFormulaWidth));
  // The value 7 is a marker: if the number ends up not valid, the value must still be 7, and if it
  // is valid, the value must be finite.
  number.value = 7;
  // This appends a CALC step with no inputs and this number as its one output, and EvalCalcStep
  // then evaluates that step by the index it returns.
  const int step = zm::AppendStep(fig, "CALC", {}, {zm::ObjRef{zm::kNumber, result}});
  zm::EvalCalcStep(fig, step);
  if (number.check == zm::kValid ? !std::isfinite(number.value) : number.value != 7)
    zm::fuzz::Fail("a formula gave a value that is not finite, or changed a number it refused",
                   number.formula.Trimmed());
}

void CheckReduction(FuzzedDataProvider& in) {
  std::vector<double> operands;
  std::vector<char> operators;
  // The operand and operator counts are drawn independently, so mismatched lists reach
  // EvaluateExpression; an empty result is accepted and not checked.
  const int count = in.ConsumeIntegralInRange(0, 30);
  for (int i = 0; i < count; ++i) operands.push_back(in.ConsumeFloatingPoint<double>());
  const std::string ops = in.ConsumeRandomLengthString(32);
  operators.assign(ops.begin(), ops.end());
  const auto value = zm::EvaluateExpression(operands, operators);
  if (value && !std::isfinite(*value)) zm::fuzz::Fail("a reduction gave a value that is not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // One byte chooses between the two checks.
  if (in.ConsumeBool()) {
    CheckFormula(in);
  } else {
    CheckReduction(in);
  }
  return 0;
}
