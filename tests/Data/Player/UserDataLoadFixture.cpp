/*
 * Supplies one returning player and the steps to sign that player in, for tests of the whole load.
 * SavedPlayer turns the saved texts into a PlayerDataResult and adds inventory, balances and
 * friends; Load logs in as "ME" and hands the result to InitializeWith. The section table returned
 * by SavedSections drives both EntryKeys and WrittenSections, so these follow the table when it
 * changes. SetUp records the error lines logged from then on, and Refused searches them for the
 * report about one entry.
 */
#include "Data/Player/UserDataLoadFixture.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/SavedSections.h"
#include "Meta/EventsConfig.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"
#include "Data/Config/TitleDataManager.h"
#include "Meta/MiniPlayerStats.h"

// A section added to the table needs an entry here too, since the round-trip test compares these
// keys with EntryKeys. Some entries lean on other set-up: the event "spring" is configured in
// SetUp, and the subscription under "subData" has its ticket in the inventory that SavedPlayer
// builds.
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

std::vector<std::string> EntryKeys() {
    std::vector<std::string> keys = {"segments"};
    for (const SavedSection& section : SavedSections()) {
        keys.emplace_back(section.key);
    }
    return keys;
}

// Goes through each section's own writer, so the texts show the player's present state and not the
// saved input.
std::map<std::string, std::string> WrittenSections(UserData& user) {
    std::map<std::string, std::string> written;
    for (const SavedSection& section : SavedSections()) {
        written[std::string(section.key)] = section.write(user, false);
    }
    return written;
}

// Builds new objects on each call, so two loads never share a ticket or a friend.
PlayerDataResult UserDataLoadTest::SavedPlayer() {
    PlayerDataResult data;
    data.readOnlyEntries = kSavedPlayer;
    auto ticket = std::make_shared<sdk::playfab::ItemInstance>();
    ticket->ItemId = "lt.subscription.goldenticket.monthly";
    ticket->ItemClass = "Subscription";
    data.inventory = std::vector<ItemInstancePtr>{ticket};
    data.virtualCurrency = std::map<std::string, std::int32_t>{{"CO", 1200}, {"DI", 35}};
    // The friends data includes the player, under the same id that Load signs in with. A test can
    // then see that the load leaves this entry out and keeps only "Pal".
    auto self = std::make_shared<MiniPlayerStats>();
    self->playFabId = "ME";
    auto pal = std::make_shared<MiniPlayerStats>();
    pal->playFabId = "PAL";
    pal->name = "Pal";
    data.friends = std::vector<std::shared_ptr<MiniPlayerStats>>{self, pal};
    data.friendGames = std::vector<serial::Json>{serial::Json{{"id", "g1"}}};
    return data;
}

void UserDataLoadTest::SetUp() {
    EconomyTest::SetUp();
    ConfigureEvent("spring");
    // The device speaks the player's saved language, so signing in has no language to change.
    loc::Localization::SetCurrentLanguage("fr-FR");
    // Restart runs SetUp again on the same fixture object, so errors from before the restart have
    // to be dropped here.
    errors_.clear();
    engine::Debug::MessageReceived().Subscribe([this](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Error) {
            errors_.push_back(line);
        }
    });
}

void UserDataLoadTest::Restart() {
    // The reset has to come before SetUp: it removes the old log listener, and without that each
    // error would be recorded twice after a restart.
    engine::StaticState::ResetAll();
    SetUp();
}

bool UserDataLoadTest::Refused(const std::string& key) const {
    // Matches the wording of the logged report, so a change to that message has to be made here as
    // well. The quotes are part of the search: for "stats" it looks for the complete quoted key,
    // not for a longer key that contains it.
    const std::string report = "Player data \"" + key + "\" could not be read";
    return std::ranges::any_of(errors_,
                               [&](const std::string& line) { return line.find(report) != std::string::npos; });
}

// Builds a config that holds this one event, starting at kStart, which is also the time Load
// passes to InitializeWith.
void UserDataLoadTest::ConfigureEvent(const std::string& id) {
    auto config = std::make_shared<EventsConfig>();
    auto event = std::make_shared<EventConfig>();
    event->id = id;
    event->StartDates = {kStart};
    config->events.push_back(event);
    Manager().TitleData().SetEventsConfig(config);
}

void UserDataLoadTest::Load() {
    // The login comes first because it sets the player id, which tells the player's own entry in
    // the friends data from a real friend.
    User().OnLogin({}, nullptr, "ME", false);
    const PlayerDataResult data = SavedPlayer();
    User().InitializeWith(&data, Manager().TitleData(), kStart);
}
