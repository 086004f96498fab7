#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/LevelState.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Hints/HintLevel.h"
#include "Gameplay/Hints/WordHints.h"
#include "Gameplay/Missions/MissionFixture.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Services/Ads/AdManager.h"

// A level in play as the hints see it: the loaded puzzle, a saved state, and a record of what the hints asked
// of the level's other pieces.
class FakeHintLevel : public HintLevel {
public:
    Mission* mission = nullptr;
    bool playing = true;
    bool storyFlow = false;
    bool pointerDown = false;
    std::string letterSet;
    LevelState state;
    std::vector<std::string> availableHintTypes{"oneHint", "multiHint", "wordHint"};
    std::vector<std::pair<int, std::string>> revealed;
    int rewardedHintTile = -1;
    std::vector<bool> pinPointStates;
    int combosRestored = 0;
    std::function<void(bool)> pendingFriendHint;
    // "id amount" of each price handed to the batch.
    std::vector<std::string> prices;
    int onboardingHidden = 0;

    Mission* GetMission() const override { return mission; }
    bool IsPlaying() const override { return playing; }
    bool IsStoryFlow() const override { return storyFlow; }
    std::string LetterSet() const override { return letterSet; }
    bool IsPointerDown() const override { return pointerDown; }
    LevelState* State() const override { return const_cast<LevelState*>(&state); }
    std::vector<std::string> AvailableHintTypes() const override { return availableHintTypes; }
    void AddRevealedLetter(int tileIndex, const std::string& hintType) override {
        revealed.emplace_back(tileIndex, hintType);
    }
    void SetRewardedHintTile(int tileIndex) override { rewardedHintTile = tileIndex; }
    int RewardedHintTile() const override { return rewardedHintTile; }
    void ShowPinPointHintState(bool active) override { pinPointStates.push_back(active); }
    void DoFriendHint(std::function<void(bool)> done) override { pendingFriendHint = std::move(done); }
    void RestoreLastCombo() override { ++combosRestored; }
    void AddPrice(const ResourcePtr& price) override {
        prices.push_back(price->ID() + " " + std::to_string(price->Amount));
    }
    void HideHintOnboarding() override { ++onboardingHidden; }
};

// What one hint reported through its completion callback.
struct HintOutcome {
    std::optional<std::vector<int>> tiles;
    bool usesTiles = false;
    bool executed = false;
};

// A puzzle loaded for a level in play, its hints, and the ads service with a rewarded ad loaded.
class HintsTest : public MissionTest {
protected:
    FakeHintLevel play_;
    std::unique_ptr<WordHints> hints_;

    void SetUp() override {
        MissionTest::SetUp();
        sdk::ads::RewardedAdsTesting::SetInitialized(true);
        sdk::ads::RewardedAdsTesting::SetLoaded(true);
        ServicesHandler::SetAdManager(std::make_shared<AdManager>());
    }
    void TearDown() override {
        hints_.reset();
        ServicesHandler::SetAdManager(nullptr);
        MissionTest::TearDown();
    }

    // Configuration in place before the hints are made, which read the rewarded-video price.
    void Configure(const std::string& configValues) {
        Manager().TitleData().SetConfigValues(serial::FromText<std::shared_ptr<ConfigValues>>(configValues));
    }

    // A fresh level in play with the puzzle of the definition.
    WordHints& Play(const std::string& levelJson, std::int32_t seed = 7) {
        hints_.reset();
        play_ = FakeHintLevel();
        play_.mission = &Load(levelJson);
        play_.letterSet = level_->letterSet;
        hints_ = std::make_unique<WordHints>(play_, seed);
        return *hints_;
    }

    // The report of the hint run last; nothing while it has not reported.
    std::optional<HintOutcome> outcome_;

    // Runs a hint and returns its report so far.
    std::optional<HintOutcome> Run(const std::string& hintType, float delay = 0) {
        outcome_.reset();
        hints_->ExecuteHint(
            hintType, {0, 0},
            [this](const auto& tiles, bool usesTiles, bool executed) {
                outcome_ = HintOutcome{tiles, usesTiles, executed};
            },
            delay);
        return outcome_;
    }

    GridTilePtr TileAt(int index) const {
        for (const auto& tile : mission_->GetAllActiveGridTiles()) {
            if (tile->TileIndex == index) {
                return tile;
            }
        }
        return nullptr;
    }
};
