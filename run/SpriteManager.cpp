/*
 * Hides a sprite by zeroing its alpha and scale, then brings it back through two independent
 * coroutine chains. Each step waits, adds a little and starts the next until the value reaches 1.
 * Hiding also resets the stored colour that the fade counts up from.
 */
#include "run/SpriteManager.h"

#include "core/GamePreferences.h"
#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace fl {

void SpriteManager::OnEnable() {
    _renderer = gameObject().GetComponent<SpriteRenderer>();
    hide();
    if (_renderer)
        _renderer->sprite = At(_spriteThemes, GamePreferences::ThemeIndex(), "themed sprites");
}

void SpriteManager::OnDisable() { hide(); }

void SpriteManager::hide() {
    if (_renderer) {
        Color c = _renderer->color;
        tempSpriteColor = {c.r, c.g, c.b, 0};
        _renderer->color = tempSpriteColor;
    }
    gameObject().setLocalScale({0, 0, 0});
}

void SpriteManager::SetVisible() {
    if (!_renderer) return;
    Color c = _renderer->color;
    tempSpriteColor = {c.r, c.g, c.b, 1};
    _renderer->color = tempSpriteColor;
}

void SpriteManager::SetNormalScale() { gameObject().setLocalScale({1, 1, 1}); }

void SpriteManager::ScaleInSprite() {
    scaleChange = {0.05f, 0.05f, 0.05f};
    StartCoroutine(StartScaling());
}

void SpriteManager::FadeInSprite() { StartCoroutine(StartFading()); }

// Alpha grows 0.01 a step, about 100 steps from 0; without a renderer the chain ends after one.
Routine SpriteManager::StartFading() {
    co_await WaitForSeconds(0.01f);
    tempSpriteColor.a += 0.01f;
    if (_renderer) _renderer->color = tempSpriteColor;
    if (_renderer && _renderer->color.a < 1) StartCoroutine(StartFading());
}

// About 20 steps of 0.05 from zero; x alone decides the end, as the three axes grow together.
Routine SpriteManager::StartScaling() {
    co_await WaitForSeconds(0.01f);
    gameObject().setLocalScale(gameObject().localScale() + scaleChange);
    if (gameObject().localScale().x < 1) StartCoroutine(StartScaling());
}

}  // namespace fl
