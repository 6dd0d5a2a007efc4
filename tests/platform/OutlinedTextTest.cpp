// Interface texts with an outline, drawn on the software renderer: where the letters and
// their outline land, thick letters filled, fading, repainting when the outline changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/Camera.h"
#include "engine/render/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/SoftwareCanvas.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// White text in a red outline over black, on a 360 × 640 picture: half a screen pixel per
// reference pixel, so an outline of 8 is 4 pixels.
class OutlinedTextTest : public EngineFixture {
protected:
    static constexpr int kW = 360, kH = 640;
    static constexpr float kOutline = 8;
    static constexpr int kOutlinePx = 4;
    SoftwareCanvas canvas{kW, kH};
    AlphaGroup* group = nullptr;
    Text* text = nullptr;

    void SetUp() override {
        platform.setScreen({kW, kH});
        load([this](Scene& s) {
            auto& cam = s.CreateObject("Camera").AddComponent<Camera>();
            cam.background = Color{0, 0, 0, 1};
            GameObject& root = s.CreateObject("Canvas");
            root.AddComponent<Canvas>();
            GameObject& box = s.CreateObject("Label", &root);
            box.AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{600, 400});  // 300 × 200 pixels
            group = &box.AddComponent<AlphaGroup>();
            text = &box.AddComponent<Text>("", 80);
            text->bold = true;
            text->outlineColor = {1, 0, 0, 1};
        });
    }

    // The bounds are inclusive and start inside out, so the first matching pixel replaces all four
    // through min and max. With no match x1 stays -1, which is what empty() tests.
    struct Box {
        int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
        bool empty() const { return x1 < 0; }
    };
    // Where the pixels that pass `is` lie.
    Box find(const std::function<bool(Pixel)>& is) {
        // Each search draws the scene again, so changes to the text show without a separate draw.
        // The picture stays in the canvas afterwards, and tests read single pixels from it.
        canvas.draw(scene());
        Box b;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (is(canvas.pixel(x, y))) {
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    // The colour tests leave a gap between them: a smoothed edge pixel halfway between white and
    // red, about (255, 128, 128), counts as neither. That is why measured edges are compared with
    // a tolerance of 1 pixel.
    static bool White(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }
    static bool Red(Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; }
    static bool Blue(Pixel p) { return p.b > 200 && p.r < 60 && p.g < 60; }
    static bool Near(Pixel p, int r, int g, int b, int tol = 12) {
        return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
    }
    // A tall "I" in the middle of the picture: its stem is far thicker than the outline.
    void bigI() {
        text->text = "I";
        text->fontSize = 400;
        text->outline = kOutline;
    }
};

// Each case is drawn first without an outline to get reference bounds, then with one. The white
// face must stay put while the red reaches 4 pixels further on each side. If the plain text starts
// at x = 100, the face may start at 99 to 101 and the outline at 95 to 97.
TEST_F(OutlinedTextTest, LettersStayWhereThePlainTextPutsThemWithTheOutlineAllRound) {
    struct Case {
        TextAnchor alignment;
        const char* words;
    } cases[] = {
        {TextAnchor::UpperLeft, "Ham"},
        {TextAnchor::MiddleCenter, "Ham"},
        {TextAnchor::LowerRight, "Ham"},
        {TextAnchor::MiddleLeft, "Ham\nHammer"},
        {TextAnchor::UpperCenter, "Hammer Hammer Hammer"},  // wrapped at the box's width
        {TextAnchor::LowerRight, "Hammer Hammer Hammer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        SCOPED_TRACE(static_cast<int>(c.alignment));
        text->text = c.words;
        text->alignment = c.alignment;
        text->outline = 0;
        Box plain = find(White);
        ASSERT_FALSE(plain.empty());
        // The outline colour is red from the set-up on, so this shows that a width of 0 draws no
        // outline at all.
        EXPECT_TRUE(find(Red).empty());

        text->outline = kOutline;
        Box face = find(White);
        EXPECT_NEAR(face.x0, plain.x0, 1);
        EXPECT_NEAR(face.y0, plain.y0, 1);
        EXPECT_NEAR(face.x1, plain.x1, 1);
        EXPECT_NEAR(face.y1, plain.y1, 1);
        Box outline = find(Red);
        EXPECT_NEAR(outline.x0, plain.x0 - kOutlinePx, 1);
        EXPECT_NEAR(outline.y0, plain.y0 - kOutlinePx, 1);
        EXPECT_NEAR(outline.x1, plain.x1 + kOutlinePx, 1);
        EXPECT_NEAR(outline.y1, plain.y1 + kOutlinePx, 1);
    }
}

TEST_F(OutlinedTextTest, ThickLettersAreFilledInsideTheirOutline) {
    bigI();
    Box stem = find(White);
    // The stem must be more than 24 pixels wide, so that its middle lies beyond the reach of a 4
    // pixel outline from either edge. On a thinner letter the outline strokes could meet and hide
    // an unfilled core.
    ASSERT_GT(stem.x1 - stem.x0, 6 * kOutlinePx);
    int midY = (stem.y0 + stem.y1) / 2;
    // The two outermost pixels on each side are left out, since smoothed edges need not be fully
    // white.
    for (int x = stem.x0 + 2; x <= stem.x1 - 2; ++x) EXPECT_TRUE(White(canvas.pixel(x, midY))) << x;
    // Two pixels outside the stem is the middle of the 4 pixel outline band, away from the blended
    // pixels at both of its edges.
    EXPECT_TRUE(Red(canvas.pixel(stem.x0 - kOutlinePx / 2, midY)));
    EXPECT_TRUE(Red(canvas.pixel(stem.x1 + kOutlinePx / 2, midY)));
}

TEST_F(OutlinedTextTest, AlphaFadesLettersAndOutlineAsOne) {
    struct Case {
        const char* name;
        std::function<void(float)> fade;
    } cases[] = {
        {"text colour", [this](float a) { text->color.a = a; }},
        {"group", [this](float a) { group->alpha = a; }},
    };
    bigI();
    // The stem is measured at full alpha, because White wants more than 200 in each channel and a
    // half faded letter has only about 128.
    Box stem = find(White);
    int midX = (stem.x0 + stem.x1) / 2, midY = (stem.y0 + stem.y1) / 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fade(0.5f);
        // pixel() reads the last drawn picture, so the faded text has to be drawn before the two
        // checks.
        canvas.draw(scene());
        // Over black: half white inside, half red in the outline, and no red showing through
        // the letters.
        EXPECT_TRUE(Near(canvas.pixel(midX, midY), 128, 128, 128));
        EXPECT_TRUE(Near(canvas.pixel(stem.x0 - kOutlinePx / 2, midY), 128, 0, 0));
        // Alpha goes back to 1 so the next case starts fresh. Left at 0.5, the text colour would
        // multiply with the group's 0.5 to 0.25, and the letter would come out near 64 instead of
        // 128.
        c.fade(1);
    }
}

TEST_F(OutlinedTextTest, ChangingTheOutlineRepaintsIt) {
    bigI();
    EXPECT_FALSE(find(Red).empty());
    // Only the outline changes from here on, never the words or the font size, so a picture kept
    // from the earlier draw would still show red.
    text->outlineColor = {0, 0, 1, 1};
    EXPECT_TRUE(find(Red).empty());
    Box thin = find(Blue);
    EXPECT_FALSE(thin.empty());
    // 16 reference pixels are 8 on the picture, 4 more on each side than the thin outline.
    text->outline = 2 * kOutline;
    Box thick = find(Blue);
    EXPECT_NEAR(thick.x0, thin.x0 - kOutlinePx, 1);
    EXPECT_NEAR(thick.x1, thin.x1 + kOutlinePx, 1);
    text->outline = 0;
    EXPECT_TRUE(find(Blue).empty());
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace fl::test
