/*
 * Reads, stores and applies the player's settings through static methods over engine::PlayerPrefs.
 * A setter writes its preference first and then pushes the value to what it drives, such as the
 * haptics, the mixer or the shader keywords; the plain switches are merely stored and count from
 * the next read. Quality, frame rate and calm mode meet in ApplyGraphicsQuality, which
 * SetGFXQuality and LoadSettings both go through. InitializeValues hands the stored vibration flag
 * and volumes to their receivers. Apart from the preferences, the state here is two static fields
 * and the record of warnings already given.
 */
#include "UI/SettingsController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "GameSetup/HXCore/Rivoviro.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/StaticState.h"
#include "Utilities/AudioManager.h"
#include "Utilities/LVDebug.h"
#include "Utilities/LVShaderControl.h"
#include "Utilities/Vibration.h"
#include "World/LandmarkTileManager.h"

namespace {

// The reset covers just the two fields held in memory; the settings themselves live in the
// preferences and are not touched by it.
const bool g_registered = engine::StaticState::Register([] {
    SettingsController::m_IsInWorldMap = false;
    SettingsController::m_RestoreCounter = 0;
});

using engine::PlayerPrefs;

// These strings are the names under which values already lie on players' devices. Changing one
// makes the old value unreachable, and the setting falls back to its default.
constexpr const char* kVibrations = "vibrations";
constexpr const char* kGraphicsQuality = "graphicsQuality";
constexpr const char* kFrameRate = "FrameRate";
constexpr const char* kCalmMode = "CalmMode";
constexpr const char* kConfirmDiamondSpend = "confirmDiamondSpend";
constexpr const char* kMusicVolume = "musicVolume";
constexpr const char* kAmbientVolume = "ambientVolume";
constexpr const char* kSoundFXVolume = "soundFXVolume";
constexpr const char* kSlowStoryText = "StoryMessageSpeed";
constexpr const char* kDarkMode = "DarkMode";
constexpr const char* kDyslexiaMode = "DyslexiaMode";
constexpr const char* kWaitForTips = "WaitForTips";
constexpr const char* kHoldToDeployHint = "HoldToDeployHint";
constexpr const char* kDontShowHintHand = "DontShowHintHand";
constexpr const char* kSkipLostXP = "Lumvale/skipLostXP";

// Named on its own because two places switch it: the quality loops and HandleCalmMode.
constexpr const char* kWaterWaves = "ALLOW_WATER_WAVES";
// Switched off together before a quality switches its own on again.
constexpr const char* kQualityKeywords[] = {"ALLOW_CC", "ALLOW_CC_LITE", "ALLOW_CLOUDS", kWaterWaves, "ALLOW_WIND"};
// A keyword added here must also stand in kQualityKeywords, or it would stay on after a change
// from High to Low.
constexpr const char* kRichKeywords[] = {"ALLOW_CC", "ALLOW_WIND", kWaterWaves, "ALLOW_CLOUDS"};
constexpr const char* kLowKeyword = "ALLOW_CC_LITE";

// Most switches are on only at 1; the two that default to on stay on for anything but 0.
bool OnAtOne(const char* key, std::int32_t unset) { return PlayerPrefs::GetInt(key, unset) == 1; }
// The two readers differ for odd values: a stored 2 is on here but off in OnAtOne.
bool OnUnlessZero(const char* key) { return PlayerPrefs::GetInt(key, 1) != 0; }

// Saving at once means a changed setting does not depend on a later save elsewhere.
void Store(const char* key, std::int32_t value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

// The conditional yields an int, so this picks the integer overload above and does not call
// itself.
void Store(const char* key, bool on) { Store(key, on ? 1 : 0); }

// A bad stored value is reported once, not at every read of a getter that runs each frame.
void WarnOnce(const char* key, const std::string& stored, const std::string& read) {
    // Remembers the last bad value reported for a key. A volume of 1.5 is logged at the first read
    // and silent at the next; if 2.0 is stored afterwards, that is logged once as well.
    auto& warned = engine::StaticState::Fresh<std::map<std::string, std::string, std::less<>>>();
    auto [entry, added] = warned.try_emplace(key, stored);
    if (!added && entry->second == stored) {
        return;
    }
    entry->second = stored;
    LVDebug::LogWarning(LogTag::System,
                        fmt::format("The setting \"{}\" holds {}, which is read as {}", key, stored, read));
}

float ReadVolume(const char* key) {
    const float stored = PlayerPrefs::GetFloat(key, 1.0F);
    // Not-a-number is tested first because std::clamp would hand it back unchanged. So 1.4 reads
    // as 1, -0.2 as 0 and not-a-number as 1.
    const float read = std::isnan(stored) ? 1.0F : std::clamp(stored, 0.0F, 1.0F);
    // Not-a-number compares unequal to everything, so this test catches it along with the
    // out-of-range values.
    if (read != stored) {
        WarnOnce(key, fmt::format("{}", stored), fmt::format("{}", read));
    }
    return read;
}

// Clamps on the way in by the same rule as ReadVolume, so a value written here reads back without
// a warning.
void StoreVolume(const char* key, float volume) {
    PlayerPrefs::SetFloat(key, std::isnan(volume) ? 1.0F : std::clamp(volume, 0.0F, 1.0F));
    PlayerPrefs::Save();
}

// The sound service takes a volume only once it exists; `InitializeValues` catches up.
template <class Apply>
void ToMixer(Apply apply) {
    // Without a sound service the call is dropped, which loses nothing: the setters have stored
    // the volume before they get here.
    if (AudioManager* audio = AudioManager::Instance()) {
        apply(*audio);
    }
}

// Guards against an enum value made by a cast from an unchecked number, since the result is both
// stored and turned into an engine level.
std::int32_t QualityNumber(GraphicsQuality quality) {
    return std::clamp(static_cast<std::int32_t>(quality), 0, engine::QualitySettings::kLevelCount - 1);
}

}  // namespace

bool SettingsController::Vibrations() { return OnUnlessZero(kVibrations); }

// Three places must agree: the preference, the flag in Vibration and the haptics switch. Leaving
// one out would let part of the vibration ignore the player until the settings are applied again.
void SettingsController::SetVibrations(bool on) {
    Store(kVibrations, on);
    Vibration::m_DoVibration = on;
    Rivoviro::Haptics().SetEnabled(on);
}

GraphicsQuality SettingsController::GFXQuality() {
    const std::int32_t stored = PlayerPrefs::GetInt(kGraphicsQuality, static_cast<std::int32_t>(GraphicsQuality::High));
    // A stored -1 becomes Low and a number past the top becomes the highest quality, so callers
    // can cast and compare the result freely.
    const std::int32_t read = std::clamp(stored, 0, engine::QualitySettings::kLevelCount - 1);
    if (read != stored) {
        WarnOnce(kGraphicsQuality, std::to_string(stored), std::to_string(read));
    }
    return static_cast<GraphicsQuality>(read);
}

void SettingsController::SetGFXQuality(GraphicsQuality quality) {
    Store(kGraphicsQuality, QualityNumber(quality));
    ApplyGraphicsQuality(quality);
}

// Every step runs again even for the quality already set, so that a screen that forced its own settings
// leaves nothing of them behind.
void SettingsController::ApplyGraphicsQuality(GraphicsQuality quality) {
    const std::int32_t level = QualityNumber(quality);
    // The frame rate follows its own preference, not the quality: Low can run at 60 and High at
    // 30.
    engine::Application::SetTargetFrameRate(FrameRate() ? 60 : 30);
    for (const char* keyword : kQualityKeywords) {
        LVShaderControl::DisableGlobalKeyword(keyword);
    }
    // Turns the number round, as the engine counts from the best level down: High, 2, becomes
    // level 0, and Low, 0, becomes the last level.
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kLevelCount - 1 - level, true);
    // Medium and High get the same keywords; between them just the engine's quality level differs.
    if (level > static_cast<std::int32_t>(GraphicsQuality::Low)) {
        for (const char* keyword : kRichKeywords) {
            LVShaderControl::EnableGlobalKeyword(keyword);
        }
    } else {
        LVShaderControl::EnableGlobalKeyword(kLowKeyword);
    }
    // Has to come after the keyword loops: Medium and High have just switched the water waves on,
    // and calm mode must be able to take them off again.
    HandleCalmMode(CalmMode());
    LVShaderControl::SetMapCurvingEnabled(level > static_cast<std::int32_t>(GraphicsQuality::Low));
}

