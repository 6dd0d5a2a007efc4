// Pixels of small scenes drawn on the software renderer: alpha, scale, fills, scrolling,
// missing art.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Camera.h"
#include "engine/render/AlphaGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ImageAssets.h"
#include "platform/SoftwareCanvas.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// A 90 × 160 picture, 10 pixels per world unit, over a black background.
class SoftwareCanvasTest : public EngineFixture {
protected:
    SoftwareCanvas canvas{90, 160};
    GameObject* canvasRoot = nullptr;

    void SetUp() override {
        platform.setScreen({90, 160});
        load([this](Scene& s) {
            auto& cam = s.CreateObject("Camera").AddComponent<Camera>();
            // Half the view's height in world units: 16 units over 160 pixels give the 10 pixels
            // per unit that the positions below rely on.
            cam.orthographicSize = 8;
            cam.background = Color{0, 0, 0, 1};
            canvasRoot = &s.CreateObject("Canvas");
            canvasRoot->AddComponent<Canvas>();
        });
    }
    // A plain white square, 40 × 40 reference pixels (5 × 5 screen pixels at scale 0.125).
    GameObject& block(const char* name, GameObject& parent, Vec2 anchor, Vec2 size) {
        GameObject& o = scene().CreateObject(name, &parent);
        o.AddComponent<RectTransform>(anchor, size);
        o.AddComponent<Image>();
        return o;
    }
    // Draws before reading, so a change to the scene shows at once. Tests that read many pixels of
    // one picture draw once and call canvas.pixel instead.
    Pixel at(int x, int y) {
        canvas.draw(scene());
        return canvas.pixel(x, y);
    }
    static bool Near(Pixel p, int r, int g, int b, int tol = 3) {
        return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
    }
};

TEST_F(SoftwareCanvasTest, GroupAlphaReachesInterfacePixels) {
    GameObject& panel = scene().CreateObject("Panel", canvasRoot);
    // The panel fills the whole canvas, so an anchor of (0.5, 0.5) inside it is the picture's
    // centre, pixel (45, 80).
    panel.AddComponent<RectTransform>().stretch();
    GameObject& img = block("Img", panel, {0.5f, 0.5f}, {400, 400});
    EXPECT_TRUE(Near(at(45, 80), 255, 255, 255));
    panel.AddComponent<AlphaGroup>().alpha = 0.5f;
    EXPECT_TRUE(Near(at(45, 80), 128, 128, 128));
    // The group's 0.5 and the image's 0.5 multiply to 0.25, so red over black comes out as 255 ×
    // 0.25, about 64.
    img.GetComponent<Image>()->color = {1, 0, 0, 0.5f};
    EXPECT_TRUE(Near(at(45, 80), 64, 0, 0));
}

TEST_F(SoftwareCanvasTest, ScaleReachesInterfacePixels) {
    GameObject& panel = scene().CreateObject("Panel", canvasRoot);
    panel.AddComponent<RectTransform>().stretch();
    block("Img", panel, {0.5f, 0.5f}, {200, 200});  // 25 × 25 pixels around (45, 80)
    // The image spans x 32.5 to 57.5, so pixel 65 is outside it. Doubling the panel's scale widens
    // it to 20 to 70 and covers the pixel; a scale of 0 leaves nothing, even at the centre.
    EXPECT_TRUE(Near(at(45 + 20, 80), 0, 0, 0));
    panel.setLocalScale({2, 2, 1});
    EXPECT_TRUE(Near(at(45 + 20, 80), 255, 255, 255));
    panel.setLocalScale({0, 0, 1});
    EXPECT_TRUE(Near(at(45, 80), 0, 0, 0));
}

TEST_F(SoftwareCanvasTest, FillAmountCropsTheImage) {
    GameObject& bar = block("Bar", *canvasRoot, {0.5f, 0.5f}, {640, 80});  // x 5..85
    Image& img = *bar.GetComponent<Image>();
    img.fillMethod = FillMethod::Horizontal;
    // A quarter of the 80 pixel bar is 20 pixels, so x 5 to 25 stays lit: 15 is inside and 40 is
    // not.
    img.setFillAmount(0.25f);
    EXPECT_TRUE(Near(at(15, 80), 255, 255, 255));
    EXPECT_TRUE(Near(at(40, 80), 0, 0, 0));
    img.setFillAmount(7);  // clamped to 1
    EXPECT_FLOAT_EQ(img.fillAmount(), 1);
    EXPECT_TRUE(Near(at(80, 80), 255, 255, 255));
}

TEST_F(SoftwareCanvasTest, RadialFillSweepsClockwiseFromTwelve) {
    // 640 reference pixels are 80 on the picture, so the dial covers x 5 to 85 and y 40 to 120
    // around (45, 80).
    GameObject& dial = block("Dial", *canvasRoot, {0.5f, 0.5f}, {640, 640});
    Image& img = *dial.GetComponent<Image>();
    img.fillMethod = FillMethod::Radial360;
    struct Case {
        float amount;
        bool topRight, bottomRight, bottomLeft, topLeft;
    } cases[] = {
        {1, true, true, true, true},
        {0.3f, true, false, false, false},
        {0.5f, true, true, false, false},
        {0.7f, true, true, true, false},
        {0.9f, true, true, true, true},
        {0, false, false, false, false},
    };
    // Each probe lies 25 pixels across and 25 up or down from the centre, on the diagonals.
    // Clockwise from twelve they sit at 0.125, 0.375, 0.625 and 0.875 of a turn, and each is lit
    // once the amount passes its share: 0.7 lights the first three but not the last.
    for (const auto& c : cases) {
        img.setFillAmount(c.amount);
        canvas.draw(scene());
        auto lit = [&](int x, int y) { return Near(canvas.pixel(x, y), 255, 255, 255); };
        EXPECT_EQ(lit(70, 55), c.topRight) << c.amount;
        EXPECT_EQ(lit(70, 105), c.bottomRight) << c.amount;
        EXPECT_EQ(lit(20, 105), c.bottomLeft) << c.amount;
        EXPECT_EQ(lit(20, 55), c.topLeft) << c.amount;
    }
}

