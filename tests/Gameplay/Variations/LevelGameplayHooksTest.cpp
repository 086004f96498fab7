/*
 * Drives LevelGameplayHooks through a level's calls and checks what reaches the variation, the
 * collection mechanic, the player's currency and the event token counter. Two recording classes
 * are registered under names the hooks look up, and both append to one shared log, so a test can
 * compare the order of calls across them. The fixture clears that log and builds new hooks on a
 * new GameObject before each test. Delays are played by advancing the host's clock by hand. A
 * derived fixture covers the tutorial that can hold back a coin, and has to undo the static
 * callbacks it installs.
 */
#include "Gameplay/Variations/LevelGameplayHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/CurrencyManager.h"
#include "PlayFab/BackendEconomyFixture.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Combo/GameplayTutorials.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/Variations/CollectionGameplay.h"
#include "Gameplay/Variations/IngameCollectionCurrencyWidget.h"
#include "Gameplay/Variations/VariationGameplayClasses.h"
#include "Meta/CollectionConfig.h"
#include "Meta/EventConfig.h"
#include "Meta/EventData.h"
#include "Meta/EventsData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/GameObjects.h"

namespace {

// Every hook a side mechanic hears, in the order heard, over both mechanics.
std::vector<std::string>& Heard() {
    // The static outlives each test, so SetUp must clear it or one test's entries would stand
    // before the next test's own.
    static std::vector<std::string> heard;
    return heard;
}

// The task may stay null: the hook order test starts a variation that way, so InitVariation has to
// accept it.
VariationSetup VariationOf(VariationType kind, std::shared_ptr<PlayerTask> task = nullptr) {
    VariationSetup setup;
    setup.kind = kind;
    setup.task = std::move(task);
    return setup;
}

// Registered as CoinHop. The last kind and the count of Init calls show whether a second
// InitVariation reused this object or made another.
class RecordingVariation : public LevelVariationGameplay {
public:
    VariationType kind = VariationType::Default;
    int inits = 0;
    std::vector<GameplayRewardItem> rewards;

    void Init(const VariationSetup& setup) override {
        kind = setup.kind;
        ++inits;
    }
    std::vector<GameplayRewardItem> WordMade(LevelContext&) override {
        Heard().push_back("variation word");
        return rewards;
    }
    void HintUsed(GridTile&, const std::string& hintType) override { Heard().push_back("variation hint " + hintType); }
    void ShowFeature() override { Heard().push_back("variation show"); }
    void HideVariationBanner() override { Heard().push_back("variation banner hidden"); }
};

class RecordingDetails : public CollectionGameplayDetails {
public:
    bool AllowAutoWordHints() const override { return false; }
    void ShowFeature() override { Heard().push_back("collection show"); }
    void HintUsed(GridTile&, const std::string& hintType) override { Heard().push_back("collection hint " + hintType); }
    // Checks the lower bound: CollectionWordMade must turn -1 into 0. Nothing is logged, so the
    // expected hook list has no entry for this call.
    float WordMade(LevelContext&) override { return -1.0f; }
    // EndLevel passes this half second on to its caller, and DestroyFeature must not be heard
    // until it has run out.
    float EndFeature() override {
        Heard().push_back("collection end");
        return 0.5f;
    }
    void DestroyFeature() override { Heard().push_back("collection destroyed"); }
};

class LevelGameplayHooksTest : public BackendEconomyTest {
protected:
    // gtest calls this once for each suite, and PiggyBankTutorialTest inherits it, so a full run
    // registers the same names twice and the second registration must be accepted.
    static void SetUpTestSuite() {
        VariationGameplayClasses::Register<RecordingVariation>("CoinHop");
        CollectionGameplay::RegisterDetails("vizur_dreams", [] { return std::make_unique<RecordingDetails>(); });
    }

    void SetUp() override {
        EconomyTest::SetUp();
        Heard().clear();
        owner_ = engine::GameObject::Create("word play");
        hooks_ = std::make_unique<LevelGameplayHooks>(*owner_);
        hooks_->m_CollectionCurrencyWidget = &collectionCounter_;
        hooks_->m_EventTokenWidget = &tokenCounter_;
    }

    void TearDown() override {
        hooks_.reset();
        EconomyTest::TearDown();
    }

    static std::shared_ptr<CollectionConfig> Collection(const std::string& id) {
        auto collection = std::make_shared<CollectionConfig>();
        collection->id = id;
        return collection;
    }

