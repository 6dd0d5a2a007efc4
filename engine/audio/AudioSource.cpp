/*
 * Maps a source's settings and calls onto one mixer channel. Only Play goes through output(),
 * which opens a channel or moves to the engine's current output; the setters, Stop and isPlaying
 * use the handle already held and do nothing on a missing output. Volume and mute are stored here,
 * so they outlast any channel.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace fl {

AudioSource::~AudioSource() { releaseChannel(); }

void AudioSource::setVolume(float volume) {
    volume_ = ClampVolume(volume);
    if (AudioOutput* out = output_.getOrNull()) out->setVolume(channel_, volume_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    if (AudioOutput* out = output_.getOrNull()) out->setMuted(channel_, mute_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Error("audio: '" + gameObject().name() + "' cannot play while inactive");
        return;
    }
    if (!clip) {
        Log::Error("audio: '" + gameObject().name() + "' has no clip to play");
        return;
    }
    // Counted before the output is looked up, so silent plays count too.
    ++playCount_;
    AudioOutput* out = output();
    if (!out) return;
    AudioOutput::ClipId id = out->load(clip);
    if (id == AudioOutput::kNoClip)
        out->stop(channel_);  // the output has logged why; Play still ends what ran before
    else
        out->play(channel_, id, loop);
}

void AudioSource::Stop() {
    if (AudioOutput* out = output_.getOrNull()) out->stop(channel_);
}

bool AudioSource::isPlaying() const {
    AudioOutput* out = output_.getOrNull();
    return out && out->isPlaying(channel_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioOutput* AudioSource::output() {
    AudioOutput* current = engine().audio();
    if (output_.refersTo(current)) return current;
    // First play, or the engine changed outputs since: move to a channel on the new one.
    releaseChannel();
    if (!current) return nullptr;
    channel_ = current->openChannel();
    output_ = Handle<AudioOutput>(current);
    // A fresh channel starts at full volume and unmuted, so the stored settings must be applied
    // before anything plays on it.
    current->setVolume(channel_, volume_);
    current->setMuted(channel_, mute_);
    return current;
}

void AudioSource::releaseChannel() {
    // If the output is already gone, there is no channel to give back and only the local state is
    // cleared.
    if (AudioOutput* out = output_.getOrNull()) out->releaseChannel(channel_);
    output_.reset();
    channel_ = -1;
}

}  // namespace fl
