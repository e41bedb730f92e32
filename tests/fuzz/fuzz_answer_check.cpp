// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_check.h"
#include "answer_conversion.h"
#include "drill_state.h"
#include "fuzz_check.h"
#include "random_source.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace {

// Any accepted value printed in plain decimal must read back unchanged. For example, "$1F" gives
// 31, then "31", then 31, and "-0" gives 0, then "0".
void CheckConversion(const std::string& text)
{
    const auto value = ConvertAnswer(text);
    if (value)
        FuzzCheck(ConvertAnswer(std::to_string(*value)) == value, "a converted value reads back as itself");
}

void CheckJudgement(const DrillState& before, const DrillState& after, const JudgedAnswer& judged, std::int32_t value,
                    NumberRange range)
{
    // Judged right only when the converted value equals the problem that was on screen.
    const bool right = value == before.Current.Answer;
    FuzzCheck(judged.Right == right, "right exactly when the value is the answer");
    FuzzCheck(after.CorrectCount == before.CorrectCount + (right ? 1 : 0), "a right answer counted once");
    FuzzCheck(after.WrongCount == before.WrongCount + (right ? 0 : 1), "a wrong answer counted once");
    FuzzCheck(after.QuestionCount == before.QuestionCount + 1, "one new problem posed");
    FuzzCheck(after.Mode == before.Mode, "the mode stays");
    FuzzCheck(after.QuestionSeconds == 0, "the answer restarts the allowance");
    FuzzCheck(judged.PlaysWrongCue == !right, "the cue only for a wrong answer");
    FuzzCheck(judged.SuccessPercent >= 0 && judged.SuccessPercent <= 100, "a percentage");

    const Problem& next = judged.NextProblem;
    // The enum's value is the bound used for the terms and the answer.
    const auto bound = static_cast<std::int32_t>(range);
    FuzzCheck(next == after.Current, "the next problem is the current one");
    FuzzCheck(next.FirstTerm >= 0 && next.FirstTerm <= bound && next.SecondTerm >= 0 && next.SecondTerm <= bound,
              "terms within the range");
    // The answer is recomputed with the mode after judging, which must equal the mode before.
    const std::int32_t result =
        after.Mode == DrillMode::Addition ? next.FirstTerm + next.SecondTerm : next.FirstTerm - next.SecondTerm;
    FuzzCheck(next.Answer == result && next.Answer >= 0 && next.Answer <= bound, "the answer solves the problem");
}

} // namespace

// A pasted answer of any bytes against a drill in any mode, range and count.
// CheckAnswer must agree with ConvertAnswer and change the state only when it
// judges an answer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Input bytes are consumed in order: range, seed, switch flag, counts and seconds. The
    // remainder becomes the answer text.
    FuzzedDataProvider input(data, size);
    constexpr NumberRange kRanges[] = {NumberRange::Ten, NumberRange::Twenty, NumberRange::Hundred};
    const NumberRange range = input.PickValueInArray(kRanges);

    MersenneRandomSource random;
    DrillState state;
    // Seeding from the input makes each fuzz case replay the same problems.
    StartDrill(state, random, input.ConsumeIntegral<std::uint32_t>());
    if (input.ConsumeBool())
        SwitchMode(state, random, DrillMode::Subtraction, range);
    state.CorrectCount = input.ConsumeIntegralInRange<std::int32_t>(0, 1'000'000);
    state.WrongCount = input.ConsumeIntegralInRange<std::int32_t>(0, 1'000'000);
    // One more than the answers given, matching a run where every earlier problem was answered and
    // one is on screen.
    state.QuestionCount = state.CorrectCount + state.WrongCount + 1;
    state.QuestionSeconds = input.ConsumeIntegralInRange<std::int32_t>(0, 120);
    const std::string text = input.ConsumeRemainingBytesAsString();

    CheckConversion(text);
    // This copy is taken before CheckAnswer so any change it makes can be detected.
    const DrillState before = state;
    const CheckOutcome outcome = CheckAnswer(state, random, range, text);
    // The expected outcome is decided independently by text emptiness and by calling ConvertAnswer
    // again.
    if (text.empty()) {
        FuzzCheck(std::holds_alternative<NothingToCheck>(outcome), "an empty field is not checked");
        FuzzCheck(state == before, "an empty field changes nothing");
    } else if (const auto value = ConvertAnswer(text)) {
        FuzzCheck(std::holds_alternative<JudgedAnswer>(outcome), "a number is judged");
        CheckJudgement(before, state, std::get<JudgedAnswer>(outcome), *value, range);
    } else {
        FuzzCheck(std::holds_alternative<ConversionError>(outcome), "no number is a conversion error");
        // The quoted-text prefix is the form ConversionErrorMessage produces.
        FuzzCheck(std::get<ConversionError>(outcome).Message.starts_with("'" + text + "' "),
                  "the message quotes the text");
        FuzzCheck(state == before, "a conversion error changes nothing");
    }
    // libFuzzer expects 0 from each input.
    return 0;
}