    // A running event of that token kind, with the player's data holding `tokens` when given.
    std::shared_ptr<EventConfig> TokenEvent(const std::string& id, const std::string& tokens,
                                            std::optional<int> saved) {
        auto event = std::make_shared<EventConfig>();
        event->id = id;
        event->tokens = tokens;
        // Without a saved count the event is configured but the player has no running entry for
        // it. With one, the entry is appended, so runningEvents keeps the order in which a test
        // calls this helper.
        if (saved) {
            auto data = std::make_shared<EventData>();
            data->id = id;
            data->Event = event;
            data->SetTokenCount(*saved);
            User().Events->runningEvents.push_back(data);
        }
        return event;
    }

    engine::GameObject* owner_ = nullptr;
    IngameCollectionCurrencyWidget collectionCounter_;
    IngameCollectionCurrencyWidget tokenCounter_;
    std::unique_ptr<LevelGameplayHooks> hooks_;
};

TEST(VariationGameplayClassesTest, EachKindHasItsClassAndOneClassServesTwoKinds) {
    // nullopt means the kind has no class name. GoldenLetter shares CoinHop's name and CoinChain
    // shares CoinCollector's, so only the kind in the setup tells the class which of the two it is
    // running.
    const std::vector<std::pair<VariationType, std::optional<std::string_view>>> table = {
        {VariationType::Default, std::nullopt},
        {VariationType::GoldenLetter, "CoinHop"},
        {VariationType::CoinHop, "CoinHop"},
        {VariationType::CoinCollector, "CoinCollector"},
        {VariationType::CoinChain, "CoinCollector"},
        {VariationType::SmokyLevel, "SmokyLevel"},
        {VariationType::Crossroads, "Crossroads"},
        {VariationType::TODO_HiddenLevel, std::nullopt},
    };
    for (const auto& [kind, expected] : table) {
        EXPECT_EQ(VariationGameplayClasses::ClassFor(kind), expected) << engine::EnumName(kind);
    }
}

TEST_F(LevelGameplayHooksTest, GoldenLetterPutsTheCoinHopGameplayOnTheControllerWithItsKind) {
    auto task = std::make_shared<PlayerTask>();
    task->levelState = std::make_shared<LevelState>("lvl_1");
    hooks_->InitVariation(VariationOf(VariationType::GoldenLetter, task));
    auto* variation = dynamic_cast<RecordingVariation*>(hooks_->VariationGameplay());
    ASSERT_NE(variation, nullptr);
    EXPECT_EQ(variation->kind, VariationType::GoldenLetter);
    EXPECT_EQ(task->levelState->activeVariation, VariationType::GoldenLetter);

    // This kind maps to the same class. The pointer stays, Init has run twice and the object holds
    // one component, so a repeated InitVariation neither stacks components nor skips Init.
    hooks_->InitVariation(VariationOf(VariationType::CoinHop, task));
    EXPECT_EQ(hooks_->VariationGameplay(), variation) << "the component on the controller is used again";
    EXPECT_EQ(variation->inits, 2);
    EXPECT_EQ(owner_->GetComponents<RecordingVariation>().size(), 1u);
}

TEST_F(LevelGameplayHooksTest, AKindWithoutAGameplayClassRunsNone) {
    auto task = std::make_shared<PlayerTask>();
    task->levelState = std::make_shared<LevelState>("lvl_1");
    // SmokyLevel has a class name in the table above and still yields no gameplay here, so a name
    // alone is not enough. The kind is recorded in activeVariation even when nothing runs.
    for (VariationType kind : {VariationType::Default, VariationType::SmokyLevel, VariationType::TODO_HiddenLevel}) {
        hooks_->InitVariation(VariationOf(kind, task));
        EXPECT_EQ(hooks_->VariationGameplay(), nullptr) << engine::EnumName(kind);
        EXPECT_EQ(task->levelState->activeVariation, kind);
    }
}

TEST_F(LevelGameplayHooksTest, TheVariationHearsEachHookBeforeTheCollection) {
    hooks_->InitVariation(VariationOf(VariationType::CoinHop));
    hooks_->PreInitCollection(Collection("vizur_dreams"), nullptr);
    hooks_->InitCollection(CollectionSetup());
    ASSERT_NE(hooks_->GetCollectionGameplay(), nullptr);
    EXPECT_FALSE(hooks_->AllowAutoWordHints());
    EXPECT_TRUE(hooks_->AllowCancelWord());

    GridTile tile;
    hooks_->ShowFeatures();
    hooks_->HintUsed(tile, "oneHint");
    LevelContext context;
    hooks_->GrantVariationRewards(context, WordResult::PuzzleWord);
    EXPECT_EQ(hooks_->CollectionWordMade(context), 0.0f) << "a negative delay waits for nothing";
    EXPECT_FLOAT_EQ(hooks_->EndLevel(), 0.5f);
    // EndLevel returned 0.5, so at 0.4 the last entry is still the end call. Another 0.2 brings
    // the clock to 0.6, past the delay, and the destroy entry appears.
    host_.Advance(0.4f);
    EXPECT_EQ(Heard().back(), "collection end");
    host_.Advance(0.2f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"variation show", "collection show", "variation hint oneHint",
                                                  "collection hint oneHint", "variation word", "variation banner hidden",
                                                  "collection end", "collection destroyed"}));
}

