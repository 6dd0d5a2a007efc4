/*
 * Checks the countdown that DigitCounter runs on a Text: the step size, the values shown, the stop
 * at zero and the tie to the owning script. The first value is written during StartCollecting and
 * the later ones while frames run, so the tests read the text once right after the call and then
 * once per frame.
 */
#include <gtest/gtest.h>

#include "core/DigitCounter.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

TEST(DigitCounterStep, IsTheTruncatedQuotient) {
    // 250 / 30 is 8.33 and is cut to 8; the negative case is cut toward zero to -8. An amount
    // smaller than the divisor gives 0.
    EXPECT_EQ(DigitCounter::DefineDecreaseFactor(250, 30), 8);
    EXPECT_EQ(DigitCounter::DefineDecreaseFactor(29, 30), 0);
    EXPECT_EQ(DigitCounter::DefineDecreaseFactor(20, 30), 0);
    EXPECT_EQ(DigitCounter::DefineDecreaseFactor(-250, 30), -8);
    EXPECT_THROW(DigitCounter::DefineDecreaseFactor(10, 0), std::invalid_argument);
}

class Counting : public EngineFixture {
protected:
    Text* text = nullptr;
    Script* owner = nullptr;
    GameObject* obj = nullptr;
    void SetUp() override {
        load([this](Scene& s) {
            obj = &s.CreateObject("coins");
            text = &obj->AddComponent<Text>("0");
            owner = &obj->AddComponent<Script>();
        });
        step();
    }
    // Returns the texts in the order shown, recording a text only when it differs from the one
    // before. The wait of 0.0001 s is far shorter than a frame, so it never holds a step back for
    // several frames.
    std::vector<std::string> shown(int from, int by, int frames) {
        std::vector<std::string> seen;
        DigitCounter::StartCollecting(by, 0.0001f, *text, from, *owner);
        seen.push_back(text->text);
        for (int i = 0; i < frames; ++i) {
            step();
            if (seen.back() != text->text) seen.push_back(text->text);
        }
        return seen;
    }
};

TEST_F(Counting, StepsDownToZeroAndStops) {
    EXPECT_EQ(shown(10, 4, 10), (std::vector<std::string>{"6", "2", "0"}));
    EXPECT_EQ(shown(8, 4, 10), (std::vector<std::string>{"4", "0"}));
    // -5 - 4 is -9, which is shown as 0. That is already the first value, so nothing follows.
    EXPECT_EQ(shown(-5, 4, 3), (std::vector<std::string>{"0"}));
    EXPECT_EQ(scene().routines().count(), 0u);
}

TEST_F(Counting, TwoHundredFiftyInStepsOfEightShows242FirstAnd0AtTheThirtySecondStep) {
    DigitCounter::StartCollecting(8, 0.05f, *text, 250, *owner);
    std::vector<std::string> seen{text->text};
    for (int i = 0; i < 200; ++i) {
        step();
        if (seen.back() != text->text) seen.push_back(text->text);
    }
    // 31 steps of 8 take 248 off 250 and leave 2, found at index 30. The 32nd step would give -6
    // and shows 0.
    ASSERT_EQ(seen.size(), 32u);
    EXPECT_EQ(seen.front(), "242");
    EXPECT_EQ(seen[30], "2");
    EXPECT_EQ(seen.back(), "0");
}

TEST_F(Counting, StopsWithItsOwner) {
    DigitCounter::StartCollecting(1, 0.0001f, *text, 100, *owner);
    step(3);
    // The count still has far to go from 100, so the text can only stay the same if deactivating
    // the object ended the countdown.
    obj->SetActive(false);
    std::string at = text->text;
    step(10);
    EXPECT_EQ(text->text, at);
}

}  // namespace
}  // namespace fl::test
