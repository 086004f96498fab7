// Arbitrary bytes as the device's preferences file, read on first use, then the texts the game parses again
// from it (the device copy of the state flags and the stored lists) and every device setting, read and
// applied as at a start. Nothing may fail; a setting out of its range reads clamped with a warning naming its
// key; and whatever was read survives a save and the next start with its kind and value (applying a
// setting rewrites nothing).
#include "Data/Player/StateFlagManager.h"
#include "FuzzWorld.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "UI/SettingsController.h"
#include "Utilities/LVPlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One key as the game can see it through every kind of getter; two defaults per kind tell "missing or of
// another kind" apart from a stored value.
struct Seen {
    bool has = false;
    std::int32_t asInt = 0;
    bool intStored = false;
    float asFloat = 0;
    bool floatStored = false;
    std::string asString;
    bool stringStored = false;

    bool operator==(const Seen& other) const {
        const bool sameFloat = floatStored == other.floatStored &&
                               (!floatStored || asFloat == other.asFloat || (std::isnan(asFloat) && std::isnan(other.asFloat)));
        return has == other.has && intStored == other.intStored && asInt == other.asInt && sameFloat &&
               stringStored == other.stringStored && asString == other.asString;
    }
};

Seen See(const std::string& key) {
    using engine::PlayerPrefs;
    Seen seen;
    seen.has = PlayerPrefs::HasKey(key);
    seen.asInt = PlayerPrefs::GetInt(key, 1);
    seen.intStored = seen.asInt != 1 || PlayerPrefs::GetInt(key, 2) == 1;
    seen.asFloat = PlayerPrefs::GetFloat(key, 1.0f);
    seen.floatStored = seen.asFloat != 1.0f || PlayerPrefs::GetFloat(key, 2.0f) == 1.0f;
    seen.asString = PlayerPrefs::GetString(key, "\x01");
    seen.stringStored = seen.asString != "\x01" || PlayerPrefs::GetString(key, "\x02") == "\x01";
    return seen;
}

constexpr const char* kVolumeKeys[] = {"musicVolume", "ambientVolume", "soundFXVolume"};
constexpr const char* kSwitchKeys[] = {"vibrations", "graphicsQuality", "FrameRate", "CalmMode",
                                       "confirmDiamondSpend", "StoryMessageSpeed", "DarkMode", "DyslexiaMode",
                                       "WaitForTips", "HoldToDeployHint", "DontShowHintHand", "Lumvale/skipLostXP"};

// The keys the game reads texts and settings from, and the keys the file names, as far as it reads as JSON.
std::vector<std::string> KeysOf(std::string_view input) {
    std::vector<std::string> known = {std::string(StateFlagManager::StateFlagsPlayerPrefsKey),
                                      std::string(StateFlagManager::StateFlagsOwnerPlayerPrefsKey)};
    known.insert(known.end(), std::begin(kVolumeKeys), std::end(kVolumeKeys));
    known.insert(known.end(), std::begin(kSwitchKeys), std::end(kSwitchKeys));
    return fuzz::KnownAndObjectKeys(std::move(known), input);
}

bool Warned(const std::vector<std::string>& warnings, const std::string& key) {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&key](const std::string& line) { return line.find('"' + key + '"') != std::string::npos; });
}

void ExpectClamped(float read, const char* key, const std::vector<std::string>& warnings) {
    using engine::PlayerPrefs;
    const float stored = PlayerPrefs::GetFloat(key, 1.0f);
    if (!(read >= 0.0f && read <= 1.0f)) {
        fuzz::Fail(std::string("the volume \"") + key + "\" reads outside 0..1");
    }
    if (!(stored >= 0.0f && stored <= 1.0f) && !Warned(warnings, key)) {
        fuzz::Fail(std::string("the volume \"") + key + "\" was clamped without a warning");
    }
}

// Every setting read and applied as the loader and the main screen do at a start.
void ReadAndApplySettings() {
    using S = SettingsController;
    std::vector<std::string> warnings;
    const auto token = engine::Debug::MessageReceived().Subscribe([&warnings](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Warning) {
            warnings.push_back(line);
        }
    });
    S::LoadSettings();
    S::InitializeValues();
    const int quality = static_cast<int>(S::GFXQuality());
    if (quality < 0 || quality > 2) {
        fuzz::Fail("the graphics quality reads out of range");
    }
    const std::int32_t storedQuality = engine::PlayerPrefs::GetInt("graphicsQuality", 2);
    if ((storedQuality < 0 || storedQuality > 2) && !Warned(warnings, "graphicsQuality")) {
        fuzz::Fail("the graphics quality was clamped without a warning");
    }
    ExpectClamped(S::MusicVolume(), "musicVolume", warnings);
    ExpectClamped(S::AmbientVolume(), "ambientVolume", warnings);
    ExpectClamped(S::SoundFXVolume(), "soundFXVolume", warnings);
    for (bool (*read)() : {S::Vibrations, S::FrameRate, S::CalmMode, S::ConfirmDiamondSpend, S::SlowStoryText,
                           S::DarkMode, S::DyslexiaMode, S::WaitForTips, S::HoldToDeployHint, S::DontShowHintHand,
                           S::SkipLostXP}) {
        (void)read();
    }
    engine::Debug::MessageReceived().Unsubscribe(token);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorldAndFolder();
    const std::string_view input = fuzz::AsText(data, size);
    fuzz::WriteFile(engine::PlayerPrefs::FilePath(), input);
    const auto keys = KeysOf(input);
    std::vector<Seen> before;
    for (const std::string& key : keys) {
        before.push_back(See(key));
        (void)LVPlayerPrefs::GetStrings(key);
    }
    ReadAndApplySettings();
    engine::PlayerPrefs::Save();
    fuzz::FreshWorld();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!(See(keys[i]) == before[i])) {
            fuzz::Fail("the preference \"" + keys[i] + "\" changed across a save and a start");
        }
    }
    StateFlagManager flags;
    flags.FromJson("{}", engine::PlayerPrefs::GetString(StateFlagManager::StateFlagsOwnerPlayerPrefsKey));
    (void)flags.GetJson(false);
    return 0;
}
