/*
 * Plays one-shot effects and loops from a fixed pool of sources, and music and ambience through
 * two track swappers. A request becomes one or more clip names, then an address, a loaded clip and
 * a mixer group, all set on a source that is then played. Effects take the first idle pool source
 * and are dropped when none is idle, while music and ambience pass in the source of a newly
 * created track. Loops with a changing volume or a set length run as coroutines on the singleton.
 * OnAwake has to run first, since it fills the pool and gives the swappers their parent.
 */
#include "Utilities/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "Platform/Engine/Time.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/UIAudioEventsListener.h"

namespace {

// Names that stand for several stems played together; any other name is its own clip.
std::vector<std::string> MusicClips(const std::string& musicName) {
    // Every entry lists at least one clip and an unknown name yields itself, so the result is
    // never empty and callers may use front() unchecked. Two names may share a first clip: "sad"
    // and "sad_2" both give st_slides_sad_M, so going from one to the other leaves the music
    // running.
    static const std::map<std::string, std::vector<std::string>, std::less<>> clips{
        {"adventurous", {"st_slides_adventure_M"}},
        {"base", {"st_slides_base_M"}},
        {"comfort", {"st_slides_comfortable_M"}},
        {"happy", {"st_slides_happy_M"}},
        {"worried", {"st_slides_worried_M"}},
        {"sad", {"st_slides_sad_M"}},
        {"sad_1", {"st_slides_sad_v2_M"}},
        {"sad_2", {"st_slides_sad_M"}},
        {"tense", {"st_slides_tense_M"}},
        {"mp_meadows_vacation",
         {"mp_meadows_vacation_stem_01_M", "mp_meadows_vacation_stem_02_M", "mp_meadows_vacation_stem_03_M"}},
        {"mp_grandma_nostalgic", {"mp_grandma_nostalgic_stem_01_M", "mp_grandma_nostalgic_stem_02_M"}},
    };
    auto found = clips.find(musicName);
    return found != clips.end() ? found->second : std::vector<std::string>{musicName};
}

// A day clip and, for some places, a night clip; any other name is its own single clip.
std::vector<std::string> AmbientClips(const std::string& ambientName) {
    // The day clip has to stay first: its name becomes the current ambience ID, and the tracks are
    // created in this order. As with music, no list may be empty.
    static const std::map<std::string, std::vector<std::string>, std::less<>> clips{
        {"gp_amb_meadows", {"gp_amb_meadows_day_loop", "gp_amb_meadows_night_loop"}},
        {"travel_ambient", {"gp_amb_meadows_day_loop"}},
        {"gp_amb_trainyard", {"gp_amb_trainyard_day_loop", "gp_amb_trainyard_night_loop"}},
        {"gp_amb_river_rocks", {"gp_amb_river_rocks_day", "gp_amb_river_rocks_night"}},
        {"gp_amb_shimmering_lake", {"gp_amb_shimmering_lake_day_loop", "gp_amb_shimmering_lake_night_loop"}},
        {"gp_amb_ruins", {"gp_amb_ruins_exploring"}},
        {"gp_amb_tavern", {"gp_amb_tavern_loop"}},
    };
    auto found = clips.find(ambientName);
    return found != clips.end() ? found->second : std::vector<std::string>{ambientName};
}

std::string SFXName(SFXType type) { return "SFX/" + std::string(engine::EnumName(type)); }

}  // namespace

void AudioManager::OnAwake() {
    m_AudioMixer = LVAddressables::LoadAssetObject<engine::AudioMixer>("AudioMixer");
    // Both components are added only when the object does not carry them yet, so one placed there
    // beforehand is kept and not doubled.
    if (gameObject()->GetComponent<UIAudioEventsListener>() == nullptr) {
        gameObject()->AddComponent<UIAudioEventsListener>();
    }
    if (gameObject()->GetComponent<engine::AudioListener>() == nullptr) {
        gameObject()->AddComponent<engine::AudioListener>();
    }
    for (int i = 0; i < NUM_AUDIO_SOURCES; ++i) {
        m_AudioSourceList.emplace_back(
            GameObjects::NewChild<engine::AudioSource>(*transform(), fmt::format("AudioSource_{0}", i)));
    }
    m_MusicTracks.parent = transform();
    m_AmbientTracks.parent = transform();
}

