/*
 * Keeps a list of all living sources and advances them from a frame hook. Sources join the list
 * when constructed and leave it when destroyed, so the list holds no dangling pointers.
 */
#include "Platform/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Engine/FrameHooks.h"
#include "Platform/Engine/Time.h"

namespace engine {
namespace {

std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    // The static initialiser subscribes once, when the list is first used, however many sources
    // follow.
    static const bool hooked = [] {
        FrameHooks::Of(FramePhase::Routines).Subscribe([] { AudioSource::StepAll(Time::unscaledDeltaTime()); });
        return true;
    }();
    (void)hooked;
    return sources;
}

}  // namespace

AudioSource::AudioSource() { Sources().push_back(this); }

AudioSource::~AudioSource() { std::erase(Sources(), this); }

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    // The inner max keeps the upper bound from falling below zero, which std::clamp requires.
    time_ = std::clamp(seconds, 0.0f, std::max(length, 0.0f));
}

void AudioSource::Play() {
    // The position is left alone, so playback resumes from time_.
    playing_ = static_cast<bool>(clip_);
    if (playing_) {
        ++playCount_;
    }
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void AudioSource::StepAll(float unscaledDelta) {
    for (AudioSource* source : Sources()) {
        source->Advance(unscaledDelta);
    }
}

void AudioSource::Advance(float unscaledDelta) {
    if (!isPlaying() || !isActiveAndEnabled()) {
        return;
    }
    const float length = clip_->length();
    time_ += unscaledDelta * pitch_;
    if (time_ < length) {
        return;
    }
    if (loop_ && length > 0.0f) {
        // Keeps the overshoot: at 2.3 s in a 2 s clip, playback goes on from 0.3 s.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

}  // namespace engine
