#pragma once
// Counts a shown amount down to zero in fixed steps, one step per wait of game time. One
// shared count for the whole program: a second count started while one runs takes over the
// same fields, and both chains then subtract from the same amount.
#include <cstdint>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace fl {

class Script;
class Text;

struct DigitCounter {
    DigitCounter() = delete;

    static inline int32_t decreaseFactor = 0;
    static inline float waitSeconds = 0;
    static inline Handle<Text> amountText;
    static inline int32_t totalAmount = 0;
    static inline Handle<Script> me;

    // The step that empties totalAmount in about decrementRound steps (truncated quotient).
    static int32_t DefineDecreaseFactor(int32_t totalAmount, int32_t decrementRound);
    static void StartCollecting(int32_t dFactor, float Seconds, Text& aText, int32_t amount, Script& obj);
    static Routine StartCounting();

private:
    static void countOnce();
};

}  // namespace fl
