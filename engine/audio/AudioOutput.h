#pragma once
// Where audio sources play: a mixer with one channel per source. The engine holds at most one
// (Engine::setAudio); with none, sources keep their state but make no sound. Sources hold a
// handle to the output, so one destroyed under them is noticed; still, clear it from the
// engine (setAudio(nullptr)) before destroying it.
//
// Channel operations raise IndexError for a channel that is not open; play() also raises it
// for a clip id that is not loaded.
#include <algorithm>
#include <cmath>

#include "engine/Handle.h"

namespace fl {

class AudioClip;

// Volumes are 0..1; anything else (NaN included) is brought into that range.
inline float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

class AudioOutput : public Lifetime {
public:
    using ClipId = int;
    using ChannelId = int;
    static constexpr ClipId kNoClip = -1;

    ~AudioOutput() override = default;

    // Makes a clip playable here. The same clip gives the same id for as long as any handle to
    // it lives. A clip that cannot be converted logs one error line and gives kNoClip, then
    // and on every later call.
    virtual ClipId load(const AudioClip& clip) = 0;

    // A channel for one source alone: silent, at full volume, not muted.
    virtual ChannelId openChannel() = 0;
    // Stops the channel and gives it back for reuse.
    virtual void releaseChannel(ChannelId channel) = 0;

    // Starts a clip from its beginning, replacing whatever played on the channel.
    virtual void play(ChannelId channel, ClipId clip, bool loop) = 0;
    virtual void stop(ChannelId channel) = 0;
    // True while a clip runs on the channel, muted or not.
    virtual bool isPlaying(ChannelId channel) const = 0;
    // The volume is kept while muted and heard again on unmute.
    virtual void setVolume(ChannelId channel, float volume) = 0;
    // A muted channel goes on playing, at level 0.
    virtual void setMuted(ChannelId channel, bool muted) = 0;
    // The level the mixer applies now: the volume, or 0 while muted.
    virtual float mixVolume(ChannelId channel) const = 0;
};

}  // namespace fl
