#pragma once
// Particles: a burst and/or a steady stream of small sprites born in an area around the
// object, moving in the object's local space. Plays when its object is activated. A one-shot
// system (the collection and hit effects) deactivates its object once its last particle is
// gone; a looping one (snowfall) runs until stopped.
//
// Each system draws from its own random source, seeded from `seed` at every Play, so effects
// look the same every time and never shift the game's own random draws.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Script.h"

namespace fl {

struct Particle {
    Vec2 position;  // local to the system's object
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    float rotation = 0;
    float spin = 0;
};

class ParticleSystem : public Script {
public:
    // Asset drawn for each particle; empty draws a plain square of the particle's colour.
    std::string sprite;
    bool loop = false;
    // Seconds of emission per cycle.
    float duration = 1;
    // Particles born at once when a cycle starts, and per second while it lasts.
    int burst = 0;
    float rate = 0;
    // A looping system starts as if it had already run for one lifetime (snow already falling).
    bool prewarm = false;
    Vec2 lifetime{1, 1};  // min, max seconds
    Vec2 speed{1, 1};     // min, max world units per second
    // Direction of travel in degrees (0 is +x, 90 is +y), spread evenly by ±spread/2.
    float direction = 90;
    float spread = 360;
    Vec2 size{0.1f, 0.1f};  // min, max world units
    Vec2 spin{0, 0};        // min, max degrees per second
    Vec2 emitArea{0, 0};    // width and height of the birth box centred on the object
    Vec2 gravity{0, 0};     // world units per second squared
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Runs on real time, so an effect plays while the game is frozen.
    bool unscaledTime = false;
    uint32_t seed = 0x5eed;
    int sortingOrder = 0;

    void Play();
    // Stops emitting; particles in flight live out their lifetimes.
    void Stop() { emitting_ = false; }
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Color colorOf(const Particle& p) const;

    void OnEnable() override { Play(); }
    void Update() override;

private:
    void simulate(float dt);
    void emit(int count);

    std::vector<Particle> particles_;
    Random random_;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace fl
