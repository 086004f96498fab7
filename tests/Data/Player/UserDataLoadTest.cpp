#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/ModelWorld.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "Data/TitleData.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsConfig.h"
#include "Meta/FriendsData.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Localization/Localization.h"
#include "Shop/VaultUserData.h"

namespace {

// A returning player's saved data with every section, each entry in the form the game writes it.
const std::map<std::string, std::string> kSavedPlayer = {
    {"segments", R"({"segments":["whale","payer"]})"},
    {"seenFeatures", R"(["default_combos","default_shop"])"},
    {"piggyBank", R"({"featureUnlockTimestamp":1709000000000,"resourcesCollected":[{"CO":40}]})"},
    {"shop", R"({"history":{"starter_pack":{"bought":2,"lastShown":1709500000000}},"v":3})"},
    {"news", R"({"spring_sale":28491000})"},
    {"collectionsData", R"({"activeCollections":[{"id":"birds","p":1,"s":2},{"id":"ships"}]})"},
    {"stateFlags", R"({"generic+intro":1,"newtask+t7":1,"savedAt":1709622000000,"tutorial+map":3})"},
    {"stats", R"({"campaignEventsSend":["camp_a"],"flags":["shop_xp"],"numAdsWatched":12,"numPurchasesMade":1})"},
    {"progress",
     R"({"avatarOverlay":"gold","language":"fr-FR","levelCounter":57,"levelsPlayedByGameType":{"crossword":{"l":[{"h":["c_3_1"],"l":1,"w":3},{"w":4},{"w":5},{"w":6},{"w":7}],"s":3}},"numFastTravel":2,"subData":{"lt.subscription.goldenticket.monthly":{"subC":1709000000000,"subT":1708000000000}},"taskCounter":9,"totalDistance":4200,"vizurLevel":6,"vizurVIPLevel":2})"},
    {"letterPowers", R"({"letters":{"a":{"powers":[2,0,1],"seen":[1]},"z":{"powers":[1]}}})"},
    {"regionsData", R"({"activeRegion":"north"})"},
    {"softCurrency", R"([{"Balance":7,"ID":"xp_ration"}])"},
    {"vault", R"({"coins":350,"tier":2})"},
    {"characters",
     R"({"locomotive_vizur":{"trainUnit":{"name":"vizur","parts":[{"active":"locomotive_vizur_wheels_gothica_gold","name":"wheels"},{"active":"---","name":"cabin"}],"type":"locomotive"}}})"},
    {"events", R"([{"id":"spring","t":[{"r":[{"c":[{"p":3},{}],"cl":true,"run":1}]}],"tk":4}])"},
    {"friends", R"({"invitesSent":4,"lastRefresh":1709600000000})"},
};

// Every entry the load reads: the one that is no section, then each section in the order sign-in reads them.
std::vector<std::string> EntryKeys() {
    std::vector<std::string> keys = {"segments"};
    for (const SavedSection& section : SavedSections()) {
        keys.emplace_back(section.key);
    }
    return keys;
}

// Each section's saved form as the player has it now, by key. Written without clearing a dirty flag.
std::map<std::string, std::string> WrittenSections(UserData& user) {
    std::map<std::string, std::string> written;
    for (const SavedSection& section : SavedSections()) {
        written[std::string(section.key)] = section.write(user, false);
    }
    return written;
}

class UserDataLoadTest : public EconomyTest {
protected:
    PlayerDataResult SavedPlayer() {
        PlayerDataResult data;
        data.readOnlyEntries = kSavedPlayer;
        auto ticket = std::make_shared<sdk::playfab::ItemInstance>();
        ticket->ItemId = "lt.subscription.goldenticket.monthly";
        ticket->ItemClass = "Subscription";
        data.inventory = std::vector<ItemInstancePtr>{ticket};
        data.virtualCurrency = std::map<std::string, std::int32_t>{{"CO", 1200}, {"DI", 35}};
        auto self = std::make_shared<MiniPlayerStats>();
        self->playFabId = "ME";
        auto pal = std::make_shared<MiniPlayerStats>();
        pal->playFabId = "PAL";
        pal->name = "Pal";
        data.friends = std::vector<std::shared_ptr<MiniPlayerStats>>{self, pal};
        data.friendGames = std::vector<serial::Json>{serial::Json{{"id", "g1"}}};
        return data;
    }