bool SettingsController::FrameRate() { return OnAtOne(kFrameRate, 1); }

// Sets the rate directly instead of going through ApplyGraphicsQuality, so the keywords and the
// quality level stay as they are.
void SettingsController::SetFrameRate(bool sixty) {
    Store(kFrameRate, sixty);
    engine::Application::SetTargetFrameRate(sixty ? 60 : 30);
}

bool SettingsController::CalmMode() { return OnAtOne(kCalmMode, 0); }

// The shader keyword and the foam objects are separate effects, so both are handled.
// ApplyGraphicsQuality repeats the keyword part but leaves the foam alone.
void SettingsController::SetCalmMode(bool calm) {
    Store(kCalmMode, calm);
    HandleCalmMode(calm);
    HandleCalmModeObjectsInWorld(calm);
}

bool SettingsController::ConfirmDiamondSpend() { return OnUnlessZero(kConfirmDiamondSpend); }

void SettingsController::SetConfirmDiamondSpend(bool confirm) { Store(kConfirmDiamondSpend, confirm); }

float SettingsController::MusicVolume() { return ReadVolume(kMusicVolume); }

void SettingsController::SetMusicVolume(float volume) {
    StoreVolume(kMusicVolume, volume);
    // Reads the volume back instead of passing the argument on, so the mixer gets the clamped
    // value: a call with 1.7 stores 1 and plays at 1.
    ToMixer([](AudioManager& audio) { audio.MusicVolume(MusicVolume()); });
}

