// Screen captures the game asks for during a headless run.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/HeadlessPictures.h"
#include "platform/PictureFile.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

class HeadlessPicturesTest : public EngineFixture {
protected:
    // The fixture removes this folder but never creates it, so the capture itself has to make it
    // before writing.
    fs::path dir = fs::temp_directory_path() / ("frostlark-captures-" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        platform.setScreen({90, 160});
        load([](Scene& s) {
            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            GameObject& square = s.CreateObject("Square", &canvas);
            square.AddComponent<RectTransform>(Vec2{0.25f, 0.5f}, Vec2{80, 80});  // 10 × 10 pixels at (22.5, 80)
            square.AddComponent<Image>().color = {1, 0, 0, 1};
        });
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(HeadlessPicturesTest, CaptureIsEnlargedByItsFactorAndDrawnAfterTheFrame) {
    HeadlessPictures pictures(platform);
    std::string path = (dir / "ScreenShot-1.png").string();
    platform.captureScreenshot(path, 3);
    // The request is only queued: the file must not exist until the next step has drawn a frame,
    // so the picture shows a finished frame.
    EXPECT_FALSE(fs::exists(path));
    step();
    auto pic = Picture::Load(path);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width, 270);
    EXPECT_EQ(pic->height, 480);
    // Screen positions are multiplied by the factor of 3. (22, 80) becomes (66, 240), inside the
    // square; (45, 80) becomes (135, 240), well past the square's half width of 5 screen pixels.
    Pixel inside = pic->at(22 * 3, 80 * 3), outside = pic->at(45 * 3, 80 * 3);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(outside.r, 0);
    ASSERT_EQ(platform.captureRequests.size(), 1u);
    EXPECT_EQ(platform.captureRequests[0].superSize, 3);
}

TEST_F(HeadlessPicturesTest, ImageAssetsEncodeThroughThePlatform) {
    // The encoder comes with the HeadlessPictures object, so the same call gives no bytes before
    // that object exists and a PNG after.
    EXPECT_TRUE(platform.encodeImagePng("pickups/gem", 32, 32).empty()) << "no encoder before pictures are set up";
    HeadlessPictures pictures(platform);
    auto png = platform.encodeImagePng("pickups/gem", 32, 32);
    // The size is asserted first because the next line reads the second byte, which is 'P' in
    // every PNG signature.
    ASSERT_GT(png.size(), 4u);
    EXPECT_EQ(png[1], 'P');
}

}  // namespace
}  // namespace fl::test
