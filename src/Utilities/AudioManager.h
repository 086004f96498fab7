#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Routine.h"
#include "Utilities/PersistentSingleton.h"
#include "Utilities/SFXType.h"
#include "Utilities/TrackSwapper.h"

// A record of a clip and its volume.
struct AudioPlay {
    engine::Ref<engine::AudioClip> clip;
    float volume = 1.0f;
};

// The sound service: the mixer's volumes, a fixed pool of sources for sound effects and loops, and two
// cross-fading track swappers, one for music and one for ambience. Clips are loaded by address under
// "audio/" at the moment they play.
class AudioManager : public PersistentSingleton<AudioManager> {
public:
    static constexpr int NUM_AUDIO_SOURCES = 10;
    static constexpr float DefaultFadeDuration = 0.5f;

    void MusicVolume(float volume) { SetVolumeParam("musicVolume", volume); }
    void SoundFXVolume(float volume) { SetVolumeParam("sfxVolume", volume); }
    void AmbienceVolume(float volume) { SetVolumeParam("ambienceVolume", volume); }
    // In decibels: 1 gives 0 dB, 0 gives -120 dB (the volume is clamped to 0.000001..1 first).
    void SetVolumeParam(const std::string& parameterName, float vol01);

    void SetBackgroundMusic(const std::string& musicName, float fadeDuration);
    void StopCurrentMusic(float fadeDuration);
    // `ambientSoundValue` balances a day track (1) against a night track (0).
    void PlayAmbientSound(const std::string& ambientSoundName, float ambientSoundValue, float fadeDuration);
    void StopAmbientSound(float fadeDuration);
    // The target volume of the first ambience track, -1 without one.
    float CurrentAmbientValueFirstTrack() const;
    const std::string& CurrentBackgroundMusicID() const { return m_CurrentBackgroundMusicID; }
    const std::string& CurrentAmbientSoundID() const { return m_CurrentAmbientSoundID; }

    void ChangeStoryMood(const std::string& emotionID);
    void StartSlideInsMusic();

    static void PlaySound(SFXType type, float volume = 1.0f);
    static void PlaySoundWithDelay(SFXType type, float delay);
    // nullptr when the given source is gone or, without one, every pool source is busy.
    static engine::AudioSource* StartLoop(const std::string& soundName, float volume, MixerGroup group,
                                          const engine::Ref<engine::AudioSource>& source = nullptr);
    static engine::AudioSource* StartLoop(SFXType type, float volume);
    // Loops the sound at eval() × volume, each frame, until eval() falls to 0 or below.
    static void PlaySFXLoopEval(SFXType type, float delay, std::function<float()> eval, float volume = 1.0f);
    // Loops the sound for `duration` seconds, the last `fadeTime` of them fading linearly to silence.
    static void PlaySFXLoopFor(SFXType type, float delay, float duration, float fadeTime = 0.0f);

    void MakeWordSound(int wordLength, int comboCounter);
    // Whether the player has the combo sounds (a feature of the economy, which sets the answer at
    // start-up). Unset, only the word sound plays.
    static std::function<bool()>& CombosUnlocked();
    static void HintUsedSound(int hintType, float delay);
    static void SelectLetterTileSound(int letter);

    // Silences every sound effect; music and ambience go on.
    void ResetAudio();
    engine::AudioSource* GetAvailableAudioSource() const;
    engine::AudioMixerGroup* GetMixerGroup(MixerGroup group) const;
    engine::AudioMixer* Mixer() const { return m_AudioMixer.Get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& AudioSources() const { return m_AudioSourceList; }
    const TrackSwapper& MusicTracks() const { return m_MusicTracks; }
    const TrackSwapper& AmbientTracks() const { return m_AmbientTracks; }

    static engine::AudioClip* LoadClip(const std::string& soundName);
    static std::string ResourcePath(const std::string& soundName) { return "audio/" + soundName; }

protected:
    void OnAwake() override;
    void Update() override;

private:
    static engine::Routine LoopEval(SFXType type, float delay, std::function<float()> eval, float volume);
    static engine::Routine LoopFor(SFXType type, float delay, float duration, float fadeTime);

    engine::Ref<engine::AudioMixer> m_AudioMixer;
    std::vector<engine::Ref<engine::AudioSource>> m_AudioSourceList;
    TrackSwapper m_MusicTracks;
    TrackSwapper m_AmbientTracks;
    std::string m_CurrentBackgroundMusicID;
    std::string m_CurrentAmbientSoundID;
    std::string m_CurrentEmotionID;
};
