#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Words/WordRingFixture.h"
#include "Platform/Engine/Math.h"
#include "PlayFab/BackendFixture.h"

class LevelData;
class LevelManager;
class LetterOrb;
class Mission;
class PlayerTask;
class WordManager;
namespace engine {
class Component;
}
namespace ui {
class Button;
}

// A signed-in device playing a level of its own (the cat-and-top crossword, or another one given) in the
// game's level scene, as the level-start request of another screen would have it played, on a 540 × 960
// screen: the scene's level controller loads and starts it, and the test plays it with pointer events only.
class LevelSceneTest : public BackendTest {
protected:
    // The hint types the crossword offers, and their prices.
    static constexpr const char* kCrosswordType = R"({"hints":["oneHint","pinPointHint"]})";
    static constexpr const char* kCoinHints =
        R"({"oneHint":{"featureId":"hints_hint1","prices":[{"CO":50}]},)"
        R"("pinPointHint":{"featureId":"hints_hint2","prices":[{"CO":80}]}})";

    void SetUp() override;
    void TearDown() override;

    // The player owns the features (a catalogue item each) and holds the coins.
    void Unlock(std::initializer_list<const char*> features, int coins = 0);

    // Opens the level scene on the level and plays its start until the side buttons are in; `shownFeatures`
    // are those the level-start card introduced.
    void Play(const char* levelJson = kCatTopLevel, std::vector<std::string> shownFeatures = {});
    // The scene opened and its first frame run: its parts are made and started, the level not yet.
    void Open(const char* levelJson = kCatTopLevel);
    void Start(std::vector<std::string> shownFeatures = {});

    WordManager& Words() const;
    LetterOrb* OrbOf(char letter) const;

    void Touch(engine::Vector2 point, bool first);
    void Lift();
    void Trace(const std::string& letters);
    // A tap on a control where it is drawn.
    void Tap(const engine::Component& control);
    // The hint slot's button of the type.
    ui::Button* HintButton(const std::string& hintType) const;

    std::shared_ptr<LevelData> level_;
    std::shared_ptr<Mission> mission_;
    std::shared_ptr<PlayerTask> task_;
    LevelManager* controller_ = nullptr;
};
