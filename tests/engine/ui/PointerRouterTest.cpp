// Taps on interface buttons: who gets the click, and whether steering still sees the touch.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// Records what steering sees each frame.
class SteeringProbe : public Script {
public:
    // Counts add up over the whole test and are not reset by a tap, so tests with several taps
    // compare against an earlier value.
    int heldFrames = 0;
    int presses = 0;
    void Update() override {
        if (input().touchHeld()) ++heldFrames;
        if (input().touchPressed()) ++presses;
    }
};

// A 540 × 960 screen (canvas scale 0.75): a 200 × 100 reference-pixel button centred at
// reference (360, 640), i.e. screen pixels x 195..345, y 442.5..517.5.
class PointerRouterTest : public EngineFixture {
protected:
    Button* button = nullptr;
    GameObject* buttonObject = nullptr;
    GameObject* canvasObject = nullptr;
    SteeringProbe* steering = nullptr;
    int clicks = 0;

    void SetUp() override {
        load([this](Scene& s) {
            canvasObject = &s.CreateObject("Canvas");
            canvasObject->AddComponent<Canvas>();
            buttonObject = &s.CreateObject("Button", canvasObject);
            buttonObject->AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{200, 100});
            buttonObject->AddComponent<Image>();
            button = &buttonObject->AddComponent<Button>();
            // The probe sits on a root object of its own, so it keeps running when a test switches
            // the canvas off.
            steering = &s.CreateObject("Steering").AddComponent<SteeringProbe>();
        });
        // This listener is one of the button's ordinary listeners: RemoveAllListeners drops it
        // too, and `clicks` then stops counting.
        button->onClick.AddListener([this] { ++clicks; });
        step();
    }
    // Press and release each get their own step, so they are seen in two separate frames, as with
    // a real finger.
    void tap(Vec2 down, Vec2 up) {
        platform.touchDown(down);
        step();
        platform.touchUp(up);
        step();
    }
};

// Screen pixels: the button's centre, a point about one pixel inside its upper-left corner, a
// point 22.5 pixels below its lower edge of 517.5, and one near the screen's corner.
constexpr Vec2 kInside{270, 480};
constexpr Vec2 kInsideEdge{196, 443};
constexpr Vec2 kOutside{270, 540};
constexpr Vec2 kFarOutside{20, 20};

struct TapCase {
    const char* name;
    Vec2 down, up;
    int clicks;
};