    void SetUp() override {
        EconomyTest::SetUp();
        ConfigureEvent("spring");
        OnAFrenchDevice();
        errors_.clear();
        engine::Debug::MessageReceived().Subscribe([this](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Error) {
                errors_.push_back(line);
            }
        });
    }

    // Every piece of static state afresh (the log's listeners with it), then set up as at the start.
    void Restart() {
        engine::StaticState::ResetAll();
        SetUp();
    }

    // Whether sign-in reported the entry as one it could not read, since the test or its last restart began.
    bool Refused(const std::string& key) const {
        const std::string report = "Player data \"" + key + "\" could not be read";
        return std::ranges::any_of(errors_,
                                   [&](const std::string& line) { return line.find(report) != std::string::npos; });
    }

    // The device speaks the player's saved language, so signing in has no language to change.
    static void OnAFrenchDevice() { loc::Localization::SetCurrentLanguage("fr-FR"); }

    // The saved events are kept only for events the title data still configures.
    void ConfigureEvent(const std::string& id) {
        auto config = std::make_shared<EventsConfig>();
        auto event = std::make_shared<EventConfig>();
        event->id = id;
        event->StartDates = {kStart};
        config->events.push_back(event);
        Manager().TitleData().SetEventsConfig(config);
    }

    void Load() {
        User().OnLogin({}, nullptr, "ME", false);
        const PlayerDataResult data = SavedPlayer();
        User().InitializeWith(&data, Manager().TitleData(), kStart);
    }

    std::vector<std::string> errors_;
};

