/*
 * Cross-fades audio tracks by driving the volume of their sources once per Update. A new track
 * enters Active through CreateTrack; FadeAllOut moves the active tracks to Fading and returns a
 * position that can be given to the next track's OnStart. Update must run regularly, since it
 * advances both fades and then removes the faded tracks that have stopped. Fades advance only
 * while a source is playing, and nothing here starts playback.
 */
#include "Utilities/TrackSwapper.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Time.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Maths.h"

namespace {

// Needs a duration above zero. Both callers ask only while progress is below duration, which also
// covers the zero duration of an immediate start.
float FadeRatio(const Track& track) { return std::clamp(track.progress / track.duration, 0.0f, 1.0f); }

}  // namespace

Track::Track(const std::string& id, engine::Transform* parent) {
    src = GameObjects::NewChild<engine::AudioSource>(*parent, id);
}

// The source must exist, and its clip must be set beforehand for the position to carry over.
void Track::OnStart(float dur, float at) {
    progress = 0.0f;
    if (at >= 0.0f) {
        src->SetVolume(0.0f);
        const float length = src->clip() != nullptr ? src->clip()->length() : 0.0f;
        if (length > 0.0f) {
            // Wraps the position into the new clip: 130 seconds in a clip of 60 seconds starts at
            // 10.
            src->SetTime(std::fmod(at, length));
        }
        duration = dur;
    } else {
        src->SetVolume(volume);
        duration = 0.0f;
    }
}

void Track::OnFadeOut(float dur) {
    // The fade-out begins at the volume heard now, so a track interrupted halfway through its
    // fade-in does not jump to its full level.
    volume = src ? src->volume() : 0.0f;
    progress = 0.0f;
    duration = dur;
}

void Track::UpdateActiveTrack() {
    if (!src || !src->isPlaying()) {
        return;
    }
    progress += engine::Time::deltaTime();
    src->SetVolume(progress < duration ? volume * Maths::RCurve(FadeRatio(*this)) : volume);
}

bool Track::UpdateFadingTrack() {
    if (!src || !src->isPlaying()) {
        return false;
    }
    progress += engine::Time::deltaTime();
    if (progress >= duration) {
        TrackSwapper::End(src.Get());
        return false;
    }
    src->SetVolume(volume * Maths::JCurve(1.0f - FadeRatio(*this)));
    return true;
}

void TrackSwapper::Update() {
    for (const auto& track : Active) {
        track->UpdateActiveTrack();
    }
    for (const auto& track : Fading) {
        track->UpdateFadingTrack();
    }
    // Runs after the updates because a finished fade stops its source, and Purge drops only tracks
    // that are not playing.
    Purge(Fading);
}

float TrackSwapper::FadeAllOut(float fadeDuration) {
    float at = -1.0f;
    if (!Active.empty() && Active.front()->src) {
        at = Active.front()->src->time();
    }
    for (const auto& track : Active) {
        track->OnFadeOut(fadeDuration);
        Fading.push_back(track);
    }
    Active.clear();
    return at;
}

// The list and the caller share the track. Update purges only Fading, so a new track that is not
// playing yet stays in Active.
std::shared_ptr<Track> TrackSwapper::CreateTrack(const std::string& ID) {
    Active.push_back(std::make_shared<Track>(ID, parent.Get()));
    return Active.back();
}

void TrackSwapper::Stop(float fadeDuration) {
    if (fadeDuration > 0.0f) {
        FadeAllOut(fadeDuration);
        return;
    }
    for (auto* list : {&Active, &Fading}) {
        for (const auto& track : *list) {
            // The sources must be stopped first, since Purge would keep those still playing.
            End(track->src.Get());
        }
        Purge(*list);
    }
}

void TrackSwapper::SetAmbientValue(float value) {
    if (Active.size() == 1) {
        Active[0]->volume = 1.0f;
    } else if (Active.size() >= 2) {
        // Sets target volumes only; the sources take them over at the next Update. A value of 0.25
        // gives 0.25 to the first track and 0.75 to the second.
        Active[0]->volume = value;
        Active[1]->volume = 1.0f - value;
    }
}

// Dropping a track also destroys the object of its source, so a caller still holding the track
// finds its source gone.
void TrackSwapper::Purge(std::vector<std::shared_ptr<Track>>& list) {
    std::erase_if(list, [](const std::shared_ptr<Track>& track) {
        if (track->src && track->src->isPlaying()) {
            return false;
        }
        if (track->src) {
            GameObjects::Destroy(track->src->gameObject());
        }
        return true;
    });
}

bool TrackSwapper::IsPlaying() const {
    return !Active.empty() && Active.front()->src && Active.front()->src->isPlaying();
}

void TrackSwapper::End(engine::AudioSource* source) {
    if (source == nullptr) {
        return;
    }
    source->Stop();
    source->SetClip(nullptr);
    source->SetLoop(false);
    source->SetVolume(1.0f);
}
