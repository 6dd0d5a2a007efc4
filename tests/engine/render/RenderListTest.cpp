// What gets drawn where, in which order, with which alpha; particles.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/render/AlphaGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// A 540 × 960 screen showing 4 × 7.11 world units: 135 pixels per unit.
class RenderListTest : public EngineFixture {
protected:
    Camera* camera = nullptr;
    void SetUp() override {
        load([this](Scene& s) {
            GameObject& cam = s.CreateObject("Camera");
            camera = &cam.AddComponent<Camera>();
            // The size is half the visible height: 960 / 135 is 7.11 units, so 3.56 here. The
            // pixel figures expected below all rest on 135 pixels per unit.
            camera->orthographicSize = 960.0f / 135.0f / 2;
        });
    }
    // The name doubles as the asset name, which is how find() later picks out this sprite's
    // command. The sprite is 1 × 1 world unit, so it is 135 pixels wide unless it is scaled.
    GameObject& sprite(const char* name, Vec3 pos, int order = 0, GameObject* parent = nullptr) {
        GameObject& o = scene().CreateObject(name, parent);
        o.setLocalPosition(pos);
        auto& r = o.AddComponent<SpriteRenderer>(name, Vec2{1, 1});
        r.sortingOrder = order;
        return o;
    }
    RenderList list() { return BuildRenderList(scene(), engine.screen()); }
    // Returns the first command with that asset, or null. The pointer leads into the list passed
    // in, so tests that read the command keep the list in a local first.
    const DrawCommand* find(const RenderList& l, const std::string& asset) {
        for (const auto& c : l.commands)
            if (c.asset == asset) return &c;
        return nullptr;
    }
};

// Camera and sprite share y = 1, so the sprite lands on the vertical middle, 480. It is one unit
// to the right of the camera, hence 270 + 135 = 405 across.
TEST_F(RenderListTest, WorldToScreenFollowsTheCamera) {
    sprite("s", {1, 1, 0});
    scene().Find("Camera")->setPosition({0, 1, -10});
    auto l = list();
    const DrawCommand* c = find(l, "s");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->rect.center().x, 270 + 135, 0.01f);
    EXPECT_NEAR(c->rect.center().y, 480, 0.01f);
    EXPECT_NEAR(c->rect.w, 135, 0.01f);
}

// "far" has the larger z and is drawn first; "near" and "later" tie on order and depth, so
// creation order decides. "top" was created first but its sorting order of 5 puts it after them.
// The interface comes last even with a canvas order of -100, so that number does not compete with
// the sprites' own.
TEST_F(RenderListTest, OrderBySortingOrderThenDepthThenSceneOrder) {
    sprite("top", {0, 0, 0}, 5);
    sprite("near", {0, 0, 0}, 0);
    sprite("far", {0, 0, 3}, 0);
    sprite("later", {0, 0, 0}, 0);
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>().sortingOrder = -100;
    GameObject& img = scene().CreateObject("ui", &canvas);
    img.AddComponent<RectTransform>();
    img.AddComponent<Image>("ui");
    std::vector<std::string> order;
    // The loop's range binds to a member of the returned temporary, which keeps the whole list
    // alive until the loop ends.
    for (const auto& c : list().commands) order.push_back(c.asset);
    EXPECT_EQ(order, (std::vector<std::string>{"far", "near", "later", "top", "ui"}));
}

// Alphas multiply down the tree: 0.5 for the group, 0.5 for the middle object and 0.8 for the
// sprite's own colour give 0.2. The group's scale of 2 passes through the unscaled middle object,
// so one unit becomes 270 pixels.
TEST_F(RenderListTest, GroupAlphaAndScaleReachTheWholeSubtree) {
    GameObject& group = scene().CreateObject("Group");
    group.AddComponent<AlphaGroup>().alpha = 0.5f;
    group.setLocalScale({2, 2, 1});
    GameObject& mid = scene().CreateObject("Mid", &group);
    mid.AddComponent<AlphaGroup>().alpha = 0.5f;
    GameObject& leaf = sprite("leaf", {0, 0, 0}, 0, &mid);
    leaf.GetComponent<SpriteRenderer>()->color.a = 0.8f;
    auto l = list();
    const DrawCommand* c = find(l, "leaf");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->color.a, 0.2f);
    EXPECT_NEAR(c->rect.w, 270, 0.01f);
}

// Each case makes a sprite named after itself, because the hidden ones stay in the scene and a
// shared name would make the lookup ambiguous. The off-screen case sits 10 units to the right, at
// 270 + 1350 = 1620 pixels on a screen 540 wide.
TEST_F(RenderListTest, NothingDrawnWhenHiddenInvisibleOrOffScreen) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> hide;
    } cases[] = {
        {"inactive", [](GameObject& o) { o.SetActive(false); }},
        {"renderer disabled", [](GameObject& o) { o.GetComponent<SpriteRenderer>()->setEnabled(false); }},
        {"alpha 0", [](GameObject& o) { o.GetComponent<SpriteRenderer>()->color.a = 0; }},
        {"scale 0", [](GameObject& o) { o.setLocalScale({0, 0, 0}); }},
        {"off screen", [](GameObject& o) { o.setPosition({10, 0, 0}); }},
    };
    for (const auto& c : cases) {
        GameObject& o = sprite(c.name, {0, 0, 0});
        c.hide(o);
        EXPECT_EQ(find(list(), c.name), nullptr) << c.name;
    }
}

