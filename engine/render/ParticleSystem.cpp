/*
 * Runs a particle effect on the CPU. Play resets the state and emits the opening burst, then
 * Update steps the simulation, which moves and removes old particles before emitting new ones.
 * Emission and playing are separate flags, so a system that has stopped emitting keeps playing
 * until its list is empty.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace fl {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// A prewarmed system is advanced in steps no longer than a frame, as if it had been running.
constexpr float kPrewarmStep = 1.0f / 30.0f;
}  // namespace

void ParticleSystem::Play() {
    random_.Seed(seed);
    particles_.clear();
    cycleTime_ = 0;
    emitDebt_ = 0;
    playing_ = true;
    emitting_ = true;
    emit(burst);
    if (loop && prewarm)
        for (float t = 0; t < lifetime.y; t += kPrewarmStep) simulate(kPrewarmStep);
}

// Blends from startColor to endColor by the fraction of life used; a lifetime of zero or less
// counts as fully aged, which also avoids dividing by zero.
Color ParticleSystem::colorOf(const Particle& p) const {
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return {Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
            Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = {random_.Range(-0.5f, 0.5f) * emitArea.x, random_.Range(-0.5f, 0.5f) * emitArea.y};
        float angle = (direction + random_.Range(-0.5f, 0.5f) * spread) * kDeg2Rad;
        float v = random_.Range(speed.x, speed.y);
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.lifetime = random_.Range(lifetime.x, lifetime.y);
        p.size = random_.Range(size.x, size.y);
        p.spin = random_.Range(spin.x, spin.y);
        // Only spinning particles start turned: an upright one is drawn far more cheaply.
        p.rotation = spin.x != 0 || spin.y != 0 ? random_.Range(0.0f, 360.0f) : 0.0f;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this step's gravity already affects the movement.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!emitting_) return;
    cycleTime_ += dt;
    float emitting = dt;
    if (cycleTime_ >= duration) {
        if (loop) {
            cycleTime_ -= duration;
            emit(burst);
        } else {
            // Only the part of the step before the cycle's end emits: with duration 1, cycleTime_
            // 1.03 and dt 0.05, that is 0.02 seconds.
            emitting = dt - (cycleTime_ - duration);
            emitting_ = false;
        }
    }
    // The fraction of a particle left over carries to the next step: rate 10 with dt 0.25 owes
    // 2.5, so 2 are born now and 3 next time.
    emitDebt_ += rate * std::max(0.0f, emitting);
    int born = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(born);
    emit(born);
}

void ParticleSystem::Update() {
    if (!playing_) return;
    simulate(unscaledTime ? time().unscaledDeltaTime : time().deltaTime);
    // Waiting for both conditions lets a rate-only system survive the moments when it has no
    // particles yet.
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        if (!loop) gameObject().SetActive(false);
    }
}

}  // namespace fl
