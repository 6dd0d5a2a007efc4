/*
 * Counts an amount down in a text. StartCollecting fills the static fields, then each routine
 * subtracts once, waits and starts its successor until the amount reaches zero.
 */
#include "core/DigitCounter.h"

#include <stdexcept>
#include <string>

#include "engine/Script.h"
#include "engine/ui/Text.h"

namespace fl {

int32_t DigitCounter::DefineDecreaseFactor(int32_t total, int32_t decrementRound) {
    if (decrementRound <= 0)
        throw std::invalid_argument("DigitCounter: rounds must be above 0, not " + std::to_string(decrementRound));
    // The quotient truncates: 100 over 30 rounds gives 3, which takes 34 steps.
    return total / decrementRound;
}

void DigitCounter::StartCollecting(int32_t dFactor, float Seconds, Text& aText, int32_t amount, Script& obj) {
    decreaseFactor = dFactor;
    waitSeconds = Seconds;
    amountText = &aText;
    totalAmount = amount;
    me = &obj;
    obj.StartCoroutine(StartCounting());
}

void DigitCounter::countOnce() {
    totalAmount -= decreaseFactor;
    // The last step can overshoot: 1 minus 3 shows as 0.
    if (totalAmount <= 0) totalAmount = 0;
    amountText->text = std::to_string(totalAmount);
}

Routine DigitCounter::StartCounting() {
    countOnce();
    if (totalAmount > 0) {
        co_await WaitForSeconds(waitSeconds);
        me->StartCoroutine(StartCounting());
    }
}

}  // namespace fl