float SettingsController::AmbientVolume() { return ReadVolume(kAmbientVolume); }

void SettingsController::SetAmbientVolume(float volume) {
    StoreVolume(kAmbientVolume, volume);
    ToMixer([](AudioManager& audio) { audio.AmbienceVolume(AmbientVolume()); });
}

float SettingsController::SoundFXVolume() { return ReadVolume(kSoundFXVolume); }

void SettingsController::SetSoundFXVolume(float volume) {
    StoreVolume(kSoundFXVolume, volume);
    ToMixer([](AudioManager& audio) { audio.SoundFXVolume(SoundFXVolume()); });
}

// From here to SkipLostXP the setters just store. Nothing is told of the change, so code that
// wants the new value has to call the getter again. All of these are off when unset.
bool SettingsController::SlowStoryText() { return OnAtOne(kSlowStoryText, 0); }
void SettingsController::SetSlowStoryText(bool slow) { Store(kSlowStoryText, slow); }
bool SettingsController::DarkMode() { return OnAtOne(kDarkMode, 0); }
void SettingsController::SetDarkMode(bool dark) { Store(kDarkMode, dark); }
bool SettingsController::DyslexiaMode() { return OnAtOne(kDyslexiaMode, 0); }
void SettingsController::SetDyslexiaMode(bool dyslexia) { Store(kDyslexiaMode, dyslexia); }
bool SettingsController::WaitForTips() { return OnAtOne(kWaitForTips, 0); }
void SettingsController::SetWaitForTips(bool wait) { Store(kWaitForTips, wait); }
bool SettingsController::HoldToDeployHint() { return OnAtOne(kHoldToDeployHint, 0); }
void SettingsController::SetHoldToDeployHint(bool hold) { Store(kHoldToDeployHint, hold); }
bool SettingsController::DontShowHintHand() { return OnAtOne(kDontShowHintHand, 0); }
void SettingsController::SetDontShowHintHand(bool dontShow) { Store(kDontShowHintHand, dontShow); }
bool SettingsController::SkipLostXP() { return OnAtOne(kSkipLostXP, 0); }
void SettingsController::SetSkipLostXP(bool skip) { Store(kSkipLostXP, skip); }

void SettingsController::SetIsInWorldMap(bool inWorldMap) {
    m_IsInWorldMap = inWorldMap;
    LVShaderControl::SetMapCurvingEnabled(inWorldMap);
}

// The quality is applied from what is stored without storing it again: a value the getter had to clamp
// stays as the device holds it.
void SettingsController::LoadSettings() {
    // Covers the haptics alone; the flag in Vibration is set by InitializeValues and
    // SetVibrations.
    Rivoviro::Haptics().SetEnabled(Vibrations());
    ApplyGraphicsQuality(GFXQuality());
}

void SettingsController::InitializeValues() {
    Vibration::Init();
    Vibration::m_DoVibration = Vibrations();
    // Volumes set before the sound service existed were stored but not delivered, so all three are
    // sent here from the preferences.
    ToMixer([](AudioManager& audio) {
        audio.MusicVolume(MusicVolume());
        audio.AmbienceVolume(AmbientVolume());
        audio.SoundFXVolume(SoundFXVolume());
    });
    engine::QualitySettings::SetPipelineBatching(true);
}

// The argument is calm mode itself, so true switches the keyword off.
void SettingsController::HandleCalmMode(bool enable) {
    if (enable) {
        LVShaderControl::DisableGlobalKeyword(kWaterWaves);
    } else {
        LVShaderControl::EnableGlobalKeyword(kWaterWaves);
    }
}

void SettingsController::HandleCalmModeObjectsInWorld(bool calmModeActive) {
    // No tile manager means there is no world to change; the stored mode is unaffected.
    const LandmarkTileManager* stage = LandmarkTileManager::Instance();
    if (stage == nullptr) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& tile : stage->m_MapTiles) {
        if (!tile) {
            continue;
        }
        // The argument true includes inactive children. Foam that calm mode has switched off is
        // inactive, and it must still be found to be switched on again.
        for (engine::ParticleSystem* effect : tile->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // Matches part of the object's name, in lower case: "river_foam_2" is taken, "Foam" is
            // not. Renaming such an effect in a tile takes it out of calm mode's reach.
            if (effect->gameObject()->name().find("foam") != std::string::npos) {
                effect->gameObject()->SetActive(!calmModeActive);
            }
        }
    }
}

// Serves callers that have no new mode at hand, by reading the stored one.
void SettingsController::HandleCalmModeObjectsInWorld() { HandleCalmModeObjectsInWorld(CalmMode()); }
