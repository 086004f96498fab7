// A level's word play opened from the gameplay templates on a signed-in device and played with pointer events
// only: a word traced to its tiles, coins and batch, hints bought from their button, and the words handed to
// the backend on leaving.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/Config/LevelData.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordPlayScene.h"
#include "Gameplay/Words/WordRingFixture.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Json/Serial.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/BackendFixture.h"

namespace {

// The hint needs the feature hints_hint1 and costs 50 coins, the price behind the sums in the test
// below.
constexpr const char* kCoinHints = R"({"oneHint":{"featureId":"hints_hint1","prices":[{"CO":50}]}})";

// Opens the whole word play scene for a signed-in player and offers helpers that act through the
// pointer alone. The same task object is the current task, part of the player's region and the one
// given to the scene, so progress made in play can be read from task_. Balances are read from the
// player's data, and calls to the backend are counted from the end of SetUp.
class WordPlaySceneTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        SignIn();
        Manager().TitleData().InitializeTitleData(nullptr, {{"hintsConfig", kCoinHints}}, nullptr);
        // Each feature is put in the catalog and then given to the player: one for the combo
        // meter, one for the hint that the test buys.
        for (const char* feature : {ComboMeter::kFeatureId, "hints_hint1"}) {
            AddToCatalog(Item(feature, "Feature"));
            Give(feature);
        }
        (*User().Currency)["CO"] += 200;
        // The 200 coins added on the device are reported as a currency change too; otherwise the
        // backend's balance could not match the device's at the end.
        Manager().SoftCurrencyChangedCall({Resource::Make(ResType::Currency, 200, "CO")});
        task_ = std::make_shared<PlayerTask>();
        task_->id = "lm1_1";
        // The state carries the id of kCatTopLevel, the level loaded below.
        task_->levelState = std::make_shared<LevelState>("ring1");
        auto region = std::make_shared<RegionPlayerData>();
        region->unlockedTasks.push_back(task_);
        User().Regions->regions.push_back(region);
        LevelManager::SetCurrentTask(task_);
        Drain();
        // Draining first completes the calls caused by the setup, so SentCount starts after them.
        sentBefore_ = Sent().size();
        // Adds up the coins whose flight has ended, which is later than the change of the balance;
        // other currencies count as 0.
        coinsToCounter_ = CurrencyCounters::FlyEnded().Subscribe([this](const std::string& id, int amount) {
            coinsAtCounter_ += id == "CO" ? amount : 0;
        });

        assets::Resources::Register("Dictionary/en-US/dictionary",
                                    std::make_shared<assets::TextAsset>("dictionary", kRingDictionary));
        RegisterGameplayScreens();
        engine::Screen::SetResolution(540, 960);
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<ui::Canvas>();
        auto* scaler = canvasObject->AddComponent<ui::CanvasScaler>();
        scaler->SetUiScaleMode(ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        // Brings the canvas to its scale of 0.5 (540 of 1080 units) before the scene is placed on
        // it.
        ui::Canvas::ForceUpdateCanvases();
        level_ = std::make_unique<LevelData>(serial::FromText<LevelData>(kCatTopLevel));
        mission_ = level_->Load();
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // TearDown must not rely on the mission or the scene.
        ASSERT_NE(mission_, nullptr);
        mission_->CreatePuzzle();
        scene_ = WordPlayScene::Open(*dynamic_cast<ui::RectTransform*>(canvasObject->transform()), mission_, task_, false);
        ASSERT_NE(scene_, nullptr);
        host_.Frames(1);
    }

    void TearDown() override {
        // The handler holds a pointer to this fixture and must not outlive it.
        CurrencyCounters::FlyEnded().Unsubscribe(coinsToCounter_);
        LevelManager::ClearCurrentTask();
        BackendTest::TearDown();
    }

    WordManager& Words() const { return *scene_->Words(); }

    LetterOrb* OrbOf(char letter) const { return OrbWithLetter(Words(), letter); }