TEST_F(UserDataLoadTest, ASavedPlayerLoadsEverySectionAndNothingTurnsDirty) {
    int vaultSet = 0;
    VaultUserData::OnUserDataSet().Subscribe([&] { ++vaultSet; });
    Load();
    UserData& user = User();
    EXPECT_TRUE(user.IsInitialized);
    EXPECT_EQ(ModelWorld::DirtySections(), 0);
    EXPECT_EQ(vaultSet, 1);
    EXPECT_NE(user.Inventory->GetItem("lt.subscription.goldenticket.monthly"), nullptr);
    EXPECT_EQ(Announced().Of("InventoryLoaded").size(), 1u) << "for the store's subscriptions";
    EXPECT_EQ(user.Currency->GetTotalCurrencyDirect("CO"), 1200);
    EXPECT_EQ(PlayFabSegments::UserSegments(), (std::vector<std::string>{"payer", "whale"}));
    EXPECT_EQ(user.Progress->levelCounter(), 57);
    EXPECT_EQ(user.Progress->vizurLevel, 6);
    EXPECT_EQ(user.Stats->numAdsWatched, 12);
    EXPECT_EQ(user.StateFlags->GetCategorySum("tutorial"), 3);
    EXPECT_EQ(user.PiggyBank->GetJson(false), kSavedPlayer.at("piggyBank"));
    EXPECT_EQ(user.ReadTitleNews->m_ReadNews.at("spring_sale"), 28491000LL * 60'000);
    ASSERT_EQ(user.Collections->activeCollections.size(), 2u);
    EXPECT_EQ(user.Collections->activeCollections[0]->activeStickerIdx, 2);
    EXPECT_EQ(user.Regions->activeRegion, "north");
    EXPECT_EQ(user.SoftCurrency->GetAmount("xp_ration"), 7);
    ASSERT_EQ(user.Friends->List.size(), 1u);
    EXPECT_EQ(user.Friends->List[0]->name, "Pal");
    EXPECT_TRUE(user.Friends->FriendsAreLoaded);
    EXPECT_TRUE(user.Friends->FriendGamesAreLoaded);
    EXPECT_EQ(user.Friends->Games.size(), 1u);
}

// Gathering every section after the load gives back what was saved: nothing the game does not read
// is dropped on the way back to the backend.
TEST_F(UserDataLoadTest, EverySectionGoesBackAsItWasSaved) {
    std::vector<std::string> fixtureKeys;
    for (const auto& [key, _] : kSavedPlayer) {
        fixtureKeys.push_back(key);
    }
    std::vector<std::string> entryKeys = EntryKeys();
    std::sort(entryKeys.begin(), entryKeys.end());
    ASSERT_EQ(fixtureKeys, entryKeys) << "the saved player holds every section of the table";
    Load();
    for (const SavedSection& section : SavedSections()) {
        const std::string key(section.key);
        EXPECT_EQ(serial::Json::parse(ModelWorld::GatheredText(section.bit)), serial::Json::parse(kSavedPlayer.at(key)))
            << key;
    }
}

// Each saved entry broken in turn, in several ways: the others still load, nothing that did not change turns
// dirty. A text the section's reader refuses is reported, and the section keeps the state it had before its
// entry was read: a new player's.
TEST_F(UserDataLoadTest, ABrokenSectionKeepsItsStateAndTheRestLoads) {
    const char* const brokenTexts[] = {"{oops", "[1,2]", "\"text\"", "12", R"({"numAdsWatched":"x","p":[]})"};
    // No reader takes a text that is not JSON.
    const char* const malformed = brokenTexts[0];
    // As a progress the last text holds no key the game knows: it reads as a new player's, who is given the
    // device's language, a change that has to be saved.
    const char* const newPlayersProgress = brokenTexts[4];
    int vaultSet = 0;
    std::map<std::string, std::string> newPlayers;
    const auto signIn = [&](const PlayerDataResult& data) {
        Restart();
        vaultSet = 0;
        VaultUserData::OnUserDataSet().Subscribe([&] { ++vaultSet; });
        User().OnLogin({}, nullptr, "ME", false);
        newPlayers = WrittenSections(User());
        User().InitializeWith(&data, Manager().TitleData(), kStart);
    };
    signIn(SavedPlayer());
    const std::map<std::string, std::string> intact = WrittenSections(User());
    for (const std::string& broken : EntryKeys()) {
        for (const char* text : brokenTexts) {
            PlayerDataResult data = SavedPlayer();
            data.readOnlyEntries[broken] = text;
            signIn(data);
            EXPECT_TRUE(User().IsInitialized) << broken << " " << text;
            const bool languageGiven = broken == "progress" && text == newPlayersProgress;
            EXPECT_EQ(ModelWorld::DirtySections(), languageGiven ? static_cast<int>(TitleData::Progress) : 0)
                << broken << " " << text;
            EXPECT_EQ(User().Progress->language, languageGiven || broken != "progress" ? "fr-FR" : "")
                << broken << " " << text;
            if (broken != "progress") {
                EXPECT_EQ(User().Progress->levelCounter(), 57) << broken << " " << text;
            }
            if (broken != "friends") {
                EXPECT_EQ(User().Friends->GetJson(false), kSavedPlayer.at("friends")) << broken << " " << text;
            }
            if (broken != "vault") {
                EXPECT_EQ(User().Vault->GetJson(false), kSavedPlayer.at("vault")) << broken << " " << text;
            }
            const bool refused = Refused(broken);
            if (text == malformed) {
                EXPECT_TRUE(refused) << broken;
            }
            EXPECT_EQ(vaultSet, broken == "vault" && refused ? 0 : 1) << broken << " " << text;
            const std::map<std::string, std::string> written = WrittenSections(User());
            for (const auto& [key, form] : written) {
                if (key != broken) {
                    EXPECT_EQ(form, intact.at(key)) << key << " with " << broken << " " << text;
                } else if (refused) {
                    EXPECT_EQ(form, newPlayers.at(key)) << broken << " " << text;
                }
            }
        }
    }
}

// A player whose sections hold their saved state signs in again with one entry the reader refuses: that
// section is left exactly as it was, and reported; the entries that are missing change nothing either.
TEST_F(UserDataLoadTest, ARefusedEntryLeavesItsSectionAsItWas) {
    for (const SavedSection& section : SavedSections()) {
        const std::string key(section.key);
        const std::string& saved = kSavedPlayer.at(key);
        for (const std::string& text : {std::string("{oops"), saved.substr(0, saved.size() / 2)}) {
            Restart();
            User().OnLogin({}, nullptr, "ME", false);
            for (const SavedSection& each : SavedSections()) {
                each.read(User(), kSavedPlayer.at(std::string(each.key)));
            }
            const std::map<std::string, std::string> before = WrittenSections(User());
            EXPECT_EQ(serial::Json::parse(before.at(key)), serial::Json::parse(saved)) << key;
            PlayerDataResult data;
            data.readOnlyEntries[key] = text;
            User().InitializeWith(&data, Manager().TitleData(), kStart);
            EXPECT_EQ(WrittenSections(User()), before) << key << " " << text;
            EXPECT_EQ(ModelWorld::DirtySections(), 0) << key << " " << text;
            EXPECT_TRUE(Refused(key)) << key << " " << text;
            EXPECT_EQ(errors_.size(), 1u) << key << " " << text;
        }
    }
}

}  // namespace
