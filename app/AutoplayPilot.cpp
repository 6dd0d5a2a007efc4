#include "app/AutoplayPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fl::app {

namespace {
// A second and a half ahead: at full speed the character climbs some 4.5 units in that time,
// about all the slope the view shows above it, so an obstacle that needs a run-up is seen
// in time.
constexpr int kHorizonFrames = 90;
// Where a plan may switch: every tenth of a second, and back after 0.2 s, 0.4 s or 0.6 s.
constexpr int kSwitchEvery = 6;
constexpr int kSwitchBackAfter[] = {12, 24, 36};
constexpr int kMostSwitchPoints = kHorizonFrames / kSwitchEvery;
// A finger does not flick faster than this.
constexpr int kDwellFrames = 4;

// Room (world units between the body and the nearest solid) beyond which more buys nothing,
// and room kept in hand for the skin the physics puts round every solid.
constexpr float kComfort = 0.3f;
constexpr float kMargin = 0.02f;
// A pickup is only worth going for with at least this much room on the way.
constexpr float kRoomForPickups = 0.1f;

// A crash soon is the worst there is; one near the end of the plan can still be steered
// clear of by a later change of mind, so it weighs less, though always more than the room
// any plan can win.
constexpr float kSoonCrash = 100;
constexpr float kLateCrash = 2;
constexpr float kMinRoomWeight = 3;
constexpr float kMeanRoomWeight = 1;
constexpr float kPickupWeight = 0.6f;
// Ending near the middle keeps both ways open for what comes into view next.
constexpr float kMiddleWeight = 0.1f;
// Keeping what the finger does is preferred by this much, so near-equal plans do not make it
// flicker.
constexpr float kKeepBonus = 0.03f;

// The character's speed ramp: a fixed step each frame of play up to its top speed.
constexpr float kSpeedStep = 0.01f;

// The character as a plan moves it, and what the plan has met so far.
struct Run {
    Vec2 p;
    float heading = 0;
    float speed = 0;
    float minRoom = kComfort;
    float sumRoom = 0;
    int frames = 0;
    int crashedAt = -1;
    float pickups = 0;
    uint32_t taken = 0;
};

struct Plans {
    const AutoplaySight& sight;
    const std::vector<AutoplayBox>& near;
    float frameTime;

    float distanceTo(const AutoplayBox& b, Vec2 p) const {
        float dx = std::max({b.min.x - p.x, p.x - b.max.x, 0.0f});
        float dy = std::max({b.min.y - p.y, p.y - b.max.y, 0.0f});
        return std::sqrt(dx * dx + dy * dy);
    }

    // Frames [from, to) of a plan with the finger `hold`, as the character's own update moves
    // it: turn toward the limit, ramp the speed, go forward along the new heading. Stops at
    // a crash.
    void play(Run& r, bool hold, int from, int to) const {
        const AutoplaySight& s = sight;
        float target = hold ? s.leftMaxAngle : s.rightMaxAngle;
        float t = std::clamp(frameTime * s.rotationSpeed, 0.0f, 1.0f);
        for (int frame = from; frame < to && r.crashedAt < 0; ++frame) {
            r.heading = SlerpAngle(r.heading, target, t);
            if (r.speed < s.maxSpeed) r.speed += kSpeedStep;
            float a = r.heading * kDeg2Rad;
            r.p = r.p + Vec2{-std::sin(a), std::cos(a)} * (r.speed * frameTime);

            float room = std::min(r.p.x - s.wallLeft, s.wallRight - r.p.x);
            for (const AutoplayBox& b : near) room = std::min(room, distanceTo(b, r.p));
            room -= s.radius + kMargin;
            if (room <= 0) {
                r.crashedAt = frame;
                return;
            }
            room = std::min(room, kComfort);
            r.minRoom = std::min(r.minRoom, room);
            r.sumRoom += room;
            ++r.frames;
            for (size_t i = 0; i < s.pickups.size() && i < 32; ++i) {
                const AutoplayPickup& k = s.pickups[i];
                uint32_t bit = 1u << i;
                Vec2 d = k.at - r.p;
                float reach = k.radius + s.radius;
                if (!(r.taken & bit) && d.x * d.x + d.y * d.y < reach * reach) {
                    r.taken |= bit;
                    r.pickups += k.worth;
                }
            }
        }
    }

    // Higher is better; a plan that crashes scores below every plan that does not, and
    // the later its crash the better.
    float score(const Run& r) const {
        float sc = room(r);
        if (r.crashedAt < 0) return r.minRoom >= kRoomForPickups ? sc + kPickupWeight * r.pickups : sc;
        float early = 1 - static_cast<float>(r.crashedAt) / kHorizonFrames;
        return sc - kLateCrash - (kSoonCrash - kLateCrash) * early * early;
    }

    float room(const Run& r) const {
        float halfWidth = std::max(0.01f, (sight.wallRight - sight.wallLeft) * 0.5f);
        float middle = (sight.wallLeft + sight.wallRight) * 0.5f;
        return kMinRoomWeight * r.minRoom + kMeanRoomWeight * r.sumRoom / static_cast<float>(std::max(1, r.frames)) -
               kMiddleWeight * std::fabs(r.p.x - middle) / halfWidth;
    }
};
}  // namespace

bool AutoplayPilot::steer(const AutoplaySight& sight, float frameTime) {
    if (++framesSinceChange_ < kDwellFrames) return holding_;

    // Only what the plans can reach is worth measuring against.
    float reach = std::max(sight.speed, sight.maxSpeed) * frameTime * kHorizonFrames + 1;
    near_.clear();
    for (const AutoplayBox& b : sight.obstacles)
        if (b.max.y > sight.position.y - 1 && b.min.y < sight.position.y + reach) near_.push_back(b);
    Plans plans{sight, near_, frameTime};

    Run start;
    start.p = sight.position;
    start.heading = sight.heading;
    start.speed = sight.speed;

    bool bestFirst = holding_;
    float bestScore = -1e9f;
    auto consider = [&](const Run& r, bool first) {
        float sc = plans.score(r) + (first == holding_ ? kKeepBonus : 0);
        if (sc > bestScore) {
            bestScore = sc;
            bestFirst = first;
        }
    };
    // Plans share their beginnings: each is played on from where the plan it branches off
    // stood at its switch.
    for (bool first : {holding_, !holding_}) {
        Run atSwitch[kMostSwitchPoints + 1];
        Run keep = start;
        for (int k = 1; k <= kMostSwitchPoints; ++k) {
            plans.play(keep, first, (k - 1) * kSwitchEvery, k * kSwitchEvery);
            atSwitch[k] = keep;
        }
        plans.play(keep, first, kMostSwitchPoints * kSwitchEvery, kHorizonFrames);
        consider(keep, first);
        for (int k = 1; k * kSwitchEvery < kHorizonFrames; ++k) {
            int at = k * kSwitchEvery;
            if (atSwitch[k].crashedAt >= 0) break;
            Run other = atSwitch[k];
            int played = at;
            for (int back : kSwitchBackAfter) {
                int backAt = at + back;
                if (backAt >= kHorizonFrames) break;
                plans.play(other, !first, played, backAt);
                played = backAt;
                Run returned = other;
                plans.play(returned, first, backAt, kHorizonFrames);
                consider(returned, first);
            }
            plans.play(other, !first, played, kHorizonFrames);
            consider(other, first);
        }
    }
    if (bestFirst != holding_) {
        holding_ = bestFirst;
        framesSinceChange_ = 0;
    }
    return holding_;
}

}  // namespace fl::app