void AudioManager::Update() {
    // The swappers are plain members, not components, so the frame update has to be handed on to
    // them here.
    m_MusicTracks.Update();
    m_AmbientTracks.Update();
}

void AudioManager::SetVolumeParam(const std::string& parameterName, float vol01) {
    if (m_AudioMixer) {
        // The lower clamp keeps log10 away from 0, where it would give minus infinity. Halfway,
        // 0.5 gives 20 × log10(0.5), about -6 dB.
        m_AudioMixer->SetFloat(parameterName, 20.0f * std::log10(std::clamp(vol01, 0.000001f, 1.0f)));
    }
}

void AudioManager::SetBackgroundMusic(const std::string& musicName, float fadeDuration) {
    const std::vector<std::string> clips = MusicClips(musicName);
    // The ID holds the first clip, not the requested name, so the comparison is made after the
    // lookup. Asking again for the running music returns here and does not restart it.
    if (m_CurrentBackgroundMusicID == clips.front()) {
        return;
    }
    // The old tracks are faded before the new ones are created, so the fade-out does not touch the
    // new ones. The returned value goes to every stem's OnStart, which gives the stems of one
    // piece the same start.
    const float at = m_MusicTracks.FadeAllOut(fadeDuration);
    for (const std::string& clip : clips) {
        auto track = m_MusicTracks.CreateTrack("MusicTrack");
        StartLoop("Music/" + clip, 1.0f, MixerGroup::Music, track->src);
        track->OnStart(fadeDuration, at);
    }
    m_CurrentBackgroundMusicID = clips.front();
}

void AudioManager::StopCurrentMusic(float fadeDuration) {
    m_MusicTracks.Stop(fadeDuration);
    // Without clearing the ID, a later request for the same music would be taken as already
    // playing and ignored. The emotion is kept, so StartSlideInsMusic can bring the last mood
    // back.
    m_CurrentBackgroundMusicID.clear();
}

void AudioManager::PlayAmbientSound(const std::string& ambientSoundName, float ambientSoundValue,
                                    float fadeDuration) {
    const std::vector<std::string> clips = AmbientClips(ambientSoundName);
    if (m_CurrentAmbientSoundID != clips.front()) {
        const float at = m_AmbientTracks.FadeAllOut(fadeDuration);
        for (const std::string& clip : clips) {
            auto track = m_AmbientTracks.CreateTrack("AmbientTrack");
            StartLoop("Ambience/" + clip, 1.0f, MixerGroup::Ambience, track->src);
            // A new ambience always fades in over the default time, whatever the old one fades out in.
            track->OnStart(DefaultFadeDuration, at);
        }
        m_CurrentAmbientSoundID = clips.front();
    }
    // Runs even when the ambience is unchanged, so a caller can shift the day and night balance by
    // repeating the call with the same name. It comes after the track creation so that new tracks
    // receive the value too.
    m_AmbientTracks.SetAmbientValue(ambientSoundValue);
}

void AudioManager::StopAmbientSound(float fadeDuration) {
    m_AmbientTracks.Stop(fadeDuration);
    m_CurrentAmbientSoundID.clear();
}

float AudioManager::CurrentAmbientValueFirstTrack() const {
    return m_AmbientTracks.Active.empty() ? -1.0f : m_AmbientTracks.Active.front()->volume;
}

void AudioManager::ChangeStoryMood(const std::string& emotionID) {
    // An empty emotion falls back to "base". This also covers StartSlideInsMusic being called
    // before any mood was set, when the stored emotion is still empty.
    m_CurrentEmotionID = emotionID.empty() ? "base" : emotionID;
    SetBackgroundMusic(m_CurrentEmotionID, 0.5f);
}

