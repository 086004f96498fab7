#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace engine {

// Plays a clip: its playback position moves with unscaled time times the pitch; a clip that is not looped
// stops at its end, a looped one wraps around. Without a clip, `Play` plays nothing.
class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip() const { return clip_.Get(); }
    void SetClip(AudioClip* clip) { clip_ = clip; }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    float time() const { return time_; }
    void SetTime(float seconds);
    AudioMixerGroup* outputAudioMixerGroup() const { return output_.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

    bool isPlaying() const { return playing_ && clip_; }
    void Play();
    void Stop();
    // How many times `Play` started the source (what tests read back).
    int playCount() const { return playCount_; }

    // Moves every playing source on; the frame loop calls it once per frame.
    static void StepAll(float unscaledDelta);

private:
    void Advance(float unscaledDelta);

    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float time_ = 0.0f;
    bool loop_ = false;
    bool playing_ = false;
    int playCount_ = 0;
};

// Marks the object that hears the scene; it records nothing.
class AudioListener final : public Behaviour {};

}  // namespace engine
