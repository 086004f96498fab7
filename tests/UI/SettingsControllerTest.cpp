/*
 * Follows the player's settings from the stored preference, through the getters, to what they
 * drive: frame rate, quality level, shader keywords, haptics, tile foam and mixer volumes. The
 * tests use the setters where the saving or applying matters, and write to PlayerPrefs directly
 * where they need a raw value or want to bypass a setter. Results are read back from the getters,
 * from engine state or from the saved file. Much of this state is static and carries over from
 * step to step, so the order of calls within a test is part of what it checks.
 */
#include "UI/SettingsController.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSetup/HXCore/Rivoviro.h"
#include "Platform/Assets/Addressables.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Utilities/AudioManager.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVShaderControl.h"
#include "Utilities/Vibration.h"
#include "World/LandmarkTileManager.h"

namespace {

using engine::PlayerPrefs;
using S = SettingsController;

class SettingsControllerTest : public ::testing::Test, public engine::TestHost {
protected:
    static bool On(const char* keyword) { return LVShaderControl::IsGlobalKeywordEnabled(keyword); }

    // What the preferences file on disk holds now.
    static std::string SavedFile() {
        // Reading the file itself, not PlayerPrefs, keeps a value that was set but not yet saved
        // from counting. A failed read gives an empty string, in which a search for a key finds
        // nothing, so a missing file reads as "not saved".
        engine::FileAccess::Result file = engine::FileAccess::ReadRegularFile(PlayerPrefs::FilePath());
        return file.Read() ? file.bytes : std::string();
    }
};

TEST_F(SettingsControllerTest, EmptyPreferencesReadAsTheDefaults) {
    EXPECT_TRUE(S::Vibrations());
    EXPECT_EQ(S::GFXQuality(), GraphicsQuality::High);
    EXPECT_TRUE(S::FrameRate());
    EXPECT_TRUE(S::ConfirmDiamondSpend());
    EXPECT_EQ(S::MusicVolume(), 1.0F);
    EXPECT_EQ(S::AmbientVolume(), 1.0F);
    EXPECT_EQ(S::SoundFXVolume(), 1.0F);
    const std::vector<std::function<bool()>> offByDefault = {
        S::CalmMode,     S::SlowStoryText,    S::DarkMode,         S::DyslexiaMode,
        S::WaitForTips,  S::HoldToDeployHint, S::DontShowHintHand, S::SkipLostXP};
    for (const auto& setting : offByDefault) {
        EXPECT_FALSE(setting());
    }
    // LoadSettings carries the defaults on to the engine: frame rate on becomes 60, and High
    // becomes level 0.
    S::LoadSettings();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
}

// The two switches that default to on stay on for anything but 0; the others are on only at 1.
TEST_F(SettingsControllerTest, AStoredTwoIsOnForTheDefaultOnSwitchesAndOffForTheOthers) {
    // The 2s are written straight to the preferences because the setters take a bool.
    PlayerPrefs::SetInt("vibrations", 2);
    PlayerPrefs::SetInt("confirmDiamondSpend", 2);
    // This one also reads as on when nothing is stored, yet a stored 2 turns it off: it needs
    // exactly 1, and so LoadSettings below picks 30.
    PlayerPrefs::SetInt("FrameRate", 2);
    PlayerPrefs::SetInt("CalmMode", 2);
    EXPECT_TRUE(S::Vibrations());
    EXPECT_TRUE(S::ConfirmDiamondSpend());
    EXPECT_FALSE(S::FrameRate());
    EXPECT_FALSE(S::CalmMode());
    S::LoadSettings();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

TEST_F(SettingsControllerTest, EachQualitySetsItsLevelAndKeywords) {
    struct Case {
        GraphicsQuality quality;
        bool calm;
        int level;
        std::vector<const char*> on;
        std::vector<const char*> off;
    };
    // Engine levels run opposite to quality: High is 0, Medium 1, Low 2. Low trades ALLOW_CC for
    // ALLOW_CC_LITE and drops clouds and wind, while calm mode takes away the water waves whatever
    // the quality.
    const Case cases[] = {
        {GraphicsQuality::Low, false, 2, {"ALLOW_CC_LITE", "ALLOW_WATER_WAVES"}, {"ALLOW_CC", "ALLOW_CLOUDS", "ALLOW_WIND"}},
        {GraphicsQuality::Low, true, 2, {"ALLOW_CC_LITE"}, {"ALLOW_CC", "ALLOW_CLOUDS", "ALLOW_WIND", "ALLOW_WATER_WAVES"}},
        {GraphicsQuality::Medium, false, 1, {"ALLOW_CC", "ALLOW_CLOUDS", "ALLOW_WIND", "ALLOW_WATER_WAVES"}, {"ALLOW_CC_LITE"}},
        {GraphicsQuality::High, true, 0, {"ALLOW_CC", "ALLOW_CLOUDS", "ALLOW_WIND"}, {"ALLOW_CC_LITE", "ALLOW_WATER_WAVES"}},
    };
    // Keywords stay set between cases, so a quality must also switch off what the one before left
    // on. Going from Low to Medium, for example, has to clear ALLOW_CC_LITE.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.quality) << " calm " << c.calm);
        // Calm mode is stored without its setter, so the wave keyword can change only if applying
        // the quality reads it. In the second case the quality stays Low and the waves still have
        // to go.
        PlayerPrefs::SetInt("CalmMode", c.calm ? 1 : 0);
        S::SetGFXQuality(c.quality);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(S::GFXQuality(), c.quality);
        for (const char* keyword : c.on) {
            EXPECT_TRUE(On(keyword)) << keyword;
        }
        for (const char* keyword : c.off) {
            EXPECT_FALSE(On(keyword)) << keyword;
        }
    }
}

// A screen that forced its own settings leaves nothing behind once the same quality is applied again.
TEST_F(SettingsControllerTest, SettingTheCurrentQualityAppliesEveryStepAgain) {
    S::SetGFXQuality(GraphicsQuality::Medium);
    // These four calls go around the settings, so the stored quality is still Medium. A setter
    // that returned early on an unchanged value would leave all of them in place.
    LVShaderControl::DisableGlobalKeyword("ALLOW_CC");
    LVShaderControl::EnableGlobalKeyword("ALLOW_CC_LITE");
    engine::QualitySettings::SetQualityLevel(2);
    engine::Application::SetTargetFrameRate(15);
    S::SetGFXQuality(GraphicsQuality::Medium);
    EXPECT_TRUE(On("ALLOW_CC"));
    EXPECT_FALSE(On("ALLOW_CC_LITE"));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(SettingsControllerTest, TheCurvedWorldIsAllowedOnlyOnTheWorldMapAboveLowQuality) {
    // The test supplies the rule itself, and the shader control asks it when the keyword is worked
    // out again. It is shared state, so the last line clears it to keep it from later tests.
    LVShaderControl::MapCurvingAllowed() = [] { return S::IsInWorldMap() && S::GFXQuality() != GraphicsQuality::Low; };
    S::SetGFXQuality(GraphicsQuality::Low);
    S::SetIsInWorldMap(true);
    EXPECT_FALSE(On("ALLOW_CURVE"));
    // No second SetIsInWorldMap call follows: the quality change alone must bring the curve's
    // keyword up to date, here and on the way back to Low.
    S::SetGFXQuality(GraphicsQuality::High);
    EXPECT_TRUE(On("ALLOW_CURVE"));
    S::SetGFXQuality(GraphicsQuality::Low);
    EXPECT_FALSE(On("ALLOW_CURVE"));
    LVShaderControl::MapCurvingAllowed() = nullptr;
}

TEST_F(SettingsControllerTest, EverySetterSavesItsKeyAtOnce) {
    struct Case {
        const char* key;
        std::function<void()> set;
    };
    // A key need not match its setter's name: SetSlowStoryText, for one, writes
    // "StoryMessageSpeed". The values differ from the defaults, so the reads after the relaunch
    // cannot pass on defaults alone.
    const Case cases[] = {
        {"vibrations", [] { S::SetVibrations(false); }},
        {"graphicsQuality", [] { S::SetGFXQuality(GraphicsQuality::Low); }},
        {"FrameRate", [] { S::SetFrameRate(false); }},
        {"CalmMode", [] { S::SetCalmMode(true); }},
        {"confirmDiamondSpend", [] { S::SetConfirmDiamondSpend(false); }},
        {"musicVolume", [] { S::SetMusicVolume(0.5F); }},
        {"ambientVolume", [] { S::SetAmbientVolume(0.5F); }},
        {"soundFXVolume", [] { S::SetSoundFXVolume(0.5F); }},
        {"StoryMessageSpeed", [] { S::SetSlowStoryText(true); }},
        {"DarkMode", [] { S::SetDarkMode(true); }},
        {"DyslexiaMode", [] { S::SetDyslexiaMode(true); }},
        {"WaitForTips", [] { S::SetWaitForTips(true); }},
        {"HoldToDeployHint", [] { S::SetHoldToDeployHint(true); }},
        {"DontShowHintHand", [] { S::SetDontShowHintHand(true); }},
        {"Lumvale/skipLostXP", [] { S::SetSkipLostXP(true); }},
    };
    for (const Case& c : cases) {
        // The key must be absent until its own setter runs, which also shows that no earlier
        // setter in the table wrote it.
        EXPECT_EQ(SavedFile().find(c.key), std::string::npos) << c.key;
        c.set();
        // The quotes demand the whole key, so a longer key that contains this one does not count.
        // The test itself never calls Save: the setter must do it.
        EXPECT_NE(SavedFile().find(std::string("\"") + c.key + "\""), std::string::npos) << c.key;
    }
    Relaunch();
    EXPECT_FALSE(S::Vibrations());
    EXPECT_EQ(S::GFXQuality(), GraphicsQuality::Low);
    // 0.5 has an exact binary form, so it can be compared without a tolerance after its trip
    // through the file.
    EXPECT_EQ(S::MusicVolume(), 0.5F);
    EXPECT_TRUE(S::SkipLostXP());
}

TEST_F(SettingsControllerTest, TheSwitchesReachWhatTheyDrive) {
    S::SetVibrations(false);
    // One switch has two receivers, the game's own vibration flag and the haptics, and both must
    // follow it.
    EXPECT_FALSE(Vibration::m_DoVibration);
    EXPECT_FALSE(Rivoviro::Haptics().IsEnabled());
    S::SetFrameRate(false);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    S::SetCalmMode(true);
    EXPECT_FALSE(On("ALLOW_WATER_WAVES"));
    S::SetCalmMode(false);
    EXPECT_TRUE(On("ALLOW_WATER_WAVES"));
}

// Only the foam of the stage's tiles follows calm mode, inactive effects included.
TEST_F(SettingsControllerTest, CalmModeSwitchesTheFoamOfTheLoadedTiles) {
    auto* stage = GameObjects::New<LandmarkTileManager>("Stage");
    engine::GameObject* tile = GameObjects::NewChild(*stage->transform(), "Tile");
    engine::GameObject* foam = GameObjects::NewChild(*tile->transform(), "sea_foam_left");
    foam->AddComponent<engine::ParticleSystem>();
    // The ring sits under the foam, so the foam's switch hides it too. The check below therefore
    // reads activeSelf, its own flag, which changes only if the ring itself was matched by name.
    engine::GameObject* hiddenFoam = GameObjects::NewChild(*foam->transform(), "FoamRing");
    hiddenFoam->AddComponent<engine::ParticleSystem>();
    engine::GameObject* sparkles = GameObjects::NewChild(*tile->transform(), "sparkles");
    sparkles->AddComponent<engine::ParticleSystem>();
    // The foam is looked for under the tiles in this list, so it must be filled before calm mode
    // is set.
    stage->m_MapTiles = {tile};
    S::SetCalmMode(true);
    EXPECT_FALSE(foam->activeSelf());
    EXPECT_TRUE(sparkles->activeSelf());
    EXPECT_TRUE(hiddenFoam->activeSelf()) << "\"FoamRing\" has no lower-case \"foam\"";
    // Storing 0 directly leaves the foam switched off, so the next call alone must bring it back.
    // It has to find an object that is already inactive.
    PlayerPrefs::SetInt("CalmMode", 0);
    S::HandleCalmModeObjectsInWorld();
    EXPECT_TRUE(foam->activeSelf());
}

// A bad value on the device reads clamped, is reported once by its key, and stays as it is stored.
TEST_F(SettingsControllerTest, OutOfRangeValuesReadClampedWithAWarningAndAreNotRewritten) {
    struct Case {
        std::function<void()> store;
        std::function<bool()> readsClamped;
        const char* key;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Integers go to the nearest end, 7 to High and -3 to Low. NaN is neither below 0 nor above 1,
    // so comparing it with the limits would not catch it; it has to read as full volume.
    const Case cases[] = {
        {[] { PlayerPrefs::SetInt("graphicsQuality", 7); }, [] { return S::GFXQuality() == GraphicsQuality::High; },
         "graphicsQuality"},
        {[] { PlayerPrefs::SetInt("graphicsQuality", -3); }, [] { return S::GFXQuality() == GraphicsQuality::Low; },
         "graphicsQuality"},
        {[nan] { PlayerPrefs::SetFloat("musicVolume", nan); }, [] { return S::MusicVolume() == 1.0F; }, "musicVolume"},
        {[] { PlayerPrefs::SetFloat("ambientVolume", 3.0F); }, [] { return S::AmbientVolume() == 1.0F; }, "ambientVolume"},
        {[] { PlayerPrefs::SetFloat("soundFXVolume", -0.5F); }, [] { return S::SoundFXVolume() == 0.0F; }, "soundFXVolume"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The count below is for one case alone. "graphicsQuality" comes twice, and its second bad
        // value must be reported again although the first already was.
        ClearLogs();
        c.store();
        // Saving first puts the bad value into the snapshot. The second Save, after the settings
        // were loaded and applied, would write out a corrected value if one had been stored in
        // memory.
        PlayerPrefs::Save();
        const std::string saved = SavedFile();
        EXPECT_TRUE(c.readsClamped());
        // The second read must give the same clamped value without adding a warning.
        EXPECT_TRUE(c.readsClamped());
        EXPECT_EQ(LogTexts(engine::LogType::Warning).size(), 1u);
        EXPECT_TRUE(Logged(engine::LogType::Warning, c.key));
        S::LoadSettings();
        S::InitializeValues();
        PlayerPrefs::Save();
        EXPECT_EQ(SavedFile(), saved);
    }
}

// A volume set before the sound service exists is stored; the mixer takes it when the main screen opens.
TEST_F(SettingsControllerTest, VolumesReachTheMixerOnceTheSoundServiceExists) {
    assets::Addressables::SetContentFolder(DataPath() / "no-content");
    assets::Addressables::RegisterAsset(
        "AudioMixer", std::make_shared<engine::AudioMixer>(
                          "AudioMixer", std::vector<std::string>{"SFX", "Ambience", "Music"},
                          std::vector<std::string>{"musicVolume", "sfxVolume", "ambienceVolume"}));
    S::SetMusicVolume(0.1F);
    AudioManager& audio = *AudioManager::CreateInstance();
    float db = 0.0F;
    audio.Mixer()->GetFloat("musicVolume", db);
    // Creating the service is not enough: the mixer must not hold the stored volume until
    // InitializeValues passes it on.
    EXPECT_NE(db, -20.0F);
    S::InitializeValues();
    audio.Mixer()->GetFloat("musicVolume", db);
    // Volume becomes decibels as 20 * log10(volume): 0.1 gives -20 and 0.01 gives -40. The
    // tolerance allows for float rounding.
    EXPECT_NEAR(db, -20.0F, 1e-4);
    // Now that the service exists, the setter reaches the mixer by itself, with no further
    // InitializeValues. The mixer's parameter is "sfxVolume", while the preference key is
    // "soundFXVolume".
    S::SetSoundFXVolume(0.01F);
    audio.Mixer()->GetFloat("sfxVolume", db);
    EXPECT_NEAR(db, -40.0F, 1e-4);
    EXPECT_TRUE(engine::QualitySettings::pipelineBatching());
}

}  // namespace
