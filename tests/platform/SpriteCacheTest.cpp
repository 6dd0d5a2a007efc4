// The sprite cache on a software renderer: a growing sprite is not drawn afresh on every
// frame, a size that settles is drawn at exactly that size, and the first size of an asset
// is there at once.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/SpriteCache.h"
#include "platform/SvgRasterizer.h"

namespace fl::test {
namespace {

class SpriteCacheTest : public ::testing::Test {
protected:
    static constexpr const char* kAsset = "characters/character0";
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;

    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SvgRasterizer::kFormat);
        ASSERT_NE(target, nullptr);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }

    static int Width(const SpriteCache::Texture& t) {
        int w = 0;
        SDL_QueryTexture(t.texture, nullptr, nullptr, &w, nullptr);
        return w;
    }
};

TEST_F(SpriteCacheTest, GrowingSpriteIsDrawnAFewTimesAndSettlesSharp) {
    SpriteCache cache(renderer, false);
    // Twenty frames of growth, a new size each frame, then the last size held.
    for (int f = 1; f <= 20; ++f) {
        SpriteCache::Texture t = cache.get(kAsset, 6 * f, 6 * f);
        EXPECT_NE(t.texture, nullptr) << "frame " << f;
        if (f > 1) {
            EXPECT_NE(Width(t), 6 * f) << "a size asked for on one frame only is stood in for";
        }
        cache.endFrame();
    }
    EXPECT_LE(cache.rasterised(), 3);
    EXPECT_EQ(Width(cache.get(kAsset, 120, 120)), 120) << "a steady size is drawn at its own size";
    const int settled = cache.rasterised();
    cache.endFrame();
    EXPECT_EQ(Width(cache.get(kAsset, 120, 120)), 120);
    EXPECT_EQ(cache.rasterised(), settled) << "a cached size is not drawn again";
}

TEST_F(SpriteCacheTest, FirstSizeOfAnAssetIsDrawnAtOnce) {
    SpriteCache cache(renderer, false);
    EXPECT_EQ(Width(cache.get(kAsset, 40, 40)), 40);
    EXPECT_EQ(cache.rasterised(), 1);
}

TEST_F(SpriteCacheTest, TwoSteadySizesOfOneAssetAreBothDrawnSharp) {
    SpriteCache cache(renderer, false);
    for (int f = 0; f < 3; ++f) {
        cache.get(kAsset, 30, 30);
        cache.get(kAsset, 50, 50);
        cache.endFrame();
    }
    EXPECT_EQ(Width(cache.get(kAsset, 30, 30)), 30);
    EXPECT_EQ(Width(cache.get(kAsset, 50, 50)), 50);
    EXPECT_EQ(cache.rasterised(), 2);
}

TEST_F(SpriteCacheTest, SizesUnusedForAWhileAreDroppedAndDrawnAgain) {
    SpriteCache cache(renderer, false);
    cache.get(kAsset, 30, 30);
    cache.endFrame();
    for (uint64_t f = 0; f <= SpriteCache::kKeepFrames + 1; ++f) {
        cache.get(kAsset, 50, 50);
        cache.endFrame();
    }
    const int before = cache.rasterised();
    // 30 × 30 was dropped: asking for it again now stands in the 50 × 50 until it is steady.
    EXPECT_EQ(Width(cache.get(kAsset, 30, 30)), 50);
    cache.endFrame();
    EXPECT_EQ(Width(cache.get(kAsset, 30, 30)), 30);
    EXPECT_EQ(cache.rasterised(), before + 1);
}

}  // namespace
}  // namespace fl::test
