// Interface layout: reference pixels to screen pixels on different screens.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// The smaller of width / 720 and height / 1280 wins in each case. 1080 × 2340 gives 1.5 against
// 1.83, so width decides; 1920 × 1080 gives 2.67 against 0.84, so height does. That way the
// reference area always fits these screens.
TEST(CanvasScale, MatchesWidthOnPortraitAndHeightOnWiderScreens) {
    struct Case {
        Screen screen;
        float scale;
    } cases[] = {
        {{720, 1280}, 1.0f}, {{540, 960}, 0.75f}, {{1080, 1920}, 1.5f},
        {{1080, 2340}, 1.5f},  // taller: width decides
        {{1920, 1080}, 1080.0f / 1280.0f},  // wider: height decides
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Canvas::ScaleFor(c.screen), c.scale) << c.screen.width << "x" << c.screen.height;
}

class UiLayoutTest : public EngineFixture {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        load([this](Scene& s) {
            canvas = &s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
        });
    }
    // Position and size are in reference pixels, the position measured from the anchor with y
    // pointing up. An anchor of {1, 1} is the parent's top-right corner.
    GameObject& element(const char* name, GameObject& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject& o = scene().CreateObject(name, &parent);
        o.AddComponent<RectTransform>(anchor, size);
        o.setLocalPosition({pos.x, pos.y, 0});
        return o;
    }
    // Lays the scene out afresh for the given screen, so one scene can be measured on several
    // sizes. An element that is missing records a failure and yields an empty rectangle, and the
    // test goes on.
    RectF rectOf(const GameObject& o, Screen screen) {
        for (const UiNode& n : LayoutInterface(scene(), screen))
            if (n.object == &o) return n.rect;
        ADD_FAILURE() << o.name() << " not laid out";
        return {};
    }
};

// At scale 0.75 the centre lies 60 pixels in from the right and top, and the element is 75 wide.
// Its left edge is then 540 - 60 - 37.5 = 442.5 and its top 60 - 37.5 = 22.5. At scale 1.5 the
// same sums give 1080 - 195 and 45.
TEST_F(UiLayoutTest, CornerAnchoredElementsStayInTheirCorners) {
    // 100 × 100 reference pixels, 80 in from the top-right corner.
    GameObject& pause = element("Pause", *canvas, {1, 1}, {-80, -80}, {100, 100});
    struct Case {
        Screen screen;
        RectF rect;
    } cases[] = {
        {{540, 960}, {540 - 97.5f, 22.5f, 75, 75}},
        {{1080, 2340}, {1080 - 195, 45, 150, 150}},
    };
    for (const auto& c : cases) {
        RectF r = rectOf(pause, c.screen);
        EXPECT_NEAR(r.x, c.rect.x, 0.01f);
        EXPECT_NEAR(r.y, c.rect.y, 0.01f);
        EXPECT_NEAR(r.w, c.rect.w, 0.01f);
        EXPECT_NEAR(r.h, c.rect.h, 0.01f);
    }
}

TEST_F(UiLayoutTest, StretchPivotAndNestedScale) {
    GameObject& panel = element("Panel", *canvas, {0.5f, 0.5f}, {0, 0}, {400, 200});
    panel.setLocalScale({0.5f, 0.5f, 1});
    GameObject& fill = scene().CreateObject("Fill", &panel);
    fill.AddComponent<RectTransform>().stretch();
    GameObject& corner = element("Corner", panel, {0, 0}, {0, 0}, {40, 40});
    corner.GetComponent<RectTransform>()->pivot = {0, 0};
    // On this screen the canvas scale is 1, so reference and screen pixels agree.
    Screen s{720, 1280};

    RectF p = rectOf(panel, s);
    // Half of 400 is 200, and centred on 360 the left edge is at 260.
    EXPECT_NEAR(p.w, 200, 0.01f);
    EXPECT_NEAR(p.x, 260, 0.01f);
    RectF f = rectOf(fill, s);
    EXPECT_NEAR(f.x, p.x, 0.01f);
    EXPECT_NEAR(f.w, p.w, 0.01f);
    // The corner's pivot sits on the panel's lower-left corner, its size halved too.
    RectF c = rectOf(corner, s);
    EXPECT_NEAR(c.x, p.x, 0.01f);
    // Screen y grows downwards, so the lower edges are compared as y + h.
    EXPECT_NEAR(c.y + c.h, p.y + p.h, 0.01f);
    EXPECT_NEAR(c.w, 20, 0.01f);
}

// The child is never switched off itself; it has to vanish because its parent did.
TEST_F(UiLayoutTest, InactiveSubtreesAreLeftOut) {
    GameObject& panel = element("Panel", *canvas, {0.5f, 0.5f}, {0, 0}, {400, 200});
    GameObject& child = element("Child", panel, {0.5f, 0.5f}, {0, 0}, {10, 10});
    panel.SetActive(false);
    for (const UiNode& n : LayoutInterface(scene(), {540, 960})) {
        EXPECT_NE(n.object, &panel);
        EXPECT_NE(n.object, &child);
    }
}

}  // namespace
}  // namespace fl::test