void AudioManager::StartSlideInsMusic() {
    PlaySound(SFXType::st_slides_start_M);
    ChangeStoryMood(m_CurrentEmotionID);
}

void AudioManager::PlaySound(SFXType type, float volume) {
    AudioManager* manager = CreateInstance();
    engine::AudioSource* source = manager->GetAvailableAudioSource();
    if (source == nullptr) {
        return;
    }
    // Pool sources are reused, so volume, clip, group and loop flag are all set anew; a source
    // that last played a loop would otherwise repeat this effect.
    source->SetVolume(volume);
    // The type's name is the file name: an SFXType named gp_use_hint_1 is loaded from
    // "audio/SFX/gp_use_hint_1".
    source->SetClip(LoadClip(SFXName(type)));
    source->SetOutputAudioMixerGroup(manager->GetMixerGroup(MixerGroup::SFX));
    source->SetLoop(false);
    source->Play();
}

void AudioManager::PlaySoundWithDelay(SFXType type, float delay) {
    if (delay <= 0.0f) {
        PlaySound(type, 1.0f);
        return;
    }
    // The type is captured by value because the lambda runs after this call has returned. The pool
    // source is chosen only then, so the sound is dropped if all are busy at that moment.
    CoroutineManager::RunAfterDelay(delay, [type] { PlaySound(type, 1.0f); });
}

engine::AudioSource* AudioManager::StartLoop(const std::string& soundName, float volume, MixerGroup group,
                                             const engine::Ref<engine::AudioSource>& source) {
    AudioManager* manager = CreateInstance();
    // Tells "no source passed" from "a source passed but since destroyed". The second still counts
    // as given, so it ends in nullptr below and a track's clip never lands on a pool source.
    const bool given = source.Life() != nullptr;
    engine::Ref<engine::AudioSource> chosen = given ? source : manager->GetAvailableAudioSource();
    if (!chosen) {
        return nullptr;
    }
    chosen->SetVolume(volume);
    chosen->SetClip(LoadClip(soundName));
    chosen->SetOutputAudioMixerGroup(manager->GetMixerGroup(group));
    chosen->SetLoop(true);
    chosen->Play();
    return chosen.Get();
}

engine::AudioSource* AudioManager::StartLoop(SFXType type, float volume) {
    return StartLoop(SFXName(type), volume, MixerGroup::SFX);
}

void AudioManager::PlaySFXLoopEval(SFXType type, float delay, std::function<float()> eval, float volume) {
    // The coroutine belongs to the singleton, not to the caller. Whatever eval refers to must
    // therefore stay alive until eval has returned 0 or less.
    CreateInstance()->StartCoroutine(LoopEval(type, delay, std::move(eval), volume));
}

void AudioManager::PlaySFXLoopFor(SFXType type, float delay, float duration, float fadeTime) {
    CreateInstance()->StartCoroutine(LoopFor(type, delay, duration, fadeTime));
}

// The parameters are taken by value because the coroutine goes on using them after the call that
// started it has ended.
engine::Routine AudioManager::LoopEval(SFXType type, float delay, std::function<float()> eval, float volume) {
    if (delay > 0.0f) {
        co_yield engine::WaitForSeconds{delay};
    }
    engine::Ref<engine::AudioSource> source = StartLoop(type, volume);
    // With no free pool source the loop is never entered and eval is never called. The test is
    // repeated each frame, so the routine also ends if the source is destroyed.
    while (source) {
        const float e = eval();
        // The volume is set before the first yield, so the loop does not spend a frame at full
        // volume when eval starts lower.
        source->SetVolume(e * volume);
        if (e <= 0.0f) {
            TrackSwapper::End(source.Get());
            co_return;
        }
        co_yield nullptr;
    }
}