// Both ends of the touch have to be on the button; either one alone gives no click. The pressed
// state is checked after every case because a release outside must clear it as well, or the next
// case would start with a held button.
TEST_F(PointerRouterTest, ClickFiresOnlyWhenPressedAndReleasedInside) {
    const TapCase cases[] = {
        {"inside", kInside, kInside, 1},
        {"inside near the corner", kInsideEdge, kInsideEdge, 1},
        {"outside", kOutside, kOutside, 0},
        {"far outside", kFarOutside, kFarOutside, 0},
        {"pressed inside, released outside", kInside, kOutside, 0},
        {"pressed outside, released inside", kOutside, kInside, 0},
    };
    for (const auto& c : cases) {
        clicks = 0;
        tap(c.down, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FALSE(button->pressed()) << c.name;
    }
}

// A touch that began on the button stays hidden from steering for its whole life: while held, in
// the frame of the release and in the frame after it. The second touch shows that this does not
// outlast the first one.
TEST_F(PointerRouterTest, TapOnButtonIsNotASteeringTouch) {
    platform.touchDown(kInside);
    step();
    EXPECT_TRUE(button->pressed());
    step(3);
    platform.touchUp(kInside);
    step();
    step();
    EXPECT_EQ(steering->heldFrames, 0);
    EXPECT_EQ(steering->presses, 0);
    EXPECT_EQ(clicks, 1);

    // The next touch, off the button, steers again.
    platform.touchDown(kOutside);
    step(2);
    EXPECT_EQ(steering->presses, 1);
    EXPECT_EQ(steering->heldFrames, 2);
}

// A button that cannot answer must not swallow the touch either, even where its image is still
// showing, as in the last two cases. Each change is undone so that the next case tests one cause
// alone.
TEST_F(PointerRouterTest, HiddenOrUnusableButtonsTakeNoTaps) {
    struct Case {
        const char* name;
        std::function<void()> make, undo;
    };
    const Case cases[] = {
        {"button object inactive", [&] { buttonObject->SetActive(false); }, [&] { buttonObject->SetActive(true); }},
        {"panel above it inactive", [&] { canvasObject->SetActive(false); }, [&] { canvasObject->SetActive(true); }},
        {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
        {"button component disabled", [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }},
    };
    for (const auto& c : cases) {
        clicks = 0;
        int pressesBefore = steering->presses;
        c.make();
        tap(kInside, kInside);
        EXPECT_EQ(clicks, 0) << c.name;
        EXPECT_EQ(steering->presses, pressesBefore + 1) << c.name << ": the touch should steer";
        c.undo();
    }
}

// The release arrives while the button is hidden, so it must neither click then nor leave a press
// behind that would show when the object returns.
TEST_F(PointerRouterTest, ButtonHiddenWhileHeldDoesNotClickAndLetsGo) {
    platform.touchDown(kInside);
    step();
    buttonObject->SetActive(false);
    platform.touchUp(kInside);
    step();
    buttonObject->SetActive(true);
    step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->pressed());
}

TEST_F(PointerRouterTest, ImageOnTopBlocksTheButtonBelow) {
    // Created after the button under the same canvas, the cover lies on top of it, and stretching
    // makes it span the canvas.
    GameObject& cover = scene().CreateObject("Cover", canvasObject);
    cover.AddComponent<RectTransform>().stretch();
    cover.AddComponent<Image>();
    tap(kInside, kInside);
    EXPECT_EQ(clicks, 0);
    // The cover stops the click but is no button, so the touch still goes to steering.
    EXPECT_EQ(steering->presses, 1);

    // An image that is no raycast target lets the tap through to whatever lies beneath it.
    cover.GetComponent<Image>()->raycastTarget = false;
    tap(kInside, kInside);
    EXPECT_EQ(clicks, 1);
}

// The icon covers the tapped centre and has no button of its own, so the tap has to climb to its
// parent to be answered.
TEST_F(PointerRouterTest, ChildOfAButtonPassesTheTapToIt) {
    GameObject& icon = scene().CreateObject("Icon", buttonObject);
    icon.AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{60, 60});
    icon.AddComponent<Image>();
    tap(kInside, kInside);
    EXPECT_EQ(clicks, 1);
}

// Both buttons contain the tapped centre; the one created later is on top, and the tap is not
// passed on to the lower one.
TEST_F(PointerRouterTest, TopmostOfOverlappingButtonsAnswers) {
    GameObject& other = scene().CreateObject("Other", canvasObject);
    other.AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{100, 100});
    other.AddComponent<Image>();
    int otherClicks = 0;
    other.AddComponent<Button>().onClick.AddListener([&] { ++otherClicks; });
    tap(kInside, kInside);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, ListenersAddedAndRemovedAtRunTime) {
    int second = 0;
    auto id = button->onClick.AddListener([&] { ++second; });
    tap(kInside, kInside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);

    // The id works once: a second removal finds nothing and reports false. Only the listener it
    // belongs to goes, so the fixture's own count carries on to 2.
    EXPECT_TRUE(button->onClick.RemoveListener(id));
    EXPECT_FALSE(button->onClick.RemoveListener(id));
    tap(kInside, kInside);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(second, 1);

    button->onClick.RemoveAllListeners();
    tap(kInside, kInside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRouterTest, FailingActionIsLoggedAndTheOthersStillRun) {
    // The fixture's listener goes first, so a count of 1 can only come from the listener added
    // after the throwing one.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    button->onClick.AddListener([this] { ++clicks; });
    tap(kInside, kInside);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.contains("click on 'Button': boom"));
}

TEST_F(PointerRouterTest, PressLookShrinksAndDarkensWhileHeld) {
    platform.touchDown(kInside);
    step();
    // The node is copied so that it can be read after the loop over the layout result has ended.
    UiNode held;
    for (const UiNode& n : LayoutInterface(scene(), engine.screen()))
        if (n.object == buttonObject) held = n;
    // The 200 reference pixels are 150 on this screen, and the press look takes them to 142.5. The
    // centre must stay at 270, so the button shrinks evenly around its middle.
    EXPECT_NEAR(held.rect.w, 150 * 0.95f, 0.01f);
    EXPECT_LT(held.tint, 1.0f);
    EXPECT_NEAR(held.rect.center().x, 270, 0.01f);
}

}  // namespace
}  // namespace fl::test
