/*
 * Checks that the words, coins and hint prices gathered in a batch during a level reach the
 * backend once, whichever way the level is left. The fixture signs in, puts one task in the
 * player's regions and makes it current, so that a batch merges into that task's level state. The
 * helpers change the device's balance first and put the same resource into the batch; after Drain
 * the tests compare the device with the backend and count the requests sent since the set-up. A
 * parameterised test runs the five exits, and the rest cover merging, the combo streak, the
 * rewarded hint and the reminder word.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Batch/ProgressCacheTriggers.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/LevelManager.h"
#include "Meta/EventsData.h"
#include "Meta/FriendsData.h"
#include "Platform/Engine/Application.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/BackendFixture.h"

namespace {

// The orbs are the same three whatever the text, even for "at"; the tests here read back only the
// word.
std::shared_ptr<WordMadeAt> Word(const std::string& text) {
    auto made = std::make_shared<WordMadeAt>();
    made->word = text;
    made->orbs = {0, 1, 2};
    return made;
}

ResourcePtr Coins(int amount) { return Resource::Make(ResType::Currency, amount, "CO"); }

// A level in play on a signed-in device: the task stands in the player's regions, so its level state
// travels in the regions section.
class WordsToSendTest : public BackendTest {
public:
    // The task the level controller holds, whose level state the batch merges into.
    const std::shared_ptr<PlayerTask>& Task() const { return task_; }

protected:
    void SetUp() override {
        BackendTest::SetUp();
        SignIn();
        task_ = std::make_shared<PlayerTask>();
        task_->id = "lm1_1";
        task_->levelState = std::make_shared<LevelState>("lvl_1");
        auto region = std::make_shared<RegionPlayerData>();
        region->unlockedTasks.push_back(task_);
        User().Regions->regions.push_back(region);
        LevelManager::SetCurrentTask(task_);
        (*User().Currency)["H1"] += 2;
        // The line above raises only the device's amount, so the gain of 2 is reported here as
        // well. Both sides then agree before UseHint spends one, and the exit test can compare the
        // two H1 balances at the end.
        Manager().SoftCurrencyChangedCall({Resource::Make(ResType::Currency, 2, "H1")});
        Drain();
        // Taken after Drain, so that the calls of the sign-in and of the H1 gain lie before the
        // mark and SentCalls starts behind them.
        sentBefore_ = Sent().size();
    }

    // A correct word as word play pays it: the coins granted on the device, the events told (their section
    // changes), then the word and its reward into the batch.
    void MakeWord(const std::string& text, int coins) {
        User().Events->SetUserDataDirty();
        // The batch is handed the resource that Grant returned, not a second Coins object, so what
        // is sent is what the device really got.
        ResourcePtr granted = Coins(coins)->Grant("gameplay_puzzle_word", "won", false);
        // A failed ASSERT returns from MakeWord only: the calling test runs on, without this word
        // or its coins in the batch.
        ASSERT_NE(granted, nullptr);
        batch_.AddCorrectWord(Word(text), true);
        batch_.AddRewards({granted});
    }

    // A hint paid with one H1 on the device, revealing a tile.
    void UseHint(int tile) {
        (*User().Currency)["H1"] -= 1;
        // A price is a positive amount although the device's balance went down; the exit test
        // expects the prices in the call to add up to 1, not -1.
        batch_.AddPrice(Resource::Make(ResType::Currency, 1, "H1"));
        batch_.AddRevealedLetter(tile, "oneHint");
    }

    // The calls of the given function sent since the set-up.
    std::vector<const sdk::playfab::ExecuteFunctionRequest*> SentCalls(const std::string& function) const {
        // The pointers lead to the recorded requests themselves, not to copies, so they hold only
        // while the recorder leaves those elements where they are. Read them before causing
        // further calls.
        std::vector<const sdk::playfab::ExecuteFunctionRequest*> calls;
        for (std::size_t i = sentBefore_; i < Sent().size(); ++i) {
            // Matches by prefix, so a longer function name that begins the same way is counted
            // too, and an expected count of 1 or 0 covers those names as well.
            if (Sent()[i].FunctionName.starts_with(function)) {
                calls.push_back(&Sent()[i]);
            }
        }
        return calls;
    }

    // A call's list holds each resource in its short form, {"CO": 6}.
    static int AmountOf(const nlohmann::json& list, const std::string& id) {
        // Entries for other resources count as 0. Rewards of 1, 2 and 3 CO give 6 whether they
        // travel as three entries or as one merged entry.
        int amount = 0;
        for (const auto& entry : list) {
            amount += entry.value(id, 0);
        }
        return amount;
    }

    // Read from the backend's own books, not from the device's copy, so that comparing the two
    // means something.
    std::int64_t BackendCoins() { return Backend().Balance(PlayerId(), "CO"); }

    std::shared_ptr<PlayerTask> task_;
    WordsToSend batch_;
    std::size_t sentBefore_ = 0;
};

// The level controller's ways out of a level with words made: each hands the batch to the backend once.
struct ExitCase {
    // Becomes the last part of the generated test's name, so it must be unique among the cases and
    // hold only letters, digits and underscores.
    const char* name;
    // The start of the function name under which this exit is expected to send the batch.
    const char* function;
    // Leaving and winning use the test and its batch; pause, focus loss and quit get only the host
    // to work with and reach the batch through the triggers object of the running test.
    std::function<void(WordsToSendTest&, WordsToSend&, engine::TestHost&)> leave;
};

// The base is already a fixture, so the parameter comes in through WithParamInterface, not
// TestWithParam, which would bring a second ::testing::Test.
class WordsToSendExitTest : public WordsToSendTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(WordsToSendExitTest, EveryCoinGrantedOnTheDeviceReachesTheBackendOnce) {
    const ExitCase& exit = GetParam();
    const std::int64_t coinsBefore = User().Currency->GetAmount("CO");
    // The application exits can send the batch only through this callback, so the object has to
    // live until leave has returned.
    ProgressCacheTriggers triggers([this] { batch_.SendWordsMade(task_); });
    MakeWord("cat", 1);
    UseHint(4);
    MakeWord("act", 2);
    MakeWord("tac", 3);
    exit.leave(*this, batch_, host_);
    Drain();

    // The device must have gained 1 + 2 + 3 = 6, and the backend must match it. A batch that got
    // lost would leave the backend 6 behind, and one paid twice would put it 6 ahead.
    EXPECT_EQ(User().Currency->GetAmount("CO"), coinsBefore + 6);
    EXPECT_EQ(BackendCoins(), User().Currency->GetAmount("CO"));
    EXPECT_EQ(Backend().Balance(PlayerId(), "H1"), User().Currency->GetAmount("H1"));
    const auto calls = SentCalls(exit.function);
    ASSERT_EQ(calls.size(), 1u);
    const nlohmann::json& params = calls[0]->FunctionParameter;
    EXPECT_EQ(AmountOf(params["rewards"], "CO"), 6);
    EXPECT_EQ(AmountOf(params["prices"], "H1"), 1);
    ASSERT_TRUE(params.contains("totals"));
    ASSERT_TRUE(params.contains("regionsData"));
    EXPECT_TRUE(params.contains("events")) << "the sections word play changed travel with the words";
    // The section travels as JSON text inside the JSON parameters, so the words are looked for as
    // text. The patterns expect compact output, with no space after the colon.
    const std::string regions = params["regionsData"].get<std::string>();
    for (const char* word : {"\"w\":\"cat\"", "\"w\":\"act\"", "\"w\":\"tac\""}) {
        EXPECT_NE(regions.find(word), std::string::npos) << word;
    }
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address.
    if (std::string(exit.function) == "finishLevel") {
        EXPECT_TRUE(SentCalls("storeWordsMade").empty()) << "a won level's words go with the finish call";
    }
    EXPECT_FALSE(batch_.ChangeMade());
    // The batch is empty by now, but its words have moved into the level state. The hint used
    // between "cat" and "act" has not broken the streak, which stands at 3.
    EXPECT_EQ(task_->levelState->wordsMade.size(), 3u);
    EXPECT_EQ(task_->levelState->comboCounter, 3);
}

void LeaveLevel(WordsToSendTest& test, WordsToSend& batch, engine::TestHost&) { batch.SendWordsMade(test.Task()); }

void PauseApplication(WordsToSendTest&, WordsToSend&, engine::TestHost& host) {
    engine::Application::SetPause(true);
    host.Frames(1);
    // Lifted again so that the test's Drain runs with the application no longer paused.
    engine::Application::SetPause(false);
}

void LoseFocus(WordsToSendTest&, WordsToSend&, engine::TestHost& host) {
    engine::Application::SetFocus(false);
    host.Frames(1);
    engine::Application::SetFocus(true);
}

// The quit is asked again every frame until it is taken, as the game's own quit request does, while the
// backend takes its time to answer; by the time the quit is taken the backend holds every coin.
void QuitApplication(WordsToSendTest&, WordsToSend&, engine::TestHost& host) {
    // The next backend call is made slow, so that quitting has to wait for an answer instead of
    // finding it there at once.
    sdk::playfab::PlayFabClientTesting::Functions().FailNext(
        1, sdk::playfab::BackendFault::Of(sdk::playfab::BackendFault::Kind::Slow, 2.0f));
    bool quit = false;
    std::int64_t backendCoinsAtQuit = -1;
    // The balance is read inside the handler, at the moment the quit is taken. Read after the
    // loop, it could include coins that arrived too late.
    const auto token = engine::Application::quitting().Subscribe([&] {
        quit = true;
        backendCoinsAtQuit = sdk::playfab::PlayFabClient::Backend().Balance(sdk::playfab::PlayFabClient::PlayFabId(), "CO");
    });
    // The limit of 600 frames turns a quit that is never taken into a failed ASSERT below instead
    // of an endless loop.
    for (int frame = 0; frame < 600 && !quit; ++frame) {
        if (!engine::Application::quitRequested()) {
            engine::Application::Quit();
        }
        host.Frames(1);
    }
    // Must come before the ASSERT, which returns on failure and would leave a subscribed handler
    // holding references to the dead locals.
    engine::Application::quitting().Unsubscribe(token);
    ASSERT_TRUE(quit);
    EXPECT_EQ(backendCoinsAtQuit, UserData::Instance().Currency->GetAmount("CO"));
}

void WinLevel(WordsToSendTest& test, WordsToSend& batch, engine::TestHost&) {
    ResourceList rewards;
    ResourceList prices;
    // Taking the batch merges its words into the level state and fills both lists without sending
    // anything, so the finish call after it carries words, rewards and prices together.
    batch.TakeWordsMade(test.Task(), &rewards, &prices);
    PlayFabManager::Instance().FinishLevelCall(rewards, prices);
}

INSTANTIATE_TEST_SUITE_P(Exits, WordsToSendExitTest,
                         ::testing::Values(ExitCase{"Leave", "storeWordsMade", LeaveLevel},
                                           ExitCase{"Pause", "storeWordsMade", PauseApplication},
                                           ExitCase{"FocusLoss", "storeWordsMade", LoseFocus},
                                           ExitCase{"Quit", "storeWordsMade", QuitApplication},
                                           ExitCase{"Win", "finishLevel", WinLevel}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first send empties the batch, so the second finds nothing to report. Equal balances show
// that the coin was not paid again.
TEST_F(WordsToSendTest, TwoCachesInARowSendOneCallThenNone) {
    MakeWord("cat", 1);
    batch_.SendWordsMade(task_);
    Drain();
    batch_.SendWordsMade(task_);
    Drain();
    EXPECT_EQ(SentCalls("storeWordsMade").size(), 1u);
    EXPECT_EQ(BackendCoins(), User().Currency->GetAmount("CO"));
}

TEST_F(WordsToSendTest, NothingChangedAndNothingDirtySendsNothing) {
    batch_.SendWordsMade(task_);
    Drain();
    EXPECT_TRUE(SentCalls("storeWordsMade").empty());
}

TEST_F(WordsToSendTest, AWrongWordAloneIsSentForTheStreakItBroke) {
    MakeWord("cat", 1);
    batch_.SendWordsMade(task_);
    // True because a streak of 1 was there to break. The batch now holds no new word, yet the lost
    // streak alone is a change worth a second call.
    EXPECT_TRUE(batch_.MakeMistake());
    batch_.SendWordsMade(task_);
    Drain();
    EXPECT_EQ(SentCalls("storeWordsMade").size(), 2u);
    EXPECT_EQ(task_->levelState->comboCounter, 0);
}

TEST_F(WordsToSendTest, TheMergeKeepsWhatTheLevelStateHeldAndTheStreakGoesOn) {
    task_->levelState->wordsMade.push_back(Word("cat"));
    auto savedHint = std::make_shared<HintLetterState>();
    savedHint->idx = 4;
    savedHint->hintType = "multiHint";
    task_->levelState->hints.push_back(savedHint);
    // The streak starts at 2 and two correct words bring it to 4. "cat" counts for the streak
    // although the level state already holds it, but it is not stored a second time.
    batch_.SetComboCountForScore(2);

    batch_.AddCorrectWord(Word("cat"), true);
    batch_.AddCorrectWord(Word("act"), true);
    batch_.AddRevealedLetter(4, "oneHint");
    batch_.AddRevealedLetter(7, "oneHint");
    // Both lists may be null when the caller wants only the merge into the level state.
    batch_.TakeWordsMade(task_, nullptr, nullptr);

    // A reference to the task's own state, so the later check of 5 sees the second merge only if
    // merging changes this object in place.
    const LevelState& state = *task_->levelState;
    ASSERT_EQ(state.wordsMade.size(), 2u);
    EXPECT_EQ(state.wordsMade[1]->word, "act");
    ASSERT_EQ(state.hints.size(), 2u);
    EXPECT_EQ(state.hints[0]->hintType, "multiHint") << "the first entry of a tile stays";
    EXPECT_EQ(state.hints[1]->idx, 7);
    EXPECT_EQ(state.comboCounter, 4);
    EXPECT_TRUE(batch_.WordsMade().empty());

    batch_.AddCorrectWord(Word("tac"), true);
    batch_.TakeWordsMade(task_, nullptr, nullptr);
    EXPECT_EQ(state.comboCounter, 5) << "clearing the batch keeps the streak";
}

TEST_F(WordsToSendTest, TheRewardedHintStandsInTheLevelStateUntilItIsCleared) {
    batch_.SetRewardedHint(9);
    batch_.TakeWordsMade(task_, nullptr, nullptr);
    EXPECT_EQ(task_->levelState->rvHint, 9);
    batch_.AddCorrectWord(Word("cat"), true);
    batch_.TakeWordsMade(task_, nullptr, nullptr);
    EXPECT_EQ(task_->levelState->rvHint, 9) << "the hint still shows on its tile";
    batch_.ClearRewardedHint();
    // Clearing the hint must itself count as a change; otherwise the stored 9 would never be
    // replaced by -1, the value for no hint.
    EXPECT_TRUE(batch_.ChangeMade());
    batch_.TakeWordsMade(task_, nullptr, nullptr);
    EXPECT_EQ(task_->levelState->rvHint, -1);
}

TEST_F(WordsToSendTest, WithoutALevelStateTheRewardsStillTravel) {
    // With no level state there is nothing to merge the word into, but the coins already granted
    // on the device still have to reach the backend.
    task_->levelState = nullptr;
    MakeWord("cat", 2);
    batch_.SendWordsMade(task_);
    Drain();
    ASSERT_EQ(SentCalls("storeWordsMade").size(), 1u);
    EXPECT_EQ(BackendCoins(), User().Currency->GetAmount("CO"));
}

TEST_F(WordsToSendTest, AFriendsWordGuessGameSavesTheFriendsDataWithItsLevelState) {
    auto friendsTask = std::make_shared<FriendsPlayerTask>();
    friendsTask->levelState = std::make_shared<LevelState>("doveva_1");
    LevelManager::SetCurrentTask(friendsTask);
    MakeWord("cat", 1);
    batch_.SendWordsMade(friendsTask);
    // Checked before Drain, while the save is still pending.
    EXPECT_TRUE(User().Friends->IsUserDataDirty());
    Drain();
    EXPECT_TRUE(SentCalls("storeWordsMade").empty());
    const auto saves = SentCalls("setFeaturesSeen");
    ASSERT_EQ(saves.size(), 1u);
    const auto friends = serial::Doc::parse(saves[0]->FunctionParameter.at("friends").get<std::string>());
    // The state is filed under "doveva" while its level id is "doveva_1". The friends section is
    // JSON text as well and has to be parsed on its own.
    const auto kept = serial::FromJson<LevelState>(friends.at("stats").at("doveva").at("levelState"));
    EXPECT_EQ(kept.levelId, "doveva_1");
    ASSERT_EQ(kept.wordsMade.size(), 1u);
    EXPECT_EQ(kept.wordsMade[0]->word, "cat");
    EXPECT_EQ(BackendCoins(), User().Currency->GetAmount("CO"));
}

TEST_F(WordsToSendTest, TheReminderNamesTheFirstPuzzleWordNotMadeInEitherCase) {
    task_->levelState->allWords = {"cat", "Act", "tac", "at"};
    ServicesHandler& hub = *ServicesHandler::CreateInstance();
    // Words are compared without regard to case on either side: "CAT" covers "cat" and "act"
    // covers "Act", so "tac" is the first one left in the order of allWords.
    WordsToSend::SetUnplayedWord(task_, {"CAT", "act"});
    EXPECT_EQ(hub.UnplayedLevelWord, "tac");
    // With all four words made the call writes nothing, so the "tac" from the call before still
    // stands.
    WordsToSend::SetUnplayedWord(task_, {"cat", "act", "TAC", "at"});
    EXPECT_EQ(hub.UnplayedLevelWord, "tac") << "a level with every word made names none";
}

TEST(WordsToSendStreakTest, TheStreakBreaksAndComesBackForTheUndoHint) {
    WordsToSend batch;
    batch.AddCorrectWord(Word("cat"), false);
    EXPECT_EQ(batch.ComboCountForScore(), 0) << "no streak while the combo meter is off";
    EXPECT_FALSE(batch.MakeMistake());
    for (const char* word : {"cat", "act", "tac", "at"}) {
        batch.AddCorrectWord(Word(word), true);
    }
    EXPECT_TRUE(batch.MakeMistake());
    EXPECT_EQ(batch.ComboCountForScore(), 0);
    // Were the second mistake to store the streak again, the saved 4 would become 0 and
    // RestoreCombo would have nothing to bring back.
    EXPECT_FALSE(batch.MakeMistake()) << "a second wrong word keeps the streak it broke first";
    EXPECT_EQ(batch.PreFailComboCounter(), 4);
    batch.RestoreCombo();
    EXPECT_EQ(batch.ComboCountForScore(), 4);
}

}  // namespace