engine::Routine AudioManager::LoopFor(SFXType type, float delay, float duration, float fadeTime) {
    if (delay > 0.0f) {
        co_yield engine::WaitForSeconds{delay};
    }
    engine::Ref<engine::AudioSource> source = StartLoop(type, 1.0f);
    if (!source) {
        co_return;
    }
    if (duration > fadeTime) {
        // The fade is part of the duration: with duration 3 and fadeTime 1, the loop holds full
        // volume for 2 seconds and fades during the third. With fadeTime 0 it plays the whole 3
        // seconds and then ends at once.
        co_yield engine::WaitForSeconds{duration - fadeTime};
    }
    if (fadeTime > 0.0f) {
        for (float volume = 1.0f; source;) {
            co_yield nullptr;
            // Each frame takes off its share of the fade: with fadeTime 2, a frame of 0.1 seconds
            // lowers the volume by 0.05.
            volume -= engine::Time::deltaTime() / fadeTime;
            if (volume <= 0.0f) {
                break;
            }
            source->SetVolume(volume);
        }
    }
    TrackSwapper::End(source.Get());
}

// Not fresh state: the model sets it once at start-up.
std::function<bool()>& AudioManager::CombosUnlocked() {
    static std::function<bool()> unlocked;
    return unlocked;
}

void AudioManager::MakeWordSound(int wordLength, int comboCounter) {
    static const std::map<int, SFXType> byLength{{4, SFXType::gp_make_word_4},
                                                 {5, SFXType::gp_make_word_5},
                                                 {6, SFXType::gp_make_word_6},
                                                 {7, SFXType::gp_make_word_7}};
    auto found = byLength.find(wordLength);
    PlaySound(found != byLength.end() ? found->second : SFXType::gp_make_word_3);
    // The first test asks whether a function has been set, the second calls it; calling an empty
    // std::function would throw.
    if (!CombosUnlocked() || !CombosUnlocked()()) {
        return;
    }
    // Only a counter of exactly 3 or 6 adds a combo sound, played on a second pool source over the
    // word sound.
    if (comboCounter == 6) {
        PlaySound(SFXType::gp_activate_combo_3);
    } else if (comboCounter == 3) {
        PlaySound(SFXType::gp_activate_combo_1);
    }
}

void AudioManager::HintUsedSound(int hintType, float delay) {
    static const std::map<int, SFXType> byType{
        {2, SFXType::gp_use_hint_2}, {3, SFXType::gp_use_hint_3}, {4, SFXType::gp_use_hint_4}};
    auto found = byType.find(hintType);
    PlaySoundWithDelay(found != byType.end() ? found->second : SFXType::gp_use_hint_1, delay);
}

void AudioManager::SelectLetterTileSound(int letter) {
    const bool listed = letter >= 1 && letter <= 6;
    const int first = static_cast<int>(SFXType::gp_select_lettertile_1);
    // Letters 1 to 6 are reached by offset, so 3 gives gp_select_lettertile_1 + 2. The enumerators
    // for 1 to 6 must stay consecutive and in order in SFXType.
    PlaySound(listed ? static_cast<SFXType>(first + letter - 1) : SFXType::gp_select_lettertile_7);
}

void AudioManager::ResetAudio() {
    for (const auto& source : m_AudioSourceList) {
        TrackSwapper::End(source.Get());
    }
}

engine::AudioSource* AudioManager::GetAvailableAudioSource() const {
    for (const auto& source : m_AudioSourceList) {
        // A source counts as free as soon as it is not playing; nothing reserves it, so the caller
        // has to call Play before the next request asks for one.
        if (source && !source->isPlaying()) {
            return source.Get();
        }
    }
    return nullptr;
}

engine::AudioMixerGroup* AudioManager::GetMixerGroup(MixerGroup group) const {
    if (!m_AudioMixer) {
        return nullptr;
    }
    const auto matches = m_AudioMixer->FindMatchingGroups(std::string(engine::EnumName(group)));
    // The group is looked up by its enum name, so the names in the mixer and in MixerGroup must
    // agree. Without a match the mixer's own output group is used.
    return !matches.empty() ? matches.front() : m_AudioMixer->outputAudioMixerGroup();
}

engine::AudioClip* AudioManager::LoadClip(const std::string& soundName) {
    return LVAddressables::LoadAssetObject<engine::AudioClip>(ResourcePath(soundName));
}
