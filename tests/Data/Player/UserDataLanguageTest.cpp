/*
 * Drives language changes both through UserData::ChangeLanguageTo and through the language step
 * inside InitializeWith. Title data with two enabled languages and one disabled decides what may
 * be taken, and the crossword's hints show which language's records are in use. A change has to
 * agree in several places: the saved progress, the current language of the localization, the dirty
 * flag, the localize event and the cached mission types. StartInEnglish puts these back to a known
 * state before a change, while the sign-in table rebuilds the player and the title data for each
 * row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Journey/JourneyBuilders.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/ModelWorld.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Data/TitleData.h"
#include "Platform/Json/Json.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/Timing.h"

namespace {

// English and French are offered, German is listed but switched off; the crossword has a French record
// of its own, every other language plays the default one.
const TitleDataManager::TitleDataMap kTwoLanguages = {
    {"server", R"({"languages": [{"id": "en-US", "isEnabled": true, "isDefault": true},
                                 {"id": "fr-FR", "isEnabled": true},
                                 {"id": "de-DE", "isEnabled": false}]})"},
    {"gameplayTypes", R"(["crossword"])"},
    {"crossword", R"({"id": "crossword", "hints": ["default"]})"},
    {"fr-FR_crossword", R"({"id": "crossword", "hints": ["french"]})"},
};

class UserDataLanguageTest : public EconomyTest {
protected:
    // The base set-up comes first, then the two-language title data replaces what it left. The
    // listener counts each localize event, including those raised while a test prepares its state.
    void SetUp() override {
        EconomyTest::SetUp();
        Manager().TitleData().InitializeTitleData(nullptr, kTwoLanguages, nullptr);
        loc::Localization::OnLocalizeEvent().Subscribe([this] { ++localized_; });
    }

    // The hints of the crossword the player's language plays; "none" without a record.
    std::string CrosswordHints() const {
        // GetMissionType answers from the records cached for a language, so the result follows the
        // last caching and not the language name alone. French gives "french", while German and
        // Italian fall back to "default".
        const auto crossword = TitleDataManager::Instance()->GetMissionType(MissionType::Crossword);
        return crossword && !crossword->hints.empty() ? crossword->hints.front() : "none";
    }

    // A player who saved English, on an English device, nothing sent yet.
    void StartInEnglish() {
        // A fresh ProgressData drops the language and the dirty flag that an earlier table row
        // left behind.
        User().Progress = std::make_shared<ProgressData>();
        User().Progress->language = "en-US";
        loc::Localization::SetCurrentLanguage("en-US");
        // The crossword is cached again for English, so a refused change after a French row is
        // measured against "default" and not "french".
        Manager().TitleData().CacheForCurrentLanguage();
        // Zeroed last, so that a localize event raised by the preparation above is not counted as
        // part of the change under test.
        localized_ = 0;
    }

    // Localize events seen since StartInEnglish last ran.
    int localized_ = 0;
};

struct ChangeCase {
    const char* language;
    // Forcing takes a language that is switched off, unlisted or already the player's.
    bool force;
    // Expected return value, and also whether the progress turns dirty and the one localize event
    // is raised.
    bool applied;
    const char* hints;  // of the crossword played afterwards
};

TEST_F(UserDataLanguageTest, OnlyAnOfferedNewLanguageIsTakenUnlessForced) {
    // Unforced, German is refused as switched off, Italian as unlisted and English as already the
    // player's. Forced, all of them go through: even en-US over en-US marks the progress dirty and
    // raises the event once. Forced German still plays the "default" crossword, since it has no
    // record of its own.
    const ChangeCase cases[] = {
        {"fr-FR", false, true, "french"},    {"de-DE", false, false, "default"}, {"it-IT", false, false, "default"},
        {"en-US", false, false, "default"},  {"de-DE", true, true, "default"},   {"it-IT", true, true, "default"},
        {"en-US", true, true, "default"},    {"fr-FR", true, true, "french"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.language) + (c.force ? " forced" : "");
        StartInEnglish();
        EXPECT_EQ(UserData::ChangeLanguageTo(c.language, c.force), c.applied) << name;
        // A refused change must leave both the saved and the current language at the starting
        // English.
        const std::string expected = c.applied ? c.language : "en-US";
        EXPECT_EQ(User().Progress->language, expected) << name;
        EXPECT_EQ(loc::Localization::CurrentLanguage(), expected) << name;
        EXPECT_EQ(User().Progress->IsUserDataDirty(), c.applied) << name;
        EXPECT_EQ(localized_, c.applied ? 1 : 0) << name;
        EXPECT_EQ(CrosswordHints(), c.hints) << name;
    }
}

TEST_F(UserDataLanguageTest, AServerWithoutALanguageListRefusesNoNewLanguage) {
    // First the list is there but empty, so the unlisted Italian is accepted without force.
    Manager().TitleData().ServerTitleData->languages.clear();
    StartInEnglish();
    EXPECT_TRUE(UserData::ChangeLanguageTo("it-IT", false));
    // Now the whole server record is gone, not just its list. The player is on it-IT at this
    // point, so de-DE counts as new the first time and is refused the second time even without a
    // list.
    Manager().TitleData().ServerTitleData.reset();
    EXPECT_TRUE(UserData::ChangeLanguageTo("de-DE", false));
    EXPECT_FALSE(UserData::ChangeLanguageTo("de-DE", false)) << "already the player's language";
    EXPECT_EQ(loc::Localization::CurrentLanguage(), "de-DE");
}

// The change is announced as one the backend hears of once its data has loaded (a change during sign-in goes
// with a later call).
TEST_F(UserDataLanguageTest, TheChangedProgressIsAnnouncedForTheBackendOnceLoaded) {
    StartInEnglish();
    ASSERT_TRUE(UserData::ChangeLanguageTo("fr-FR", false));
    ASSERT_EQ(Announced().Of("ProgressChanged").size(), 1u);
    // The announced value tells listeners when the backend is to hear of the change.
    EXPECT_EQ(Announced().Of("ProgressChanged")[0].values, std::vector<std::string>{"after loading"});
    EXPECT_TRUE(User().Progress->IsUserDataDirty()) << "dirty until the backend has accepted a call";
    // Gathering the progress section already writes the new language, although no backend call has
    // been made.
    EXPECT_EQ(serial::Json::parse(ModelWorld::GatheredText(TitleData::Progress)).value("language", ""), "fr-FR");
}

TEST_F(UserDataLanguageTest, TheTimeUnitWordsAreReadAgainInTheNewLanguage) {
    StartInEnglish();
    // Formatting a time fills the cached unit words. Without this call the last check would pass
    // even if the language change cleared nothing.
    Timing::ToPrettyTimerString(90'000);
    ASSERT_TRUE(Timing::TimerTranslations());
    ASSERT_TRUE(UserData::ChangeLanguageTo("fr-FR", false));
    EXPECT_FALSE(Timing::TimerTranslations());
}

struct SignInCase {
    const char* name;
    std::optional<std::string> progress;  // the saved entry; nothing when there is none
    const char* device;
    // Empty when the progress was refused; the localization then stays at the device's language.
    const char* language;  // the player's language after sign-in
    // True when sign-in chose a language itself or switched the device to the saved one; false
    // when saved and device language agree or the progress was refused.
    bool progressDirty;
    const char* hints;
};

// The language step of sign-in, between the progress and the regions.
TEST_F(UserDataLanguageTest, SignInAppliesTheSavedLanguageOrChoosesOne) {
    // Without a saved language the level counter decides: 0 marks a new player, who gets the
    // device's French, while 3 marks a returning one, who gets English. A refused progress appears
    // in two forms, text that is not JSON and a level counter of the wrong type, and both leave
    // the language and the dirty flag alone.
    const SignInCase cases[] = {
        {"saved language wins over the device", R"({"language":"fr-FR","levelCounter":9})", "en-US", "fr-FR", true,
         "french"},
        {"saved language equal to the device", R"({"language":"fr-FR","levelCounter":9})", "fr-FR", "fr-FR", false,
         "french"},
        {"a switched-off saved language is kept", R"({"language":"de-DE","levelCounter":9})", "fr-FR", "de-DE", true,
         "default"},
        {"new player takes the device's", R"({"levelCounter":0})", "fr-FR", "fr-FR", true, "french"},
        {"returning player without one plays English", R"({"levelCounter":3})", "fr-FR", "en-US", true, "default"},
        {"no progress yet takes the device's", std::nullopt, "fr-FR", "fr-FR", true, "french"},
        {"a refused progress changes no language", "{oops", "fr-FR", "", false, "french"},
        {"a refused progress on an English device", R"({"levelCounter":"many"})", "en-US", "", false, "default"},
    };
    for (const auto& c : cases) {
        // Player and title data are rebuilt for each row, so no language, dirty flag or cached
        // record carries over to the next one.
        UserData::RemoveInstance();
        Manager().RenewTitleData();
        Manager().TitleData().InitializeTitleData(nullptr, kTwoLanguages, nullptr);
        // The device's language and its records have to be in place before sign-in, because the
        // language step compares against them and a refused progress keeps them.
        loc::Localization::SetCurrentLanguage(c.device);
        TitleDataManager::Instance()->CacheForCurrentLanguage();
        PlayerDataResult data;
        // A row without progress leaves the key out altogether, which is a different case from an
        // entry that cannot be read.
        if (c.progress) {
            data.readOnlyEntries["progress"] = *c.progress;
        }
        User().InitializeWith(&data, *TitleDataManager::Instance(), kStart);
        EXPECT_TRUE(User().IsInitialized) << c.name;
        EXPECT_EQ(User().Progress->language, c.language) << c.name;
        // With an empty expected language the device's own is the one that must still be current.
        EXPECT_EQ(loc::Localization::CurrentLanguage(), *c.language ? c.language : c.device) << c.name;
        EXPECT_EQ(User().Progress->IsUserDataDirty(), c.progressDirty) << c.name;
        EXPECT_EQ(CrosswordHints(), c.hints) << c.name;
    }
}

// The regions load with the tasks' mission types of the player's language, so the language comes first.
TEST_F(UserDataLanguageTest, TheLanguageIsAppliedBeforeTheRegionsLoad) {
    auto regions = std::make_shared<RegionsConfig>();
    regions->regions = {journey_test::Region("north", {}, {}, {journey_test::Task("north_1")})};
    Manager().TitleData().SetRegionsConfig(regions);
    // Starts at true, and the hints start empty, so the test also fails if the localize event
    // never fires during the load.
    bool regionsLoadedFirst = true;
    std::string hintsAtTheChange;
    loc::Localization::OnLocalizeEvent().Subscribe([&] {
        // Either sign is enough to show that the regions came first: a current region, or an
        // active region name read from the save.
        regionsLoadedFirst = User().CurrentRegion != nullptr || !User().Regions->activeRegion.empty();
        hintsAtTheChange = CrosswordHints();
    });
    PlayerDataResult data;
    data.readOnlyEntries = {{"progress", R"({"language":"fr-FR","levelCounter":9})"},
                            {"regionsData", R"({"activeRegion":"north"})"}};
    User().InitializeWith(&data, Manager().TitleData(), kStart);
    EXPECT_FALSE(regionsLoadedFirst);
    EXPECT_EQ(hintsAtTheChange, "french");
    // The region does load in the end, so the checks above are about the order and not about
    // regions that were never read.
    ASSERT_TRUE(User().CurrentRegion);
    EXPECT_EQ(User().Regions->activeRegion, "north");
}

}  // namespace