TEST_F(SoftwareCanvasTest, WorldSpriteAlphaAndScaleReachPixels) {
    GameObject& parent = scene().CreateObject("Parent");
    GameObject& gem = scene().CreateObject("Gem", &parent);
    gem.AddComponent<SpriteRenderer>("pickups/gem", Vec2{3, 3});
    // The gem's own colour at the centre is measured first, so the half alpha check needs no
    // knowledge of the artwork. Were this pixel black, fading could not be seen, hence the ASSERT.
    Pixel solid = at(45, 80);
    ASSERT_FALSE(Near(solid, 0, 0, 0)) << "the gem's centre should be painted";

    parent.AddComponent<AlphaGroup>().alpha = 0.5f;
    EXPECT_TRUE(Near(at(45, 80), solid.r / 2, solid.g / 2, solid.b / 2, 4));

    parent.GetComponent<AlphaGroup>()->alpha = 1;
    // The gem is 3 units or 30 pixels wide, x 30 to 60, so pixel 70 is empty. At three times the
    // size it spans the full 90 pixels and reaches it.
    EXPECT_TRUE(Near(at(45 + 25, 80), 0, 0, 0));
    parent.setLocalScale({3, 3, 1});
    EXPECT_FALSE(Near(at(45 + 25, 80), 0, 0, 0));
}

TEST_F(SoftwareCanvasTest, MissingSpriteIsLoggedAndShownAsMagenta) {
    auto& r = scene().CreateObject("Ghost").AddComponent<SpriteRenderer>("nowhere/ghost", Vec2{4, 4});
    Pixel p = at(45, 70);  // off the placeholder's dark cross
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 255);
    EXPECT_TRUE(log.contains("missing image asset 'nowhere/ghost'"));
    // A name made of path steps is reported as a bad name, not as a missing asset, and the pixel
    // still has no green.
    r.sprite = "../../etc/passwd";
    EXPECT_EQ(at(45, 70).g, 0);
    EXPECT_TRUE(log.contains("bad name"));
}

TEST_F(SoftwareCanvasTest, GroundScrollsDownAsTheOffsetGrows) {
    // 9 × 16 units at 10 pixels each cover the whole picture, so a row leaving at the bottom comes
    // back at the top.
    auto& ground = scene().CreateObject("Ground").AddComponent<SurfaceRenderer>(
        Material{"themes/forest/ground", {1, 1}}, Vec2{9, 16});
    canvas.draw(scene());
    // The column is copied out because the next draw overwrites the canvas.
    std::vector<Pixel> column;
    for (int y = 0; y < 160; ++y) column.push_back(canvas.pixel(30, y));
    // A quarter turn moves the picture 40 pixels down, wrapping round.
    ground.material().setTextureOffset(Material::kMainTex, {0, 0.25f});
    canvas.draw(scene());
    int same = 0;
    for (int y = 0; y < 160; ++y) {
        // A quarter of 160 rows is 40, so old row 10 is looked for at 50, and old row 150 wraps
        // round to 30.
        Pixel now = canvas.pixel(30, (y + 40) % 160), was = column[y];
        same += Near(now, was.r, was.g, was.b, 2);
    }
    // Up to nine of the 160 rows may differ, which leaves room for small sampling differences.
    EXPECT_GT(same, 150);
}

TEST_F(SoftwareCanvasTest, InterfaceTextIsDrawnOnTopInItsColour) {
    GameObject& label = scene().CreateObject("Label", canvasRoot);
    label.AddComponent<RectTransform>().stretch();
    // The font size of 900 is about 112 pixels on the picture, which gives one letter enough solid
    // green to count without fixing its exact shape.
    auto& text = label.AddComponent<Text>("W", 900);
    text.color = {0, 1, 0, 1};
    canvas.draw(scene());
    int green = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 90; ++x) green += Near(canvas.pixel(x, y), 0, 255, 0, 40);
    EXPECT_GT(green, 200);
    EXPECT_TRUE(errors().empty());
}

TEST(ImageAssetsPng, EncodesNamedAssetsAndFallsBackForMissingOnes) {
    LogCapture log;
    auto png = ImageAssets::EncodePng("pickups/gem", 64, 48);
    // Asserted before the bytes are read. A PNG signature is 8 bytes long, so more than 8 also
    // means that something follows it.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
    // A missing asset still gives a picture, along with a log line, so an empty result is left for
    // sizes that cannot be drawn, such as a width of 0.
    EXPECT_FALSE(ImageAssets::EncodePng("nowhere/share", 64, 48).empty());
    EXPECT_TRUE(log.contains("missing image asset 'nowhere/share'"));
    EXPECT_TRUE(ImageAssets::EncodePng("pickups/gem", 0, 48).empty());
}

}  // namespace
}  // namespace fl::test
