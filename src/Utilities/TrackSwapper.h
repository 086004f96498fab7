#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"

// One music or ambience clip on its own source, fading in (active) or out (fading).
class Track {
public:
    Track(const std::string& id, engine::Transform* parent);

    // Starts the fade-in. With something playing before (at >= 0) the new clip starts silent at that
    // position, so that it stays in step with the old one; otherwise it plays at once at full target volume.
    void OnStart(float dur, float at);
    void OnFadeOut(float dur);
    void UpdateActiveTrack();
    // False once the fade-out has ended the source.
    bool UpdateFadingTrack();

    engine::Ref<engine::AudioSource> src;
    float volume = 1.0f;
    float progress = 0.0f;
    float duration = 0.5f;
};

// Cross-fades from what plays now to the tracks asked for next.
class TrackSwapper {
public:
    void Update();
    // Starts fading out every active track; returns the playback position of the first one, -1 for none.
    float FadeAllOut(float fadeDuration);
    std::shared_ptr<Track> CreateTrack(const std::string& ID);
    void Stop(float fadeDuration);
    // 1 is full day (first track), 0 full night (second track).
    void SetAmbientValue(float value);
    void Purge(std::vector<std::shared_ptr<Track>>& list);
    bool IsPlaying() const;
    // Silences a source and makes it ready for reuse.
    static void End(engine::AudioSource* source);

    engine::Ref<engine::Transform> parent;
    std::vector<std::shared_ptr<Track>> Active;
    std::vector<std::shared_ptr<Track>> Fading;
};