TEST_F(LevelGameplayHooksTest, VariationRewardsArePaidForPuzzleWordsOnly) {
    hooks_->InitVariation(VariationOf(VariationType::CoinHop));
    auto* variation = dynamic_cast<RecordingVariation*>(hooks_->VariationGameplay());
    ASSERT_NE(variation, nullptr);
    // The second item has no resource and must be dropped, which is why granted holds one entry
    // and not two.
    variation->rewards = {{Resource::Make(ResType::Currency, 3, "CO"), nullptr}, {nullptr, nullptr}};
    // The coin counter holds back each coin that flies to it.
    auto* counter = GameObjects::New<ui::RectTransform>("CoinCounter");
    CurrencyCounters::TargetSource() = [counter](const std::string&) { return counter; };
    int flights = 0;
    const auto token = CurrencyCounters::FlyStarted().Subscribe([&flights](const std::string&, int n) { flights += n; });
    LevelContext context;

    EXPECT_TRUE(hooks_->GrantVariationRewards(context, WordResult::BonusWord).empty());
    EXPECT_EQ(User().Currency->GetAmount("CO"), 0);
    const ResourceList granted = hooks_->GrantVariationRewards(context, WordResult::PuzzleWord);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]->Amount, 3);
    EXPECT_EQ(User().Currency->GetAmount("CO"), 3);
    EXPECT_EQ(flights, 3) << "one icon for each coin of the paid item";
    CurrencyCounters::FlyStarted().Unsubscribe(token);
    CurrencyCounters::TargetSource() = nullptr;
}

TEST_F(LevelGameplayHooksTest, TheDailyWordGuessGameHasNoCollectionCounter) {
    EXPECT_EQ(hooks_->GetCollectionCurrencyWidget(), nullptr) << "no collection";
    // The fixture did assign a collection counter, so the null answer comes from this collection's
    // id, not from an absent widget. The starsigns case below uses the same widget and gets it
    // back.
    hooks_->PreInitCollection(Collection(LevelGameplayHooks::kDovevaCollection), nullptr);
    EXPECT_EQ(hooks_->GetCollectionCurrencyWidget(), nullptr);
    LevelGameplayHooks other(*owner_);
    other.m_CollectionCurrencyWidget = &collectionCounter_;
    other.PreInitCollection(Collection("starsigns"), nullptr);
    EXPECT_EQ(other.GetCollectionCurrencyWidget(), &collectionCounter_);
    EXPECT_TRUE(other.AllowAutoWordHints()) << "a collection without its own mechanic plays as an ordinary level";
}

TEST_F(LevelGameplayHooksTest, WithoutARunningTokenEventTheTokenCounterStaysHidden) {
    hooks_->ShowEventTokenWidget(true, false, 0.0f);
    EXPECT_FALSE(tokenCounter_.Shown);
    EXPECT_FALSE(tokenCounter_.Centered);
}

TEST_F(LevelGameplayHooksTest, TheTokenCounterShowsTheEventsTokensAfterItsDelay) {
    hooks_->m_ActiveEventWithTokens = {TokenEvent("spring", "rainbow", 3)};
    // The collection counter has to be on show before the token counter is asked for, since its
    // state decides Centered. Once it is hidden, the same request puts the token counter in the
    // centre.
    collectionCounter_.Show(true, false, 0.0f);
    hooks_->ShowEventTokenWidget(true, true, 1.2f);
    EXPECT_EQ(tokenCounter_.VisualValue, 3);
    EXPECT_FALSE(tokenCounter_.Centered) << "it stands beside the collection counter";
    // 1.0 is short of the 1.2 delay, so the counter is hidden although its value is already 3. At
    // 1.7, half a second past the delay, it is shown and the slide has reached 1.
    host_.Advance(1.0f);
    EXPECT_FALSE(tokenCounter_.Shown);
    host_.Advance(0.7f);
    EXPECT_TRUE(tokenCounter_.Shown);
    EXPECT_FLOAT_EQ(tokenCounter_.SlideIn, 1.0f);

    collectionCounter_.Show(false, false, 0.0f);
    hooks_->ShowEventTokenWidget(true, false, 0.0f);
    EXPECT_TRUE(tokenCounter_.Centered);
    hooks_->HideEventTokenWidget(false);
    EXPECT_FALSE(tokenCounter_.Shown);
}