// A negative x scale must come out as a flip flag, separate from the angle, which still only
// changes its sign for the screen.
TEST_F(RenderListTest, TurnedAndMirroredSprites) {
    GameObject& o = sprite("s", {0, 0, 0});
    o.setRotation(30);  // counter-clockwise in the world is clockwise-negative on screen
    o.setLocalScale({-1, 1, 1});
    auto l = list();
    const DrawCommand* c = find(l, "s");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->angle, -30);
    EXPECT_TRUE(c->flipX);
    EXPECT_FALSE(c->flipY);
}

// Offset and tiling travel from the material into the draw command. The write to the unknown
// property is logged and must not replace the 0.25 already set for the main texture.
TEST_F(RenderListTest, SurfaceCarriesItsMaterial) {
    GameObject& g = scene().CreateObject("Ground");
    auto& surf = g.AddComponent<SurfaceRenderer>(Material{"ground", {1, 3}}, Vec2{4, 8});
    surf.material().setTextureOffset("_MainTex", {0, 0.25f});
    surf.material().setTextureOffset("_BumpMap", {0, 0.9f});
    auto l = list();
    const DrawCommand* c = find(l, "ground");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, DrawCommand::Kind::Surface);
    EXPECT_FLOAT_EQ(c->offset.y, 0.25f);
    EXPECT_FLOAT_EQ(c->tiling.y, 3);
    EXPECT_TRUE(log.contains("no texture property '_BumpMap'"));
}

TEST(Particles, OneShotHidesItsObjectWhenDoneAndLeavesTheGameRandomAlone) {
    HeadlessPlatform platform;
    Engine engine(platform, 777);
    ParticleSystem* fx = nullptr;
    engine.scenes().Register("T", [&](Scene& s) {
        GameObject& o = s.CreateObject("Hit effect");
        fx = &o.AddComponent<ParticleSystem>();
        fx->burst = 10;
        fx->duration = 0.1f;
        fx->lifetime = {0.3f, 0.5f};
    });
    engine.scenes().LoadScene("T");
    engine.scenes().applyPending();
    // A second generator with the engine's seed gives the value an untouched generator would draw
    // first. Had the effect drawn even one number from the engine's generator, the comparison
    // after the steps would fail.
    Random reference(777);
    uint32_t expected = static_cast<uint32_t>(reference.Range(0, 1 << 30));

    // The burst is already there before the first step.
    EXPECT_EQ(fx->particles().size(), 10u);
    // The last particle can live until 0.1 + 0.5 = 0.6 s; at 60 steps a second, 40 steps are about
    // 0.67 s, just past that.
    for (int i = 0; i < 40; ++i) engine.step();
    EXPECT_FALSE(fx->gameObject().activeSelf());
    EXPECT_TRUE(fx->particles().empty());
    EXPECT_EQ(static_cast<uint32_t>(engine.random().Range(0, 1 << 30)), expected);

    // Played again, the effect repeats exactly.
    std::vector<float> first;
    // Switching the object on again starts a new burst at once, with no step needed. Equal
    // lifetimes in both plays show that the effect does not carry its random state on from one
    // play to the next.
    fx->gameObject().SetActive(true);
    for (const auto& p : fx->particles()) first.push_back(p.lifetime);
    fx->gameObject().SetActive(false);
    fx->gameObject().SetActive(true);
    ASSERT_EQ(fx->particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_FLOAT_EQ(fx->particles()[i].lifetime, first[i]);
}

TEST(Particles, LoopingSystemKeepsEmittingAndCanRunOnRealTime) {
    HeadlessPlatform platform;
    Engine engine(platform, 1);
    ParticleSystem* snow = nullptr;
    engine.scenes().Register("T", [&](Scene& s) {
        snow = &s.CreateObject("Snow").AddComponent<ParticleSystem>();
        snow->loop = true;
        snow->rate = 30;
        snow->duration = 1;
        snow->lifetime = {1, 1};
        snow->unscaledTime = true;
    });
    engine.scenes().LoadScene("T");
    engine.scenes().applyPending();
    // With game time stopped, the system can only advance through its unscaledTime setting.
    engine.time().timeScale = 0;
    // At 60 steps a second this is 3 s, three times the duration, so a system that did not loop
    // would have finished and hidden its object.
    for (int i = 0; i < 180; ++i) engine.step();
    EXPECT_TRUE(snow->gameObject().activeSelf());
    // 30 particles a second that live 1 s each settle at about 30 alive; the margin of 2 allows
    // for births and deaths falling on either side of a frame.
    EXPECT_NEAR(static_cast<int>(snow->particles().size()), 30, 2);
}

}  // namespace
}  // namespace fl::test
