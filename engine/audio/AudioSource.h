#pragma once
// Plays one clip at a time on a mixer channel of its own, opened the first time it plays.
// Muting silences the channel but never stops it: a muted source is still started and runs
// on silently, so unmuting later is heard mid-sound. With no audio output every call is
// silent, yet volume, mute and the play count change as usual.
//
// Deactivating or disabling the source stops it; destroying it gives its channel back.
#include "engine/Handle.h"
#include "engine/Script.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace fl {

class AudioSource : public Script {
public:
    ~AudioSource() override;

    AudioClip clip;
    // Read at each Play().
    bool loop = false;
    // Plays whenever the source becomes enabled, its object active (a scene's music).
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void setMute(bool mute);

    // Starts the clip from its beginning. Refused, with an error line, while the source is
    // inactive or has no clip.
    void Play();
    void Stop();
    // False with no audio output: nothing is heard.
    bool isPlaying() const;
    // How many times Play() started the clip, heard or not.
    int playCount() const { return playCount_; }
    // The mixer channel, or -1 until the source first plays on an output.
    AudioOutput::ChannelId channel() const { return channel_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // The engine's current output, with this source's channel open on it; nullptr if none.
    AudioOutput* output();
    void releaseChannel();

    float volume_ = 1.0f;
    bool mute_ = false;
    int playCount_ = 0;
    Handle<AudioOutput> output_;
    AudioOutput::ChannelId channel_ = -1;
};

}  // namespace fl