TEST_F(LevelGameplayHooksTest, EachRunningComboTokenEventGainsOneTokenPerWordAtTheTopLevel) {
    // Braced initialisers run left to right, so runningEvents holds spring, autumn and winter at
    // 0, 1 and 2; summer has no saved count and gets no entry. The snowflake kind earns nothing
    // from combos, which leaves winter at 5.
    hooks_->m_ActiveEventWithTokens = {TokenEvent("spring", "rainbow", 3), TokenEvent("autumn", "hexley", 0),
                                       TokenEvent("winter", "snowflake", 5), TokenEvent("summer", "rainbow", std::nullopt)};
    EXPECT_EQ(hooks_->AwardComboTokens(1, 2), 0) << "below the top level";
    // The result adds up one token each for spring (3 to 4) and autumn (0 to 1). Summer has a
    // matching kind but is not running, so it adds nothing.
    EXPECT_EQ(hooks_->AwardComboTokens(2, 2), 2);
    const auto& events = User().Events->runningEvents;
    EXPECT_EQ(events[0]->TokenCount(), 4);
    EXPECT_EQ(events[0]->Saved["tk"], 4) << "the count is part of the saved entry";
    EXPECT_EQ(events[1]->TokenCount(), 1);
    EXPECT_EQ(events[2]->TokenCount(), 5);
    EXPECT_EQ(tokenCounter_.VisualValue, 2);
}

class PiggyBankTutorialTest : public LevelGameplayHooksTest {
protected:
    void SetUp() override {
        LevelGameplayHooksTest::SetUp();
        AddToCatalog(Item(LevelGameplayHooks::kPiggyBankFeature, "Feature"));
        // The player now owns the feature without having seen it, the state in which the first
        // coin asks for the tutorial.
        Give(LevelGameplayHooks::kPiggyBankFeature);
        // The handler plays the screen's part: it notes the id and keeps the done callback, so the
        // test decides when the button is pressed. It captures this, so TearDown has to
        // unsubscribe it.
        token_ = GameplayTutorials::Requested().Subscribe(
            [this](const std::string& id, int, const GameplayTutorials::Done& done) {
                shown_.push_back(id);
                pressButton_ = done;
            });
        LevelGameplayHooks::SetPiggyBankButtonSpeed() = [this](float speed) { speeds_.push_back(speed); };
    }
    void TearDown() override {
        GameplayTutorials::Requested().Unsubscribe(token_);
        LevelGameplayHooks::SetPiggyBankButtonSpeed() = nullptr;
        GameplayTutorials::AnyActive() = anyActiveBefore_;
        LevelGameplayHooksTest::TearDown();
    }

    // Returns the coins that flew during the call itself: 1 if the callback ran at once, 0 if it
    // was held for the tutorial. A held coin raises flown_ later, when the done callback runs.
    int FlyCoin() {
        const int before = flown_;
        LevelGameplayHooks::CheckPiggyBankTutorial([this] { ++flown_; });
        return flown_ - before;
    }

    std::vector<std::string> shown_;
    std::vector<float> speeds_;
    GameplayTutorials::Done pressButton_;
    // The screens' answer, wired once at start-up, comes back after the test.
    const std::function<bool()> anyActiveBefore_ = GameplayTutorials::AnyActive();
    int flown_ = 0;

private:
    engine::Event<const std::string&, int, const GameplayTutorials::Done&>::Token token_ = 0;
};

TEST_F(PiggyBankTutorialTest, TheFirstCoinWaitsForTheTutorialWhichRunsOnce) {
    EXPECT_EQ(FlyCoin(), 0);
    EXPECT_EQ(shown_, std::vector<std::string>{"piggybank"});
    EXPECT_EQ(speeds_, std::vector<float>{0.0f});
    // Running the stored callback releases the held coin, taking flown_ from 0 to 1, and sets the
    // button speed from 0 back to 1.
    pressButton_();
    EXPECT_EQ(flown_, 1);
    EXPECT_EQ(speeds_, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(FlyCoin(), 1) << "the second coin flies on at once";
    EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(PiggyBankTutorialTest, ACoinFliesOnAtOnceWhileAnotherTutorialShowsOrThePiggyBankWasSeen) {
    // The two reasons are tested apart. Here the feature is still unseen; the forced answer is
    // then taken away before SetSeen, so it cannot be what lets the second coin through.
    GameplayTutorials::AnyActive() = [] { return true; };
    EXPECT_EQ(FlyCoin(), 1);
    GameplayTutorials::AnyActive() = anyActiveBefore_;
    User().Features->SetSeen(LevelGameplayHooks::kPiggyBankFeature);
    EXPECT_EQ(FlyCoin(), 1);
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(speeds_.empty());
}

}  // namespace