    // Each point gets a frame of its own; without it the next position would replace this one
    // before the scene had seen it. The button goes down only at the first point and stays down
    // until Lift.
    void Touch(engine::Vector3 point, bool first) {
        engine::Input::SetMousePosition(engine::Vector2(point));
        if (first) {
            engine::Input::PressMouseButton(0);
        }
        host_.Frames(1);
    }
    // The release, too, is noticed in a frame, and that frame submits the traced word.
    void Lift() {
        engine::Input::ReleaseMouseButton(0);
        host_.Frames(1);
    }
    // Each letter must be on the ring, as OrbOf gives nullptr for one that is not. A letter that
    // occurs twice in the word would lead back to the same orb, because the first match is taken.
    void Trace(const std::string& letters) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            Touch(OrbOf(letters[i])->transform()->position(), i == 0);
        }
        Lift();
    }
    // A tap on the hint button of the type.
    void TapHint(const std::string& hintType) {
        ui::Button* control = scene_->FindHintControl(hintType);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(control, nullptr);
        Touch(control->transform()->position(), true);
        Lift();
    }

    std::int64_t Coins() { return User().Currency->GetAmount("CO"); }
    int HiddenTiles() const { return static_cast<int>(mission_->GetAllUnplayedTiles().size()); }
    // Counts the calls of one backend function made since SetUp ended, passing over the earlier
    // entries.
    std::size_t SentCount(const std::string& function) const {
        std::size_t count = 0;
        for (std::size_t i = sentBefore_; i < Sent().size(); ++i) {
            count += Sent()[i].FunctionName == function ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<LevelData> level_;
    std::shared_ptr<Mission> mission_;
    std::shared_ptr<PlayerTask> task_;
    WordPlayScene* scene_ = nullptr;
    std::size_t sentBefore_ = 0;
    int coinsAtCounter_ = 0;
    engine::Event<const std::string&, int>::Token coinsToCounter_ = 0;
};

// Follows one word and three taps on the hint through the mission, the coins, the batch and the
// backend. The numbers build on each other: five hidden tiles become two after "cat" and none
// after two hints, while the coins go up by 1 and then down by 100.
TEST_F(WordPlaySceneTest, AWordTracedAndAHintBoughtReachTheBackendOnceOnLeaving) {
    const std::int64_t coinsBefore = Coins();
    const int hiddenBefore = HiddenTiles();
    Trace("cat");

    EXPECT_TRUE(mission_->HasMadeWord("cat"));
    EXPECT_EQ(HiddenTiles(), hiddenBefore - 3) << "the word's tiles are revealed";
    EXPECT_EQ(Coins(), coinsBefore + 1) << "a puzzle word's coin without a streak";
    EXPECT_EQ(task_->levelState->coinsEarned, 1);
    ASSERT_EQ(Words().WordsMadeBatch().WordsMade().size(), 1u);
    EXPECT_EQ(Words().WordsMadeBatch().WordsMade()[0]->word, "cat");
    EXPECT_EQ(Words().WordsMadeBatch().ComboCountForScore(), 1);
    EXPECT_EQ(Words().ComboMeter().CurrentComboCount(), 1) << "the combo gauge moved";
    // The balance has already changed; this time is for the animations, at whose end the counter
    // hears of the coin and the frame has let go of its letters.
    host_.Advance(3.0f);
    EXPECT_EQ(coinsAtCounter_, 1) << "the frame's coin flew to the counter";
    EXPECT_TRUE(scene_->Frame()->m_Letters.empty()) << "the frame's letters flew to their tiles";

    // Two hints reveal the last two tiles and are paid; a third has nothing to reveal and costs nothing.
    TapHint("oneHint");
    TapHint("oneHint");
    EXPECT_EQ(HiddenTiles(), 0);
    EXPECT_EQ(Coins(), coinsBefore + 1 - 100);
    // 101 of the coins added since the start of SetUp are still there, enough for another hint, so
    // the unchanged balance comes from having no tile to reveal and not from a lack of coins.
    TapHint("oneHint");
    EXPECT_EQ(Coins(), coinsBefore + 1 - 100);
    EXPECT_EQ(Words().WordsMadeBatch().Prices().size(), 2u);
    EXPECT_EQ(Words().WordsMadeBatch().Hints().size(), 2u);

    scene_->Leave();
    // The comparison with the backend has to wait until the calls that leaving caused are done.
    Drain();
    EXPECT_EQ(SentCount("storeWordsMade"), 1u);
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), Coins()) << "the device and the backend agree on the coins";
    scene_->Leave();
    Drain();
    EXPECT_EQ(SentCount("storeWordsMade"), 1u) << "an unchanged batch is not sent again";
}

}  // namespace
