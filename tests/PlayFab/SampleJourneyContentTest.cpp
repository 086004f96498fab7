/*
 * Loads the built-in title data and catalogue through PlayFabProvider into PlayFabManager, then
 * checks that the pieces agree with each other: routes between landmarks, tasks and their
 * conditions, named resources against the catalogue, crossword levels, letter powers and chests.
 * SetUp has to set the current versions before loading, and it keeps the raw texts in titleData_,
 * both for the search through all resources and as the expected result of a later load. The last
 * tests turn to the provider's choice between the copy on the device and a request to the backend,
 * by changing versions, cached texts and a stored preference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SoftCurrency.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/TreasuresConfig.h"
#include "Data/Journey/VizurXPLevels.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/SeededRandom.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "Utilities/Enums.h"

namespace {

// The game's built-in content, loaded the way sign-in loads it when the backend names the built-in
// versions as current: every key and the catalogue come from the device, nothing is requested.
class SampleJourneyContentTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the host exists before the
    // provider and outlives it. The manager_ pointer refers to the instance SetUp creates and owns
    // nothing.
    engine::TestHost host_;
    PlayFabManager* manager_ = nullptr;
    PlayFabProvider provider_;
    TitleDataManager::TitleDataMap titleData_;

    void SetUp() override {
        manager_ = &PlayFabManager::CreateInstance();
        provider_.SetCurrentVersions(
            serial::FromText<std::shared_ptr<TitleDataVersionMap>>(GameVersionHandler::ReadLocalDataFromBuild("versions")));
        auto local = provider_.LoadTitleDataFromVersionsMap();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs on half-loaded content.
        ASSERT_TRUE(local.backendKeysToRequest.empty());
        titleData_ = std::move(local.titleData);
        manager_->TitleData().InitializeTitleData(nullptr, titleData_, &provider_.CurrentVersions()->keys);
        const auto catalogue = PlayFabProvider::GetCatalogCall(
            serial::FromText<std::string>(GameVersionHandler::ReadLocalDataFromBuild("catalogVersion")));
        ASSERT_TRUE(catalogue.has_value());
        manager_->FillCatalog(*catalogue);
    }

    const TitleDataManager& TitleData() const { return manager_->TitleData(); }

    const RegionConfig& Region() const {
        const auto& regions = TitleData().RegionsConfig();
        // The ASSERT macros need a function returning void, so a missing config is reported with
        // EXPECT here.
        EXPECT_NE(regions, nullptr);
        return *regions->regions.at(0);
    }

    // Every resource the sample names anywhere: rewards of tasks and XP levels, the default player's items,
    // the chest contents' single drops.
    std::vector<ResourcePtr> AllNamedResources() const {
        std::vector<ResourcePtr> found;
        for (const auto& [key, text] : titleData_) {
            Collect(serial::ParseText(text), found);
        }
        return found;
    }

private:
    // Walks a document depth first and adds to found. Under one of the list keys the value is read
    // as a whole resource list, under "resource" as a single one, and anything else is descended
    // into; a matched value is not searched again, so its resources are not counted twice. For
    // example {"tasks":[{"rewards":[A,B]}],"drop":{"resource":C}} yields A, B and C. A new key
    // that holds resources must be added to kResourceLists, or its items go unchecked.
    static void Collect(const serial::Doc& node, std::vector<ResourcePtr>& found) {
        static const std::set<std::string> kResourceLists = {"rewards", "dummyRewards", "backupRewards", "features",
                                                             "trainUnits"};
        if (node.is_array()) {
            for (const auto& element : node) {
                Collect(element, found);
            }
            return;
        }
        // Strings, numbers and null hold no nested resources, so the recursion ends at them.
        if (!node.is_object()) {
            return;
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (kResourceLists.contains(it.key())) {
                const auto list = serial::FromJson<ResourceList>(it.value());
                found.insert(found.end(), list.begin(), list.end());
            } else if (it.key() == "resource") {
                found.push_back(serial::FromJson<ResourcePtr>(it.value()));
            } else {
                Collect(it.value(), found);
            }
        }
    }
};

TEST_F(SampleJourneyContentTest, LoadsWithoutAnyReport) {
    for (const char* key :
         {"regionsConfig", "gameplayTypes", "crossword", "vizurXP", "defaultPlayer", "treasures", "letterPowers"}) {
        EXPECT_TRUE(titleData_.contains(key)) << key;
    }
    ASSERT_NE(TitleData().RegionsConfig(), nullptr);
    EXPECT_EQ(TitleData().RegionsConfig()->regions.size(), 1U);
    EXPECT_FALSE(TitleData().VizurXPConfig()->levels.empty());
    EXPECT_NE(TitleData().Treasures(), nullptr);
    EXPECT_NE(TitleData().GetMissionType(MissionType::Crossword), nullptr);
    // Loading may succeed and still log a complaint, so the logs are checked as well as the loaded
    // configs.
    EXPECT_TRUE(host_.LogTexts(engine::LogType::Error).empty());
    EXPECT_TRUE(host_.LogTexts(engine::LogType::Warning).empty());
    EXPECT_TRUE(sdk::analytics::LoggedEvents().empty()) << "a failed check sends \"assert\"";
}

TEST_F(SampleJourneyContentTest, OneRegionOfSixStationsAndAJunctionWithEveryStationOnTheTrack) {
    const RegionConfig& region = Region();
    ASSERT_EQ(region.landmarks.size(), 7U);
    std::vector<std::string> ids;
    for (const auto& landmark : region.landmarks) {
        ids.push_back(landmark->id);
    }
    // Six of the seven landmarks are normal stations, which leaves one junction.
    EXPECT_EQ(std::count_if(region.landmarks.begin(), region.landmarks.end(), [](const auto& l) { return l->IsNormal(); }),
              6);
    for (const auto& connection : region.connections) {
        EXPECT_NE(region.GetLandmark(connection->start), nullptr) << connection->start;
        EXPECT_NE(region.GetLandmark(connection->end), nullptr) << connection->end;
    }
    for (const auto& landmark : region.landmarks) {
        int32_t distance = 0;
        // The search may pass through any landmark, since ids lists them all. A landmark that no
        // connection reaches fails on the distance; the route is expected to be empty for the
        // start "lm1" itself and for no other.
        const auto route = region.Dijkstra(ids, "lm1", landmark->id, distance);
        EXPECT_LT(distance, RegionConfig::Unreachable) << landmark->id;
        EXPECT_EQ(route.empty(), landmark->id == "lm1") << landmark->id;
    }
}

TEST_F(SampleJourneyContentTest, EveryTaskNamesStationsTasksAndAMissionTypeThatExist) {
    const RegionConfig& region = Region();
    std::vector<std::string> gameplayTypes;
    for (const auto& missionType : TitleData().MissionTypes()) {
        gameplayTypes.push_back(missionType->id);
    }
    std::map<std::string, int> kinds;
    for (const auto& task : region.tasks) {
        ++kinds[task->type];
        EXPECT_NE(std::find(gameplayTypes.begin(), gameplayTypes.end(), task->missionType), gameplayTypes.end())
            << task->id;
        std::vector<std::string> named = task->landmarks;
        // Both lists are optional, so each is tested before its landmarks join those the task
        // names directly.
        for (const auto* list : {&task->Rare().breaksLandmarks, &task->Rare().fixesLandmarks}) {
            if (*list) {
                named.insert(named.end(), (*list)->begin(), (*list)->end());
            }
        }
        for (const auto& landmark : named) {
            EXPECT_NE(region.GetLandmark(landmark), nullptr) << task->id << " " << landmark;
        }
        // Compares two truths, so it fails both for a treasure task that names landmarks and for
        // another task that names none.
        EXPECT_EQ(task->landmarks.empty(), task->IsTreasureType()) << task->id << ": chests are placed by the game";
        // A copy, so that joining the two kinds of condition for one loop leaves the loaded config
        // unchanged.
        auto conditions = task->unlockConditions;
        conditions.insert(conditions.end(), task->activateConditions.begin(), task->activateConditions.end());
        for (const auto& condition : conditions) {
            ASSERT_NE(condition, nullptr) << task->id;
            // Conditions that do not refer to a task give no id here and are passed over.
            if (const auto other = condition->TaskID()) {
                EXPECT_NE(region.GetTask(*other), nullptr) << task->id << " needs " << *other;
            }
        }
    }
    EXPECT_EQ(kinds["treasure"], 12);
    // With 12 treasure tasks and 12 others, the region has 24 tasks in all.
    EXPECT_EQ(region.tasks.size() - kinds["treasure"], 12U);
    ASSERT_NE(region.GetTask("lm1_1"), nullptr) << "every player starts with the first task";
    EXPECT_TRUE(region.GetTask("lm1_1")->unlockConditions.empty());
}

TEST_F(SampleJourneyContentTest, EveryTaskSortsAfterTheTasksItWaitsFor) {
    const RegionConfig& region = Region();
    // SortTasks reorders the vector it is given, so it gets a copy and the config keeps its own
    // order.
    std::vector<RegionConfig::TaskPtr> tasks = region.tasks;
    RegionsConfig::SortTasks(tasks, 0);
    // Holds the ids of the tasks already passed. A task's own id goes in after its conditions are
    // checked, so a task waiting for itself fails too, and the first task in the order cannot wait
    // for any. Conditions for activation are not part of this check.
    std::set<std::string> before;
    for (const auto& task : tasks) {
        for (const auto& condition : task->unlockConditions) {
            if (const auto other = condition->TaskID()) {
                EXPECT_TRUE(before.contains(*other)) << task->id << " sorts before " << *other;
            }
        }
        before.insert(task->id);
    }
    EXPECT_EQ(tasks.front()->id, "lm1_1");
}

TEST_F(SampleJourneyContentTest, EveryNamedItemIsInTheCatalogue) {
    const auto resources = AllNamedResources();
    ASSERT_FALSE(resources.empty());
    int items = 0;
    for (const auto& resource : resources) {
        ASSERT_NE(resource, nullptr);
        EXPECT_GT(resource->Amount, 0) << resource->ID();
        if (resource->Type() == ResType::CatalogItem) {
            // Counted so that the test cannot pass merely because no catalogue item was found to
            // look up.
            ++items;
            EXPECT_NE(manager_->CatalogItems().GetCatalogItem(resource->ID()), nullptr) << resource->ID();
        } else {
            EXPECT_TRUE(resource->Type() == ResType::Currency || resource->Type() == ResType::Soft) << resource->ID();
        }
    }
    EXPECT_GT(items, 0);
    // Stations need a catalogue entry of their own under the id GetCatalogID derives from the
    // landmark id. The junction is not a normal landmark and is left out.
    for (const auto& landmark : Region().landmarks) {
        if (landmark->IsNormal()) {
            EXPECT_NE(manager_->CatalogItems().GetCatalogItem(LandmarkConfig::GetCatalogID(landmark->id)), nullptr)
                << landmark->id;
        }
    }
}

TEST_F(SampleJourneyContentTest, TheDefaultPlayerStartsAtTheFirstStationWithTheXPBalances) {
    const auto& player = TitleData().DefaultPlayer();
    ASSERT_NE(player, nullptr);
    std::vector<std::string> currencies;
    for (const auto& currency : player->softCurrencies) {
        currencies.push_back(currency->ID);
    }
    // Compares the whole list, so an extra currency or another order fails as well as a missing
    // one.
    EXPECT_EQ(currencies, (std::vector<std::string>{"xp", "xp_ration", "vip_xp"}));
    // Must stay fatal, because front() on an empty list is undefined behaviour.
    ASSERT_FALSE(player->features.empty());
    EXPECT_EQ(player->features.front()->ID(), LandmarkConfig::GetCatalogID("lm1"));
}

TEST_F(SampleJourneyContentTest, TheCrosswordLevelsRingRealLetterSetsOfTheirListsLength) {
    const auto crossword = TitleData().GetMissionType(MissionType::Crossword);
    ASSERT_NE(crossword, nullptr);
    ASSERT_EQ(crossword->levelsByWordSize.size(), 5U);
    EXPECT_EQ(crossword->wordSizeConfig.size(), 5U);
    // Both sets span all sizes, so an id or a set of letters may not be repeated in the list of
    // another size either.
    std::set<std::string> ids;
    std::set<std::string> letterSets;
    // Both bounds are included, and each length in between needs its own list of at least eight
    // levels.
    for (int32_t size = MissionTypeConfig::MIN_LETTERSET_LENGTH; size <= MissionTypeConfig::MAX_LETTERSET_LENGTH; ++size) {
        const auto* levels = crossword->GetLevelsForSize(size);
        ASSERT_NE(levels, nullptr) << size;
        EXPECT_GE(levels->size(), 8U) << size;
        for (const auto& level : *levels) {
            EXPECT_EQ(static_cast<int32_t>(level->letterSet.size()), size) << level->id;
            EXPECT_TRUE(std::all_of(level->letterSet.begin(), level->letterSet.end(),
                                    [](char c) { return c >= 'a' && c <= 'z'; }))
                << level->id;
            // insert gives second as false when the value is already held, so one call both
            // records the id and detects a duplicate.
            EXPECT_TRUE(ids.insert(level->id).second) << level->id;
            std::string sorted = level->letterSet;
            // Sorting turns every arrangement of the same letters into one key: "tea" and "eat"
            // both become "aet", so the second of them would be refused by the insert below.
            std::sort(sorted.begin(), sorted.end());
            EXPECT_TRUE(letterSets.insert(sorted).second) << level->id << ": two levels ring the same letters";
        }
    }
    for (const auto& task : Region().tasks) {
        if (task->Rare().levelsMask) {
            // A task's mask leads to a level by name: a mask "abc" would need "tasks_abc_1".
            // Finding number 1 shows that the mask has a level to start with, not how many follow.
            EXPECT_NE(crossword->FindTaskLevel("tasks_" + *task->Rare().levelsMask + "_1"), nullptr) << task->id;
        }
    }
}

// Every power is tuned, every letter of the alphabet has its requirements, and a new letter starts with
// levels to play with.
TEST_F(SampleJourneyContentTest, EveryLetterPowerAndEveryLetterIsTuned) {
    const auto& config = TitleData().LetterPowers();
    ASSERT_NE(config, nullptr);
    // Runs over the enum's values instead of a written list, so a power added to LetterPower
    // without tuning fails here.
    for (const LetterPower power : Enums::Values<LetterPower>()) {
        const auto tuned = config->FindPower(power);
        ASSERT_NE(tuned, nullptr) << Enums::Name(power);
        EXPECT_GT(tuned->MaxPower(), 0) << Enums::Name(power);
        // The boost is read at the highest power level the config itself allows, which the line
        // above has shown to be above zero.
        EXPECT_GT(tuned->GetBoostAtPowerLevel(tuned->MaxPower()), 0.0f) << Enums::Name(power);
    }
    EXPECT_GT(config->walletPowerMultiplier, 0);
    EXPECT_GT(config->TotalStartPowers(), 0);
    const auto* letters = config->Letters();
    ASSERT_NE(letters, nullptr);
    std::string alphabet;
    for (const auto& letter : *letters) {
        // Letters are joined in config order, so the comparison after the loop catches a missing,
        // repeated or misplaced letter. Inside the loop the last character of the text names the
        // letter that failed.
        alphabet += static_cast<char>(letter->Letter);
        EXPECT_FALSE(letter->LetterXPRequirements.empty()) << alphabet;
    }
    EXPECT_EQ(alphabet, "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(SampleJourneyContentTest, TheDefaultChestAlwaysHoldsSomething) {
    const auto& treasures = TitleData().Treasures();
    ASSERT_NE(treasures, nullptr);
    // Fixed seeds make a failure repeatable. Each seed gets a fresh generator, so one draw does
    // not affect the next.
    for (int32_t seed : {0, 1, 42, 20261227}) {
        engine::SeededRandom rng(seed);
        EXPECT_FALSE(treasures->GetContents(TreasuresConfig::Default, rng).empty()) << seed;
    }
}

TEST_F(SampleJourneyContentTest, AKeyTheDeviceDoesNotHoldIsToBeRequested) {
    // Copies the map before changing it, because CurrentVersions() hands out a pointer to the one
    // provider_ works with.
    auto versions = std::make_shared<TitleDataVersionMap>(*provider_.CurrentVersions());
    // Two reasons to request a key: "shop" is not held on the device, and "regionsConfig" is held
    // under another tag version. The request for "shop" goes out under the versioned name
    // "shop_v3" from its entry, not under the map's key.
    versions->keys["shop"] = {"shop_v3", "s3"};
    versions->keys["regionsConfig"].tagVersion = "newer";
    PlayFabProvider provider;
    provider.SetCurrentVersions(versions);
    const auto local = provider.LoadTitleDataFromVersionsMap();
    EXPECT_EQ(local.backendKeysToRequest, (std::vector<std::string>{"regionsConfig", "shop_v3"}));
    EXPECT_FALSE(local.titleData.contains("regionsConfig"));
    // A key whose version did not change is still served from the device, so one outdated key does
    // not force the rest to be fetched.
    EXPECT_TRUE(local.titleData.contains("crossword"));
}

TEST_F(SampleJourneyContentTest, AnUnreadableCachedVersionMapGoesWithItsTextsAndTheBuiltInCopiesServe) {
    // The first text is not JSON; the second parses but still does not count as a version map.
    // Both have to lead to the same recovery.
    for (const char* broken : {"{broken", R"({"version":"x"})"}) {
        GameVersionHandler::CacheLocalData("versions", broken);
        // Written again for each broken map, since loading is expected to drop this text along
        // with the map.
        GameVersionHandler::CacheLocalData("TitleData/server", R"({"languages":[]})");
        const auto local = provider_.LoadTitleDataFromVersionsMap();
        EXPECT_TRUE(local.backendKeysToRequest.empty()) << broken;
        // The same content as SetUp loaded from the build, so nothing from the cached text has
        // slipped in.
        EXPECT_EQ(local.titleData, titleData_) << broken;
        EXPECT_EQ(GameVersionHandler::ReadLocalDataFromCachedFile("TitleData/server"), "") << broken;
    }
    EXPECT_TRUE(host_.Logged(engine::LogType::Error, "cached title-data versions are unreadable"));
}

TEST_F(SampleJourneyContentTest, ACachedVersionStoredAsANumberMatchesItsText) {
    const std::string held = GameVersionHandler::ReadLocalDataFromBuild("catalog");
    ASSERT_FALSE(held.empty());
    GameVersionHandler::CacheLocalData("catalog", held);
    // A bare 7 is a JSON number, while a version is otherwise stored as a quoted string. Both
    // forms have to read as the text "7", or a valid cached catalogue would be fetched again.
    GameVersionHandler::CacheLocalData("catalogVersion", "7");
    EXPECT_TRUE(PlayFabProvider::GetCatalogCall("7").has_value()) << "the copy on the device is used";
    EXPECT_FALSE(PlayFabProvider::GetCatalogCall("8").has_value());
    EXPECT_EQ(GameVersionHandler::ReadCatalogVersion("7"), "7");
    EXPECT_EQ(GameVersionHandler::ReadCatalogVersion("\"7\""), "7");
    // A fraction, a list, null and unclosed brackets are not versions. They give no value instead
    // of throwing.
    for (const char* unreadable : {"7.5", "[7]", "null", "", "[[[[[[[[[[[[[[[["}) {
        EXPECT_EQ(GameVersionHandler::ReadCatalogVersion(unreadable), std::nullopt) << unreadable;
    }
}

TEST_F(SampleJourneyContentTest, TheCatalogueIsFetchedWhenForcedOrOfAnotherVersion) {
    // An empty result from GetCatalogCall means that the catalogue has to be fetched.
    EXPECT_FALSE(PlayFabProvider::GetCatalogCall("catalog-older").has_value());
    const std::string current = serial::FromText<std::string>(GameVersionHandler::ReadLocalDataFromBuild("catalogVersion"));
    // The force key outranks a matching version and is removed by the call that sees it: the first
    // call below gives nothing, the second returns the device's copy again.
    engine::PlayerPrefs::SetInt(PlayFabProvider::ForceUpdateCatalogKey, 1);
    EXPECT_FALSE(PlayFabProvider::GetCatalogCall(current).has_value());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayFabProvider::ForceUpdateCatalogKey)) << "forced once";
    EXPECT_TRUE(PlayFabProvider::GetCatalogCall(current).has_value());
    // This text is valid JSON under the current version, but its ItemId is a number and so the
    // catalogue cannot be read. A matching version alone is therefore not enough, and the result
    // is a fetch with an error in the log.
    GameVersionHandler::CacheLocalData("catalog", R"([{"ItemId": 7}])");
    // The added quotes make the version a JSON string, the form in which the build's version text
    // is read above.
    GameVersionHandler::CacheLocalData("catalogVersion", "\"" + current + "\"");
    EXPECT_FALSE(PlayFabProvider::GetCatalogCall(current).has_value());
    EXPECT_TRUE(host_.Logged(engine::LogType::Error, "catalogue is unreadable"));
}

}  // namespace
