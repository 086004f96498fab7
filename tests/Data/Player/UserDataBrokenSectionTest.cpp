#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/UserDataLoadFixture.h"
#include "Data/TitleData.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/Serial.h"
#include "Shop/VaultUserData.h"

namespace {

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
