#pragma once
// On every obstacle sprite: takes the current theme's sprite when enabled and starts
// invisible at zero size; fades in and grows to full size when its obstacle comes into view.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Script.h"

namespace fl {

class SpriteRenderer;

class SpriteManager : public Script {
public:
    // One sprite per theme, indexed by the theme index.
    std::vector<std::string> _spriteThemes;

    void OnEnable() override;
    void OnDisable() override;

    void SetVisible();
    void SetNormalScale();
    void ScaleInSprite();
    void FadeInSprite();

private:
    Routine StartFading();
    Routine StartScaling();
    void hide();

    Color tempSpriteColor{1, 1, 1, 0};
    SpriteRenderer* _renderer = nullptr;
    Vec3 scaleChange{};
};

}  // namespace fl
