// The sample journey played by its own words, as the script runner replays a session: every level the journey
// opens is won by tracing the words its definition in the content asks for, and the next one opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Boot.h"
#include "BootedGameFixture.h"
#include "Data/Config/GameVersionHandler.h"
#include "Data/Config/LevelData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "FrontEndFixture.h"
#include "GameLoop.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "LevelRounds.h"
#include "Progression/VizurXPWalletInfoDialog.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "Progression/VizurXPWalletSideButton.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadNodes.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Progression/LevelStartScreen.h"
#include "Progression/LevelStartScreenNodes.h"
#include "Progression/NewActivityPopup.h"
#include "Screens.h"
#include "ScriptSession.h"
#include "UI/UIController.h"

namespace {

using ::testing::HasSubstr;
using Steps = std::vector<ScriptSession::Step>;

// A ring on screen from the second level on shuffles once, as the shuffle tutorial of the second level asks.
constexpr int kFramesAfterShuffle = 60;
// The task list the main menu's Play opened comes to rest before its row is pressed.
constexpr int kFramesForTheList = 40;
// The level-up plays over the XP road before its Close takes a tap.
constexpr int kFramesForTheRoad = 120;
constexpr int kMostLevels = 60;
// Far more than a level of the sample takes from its start to the next one's.
constexpr int kMostFramesOfALevel = 3000;

// Every level of the built-in content with the words that solve it, in the order its puzzle lists them.
std::map<std::string, std::vector<std::string>> LevelWords() {
    std::map<std::string, std::vector<std::string>> words;
    const auto kinds =
        serial::FromText<std::vector<std::string>>(GameVersionHandler::ReadLocalDataFromBuild("TitleData/gameplayTypes"));
    for (const std::string& kind : kinds) {
        const auto config = MissionTypeConfig::FromText(GameVersionHandler::ReadLocalDataFromBuild("TitleData/" + kind));
        std::vector<MissionTypeConfig::LevelPtr> levels = config->tasksLevels;
        for (const auto& sized : config->levelsByWordSize) {
            levels.insert(levels.end(), sized.begin(), sized.end());
        }
        for (const auto& level : levels) {
            level->MissionType = config->type;
            level->ResetMissionInstance();
            if (const auto mission = level->Load()) {
                mission->CreatePuzzle();
                words[level->id] = mission->GetAllWordsInPuzzle();
            }
            level->ResetMissionInstance();
        }
    }
    return words;
}

// The steps that play one level from the moment the one before it ended (or the boot began): they do what the
// player did back on the main screen (`between`: collecting what a finished task or a reached XP level paid,
// closing the XP road, answering the wallet's tutorial), press the main menu's Play when `menu` says the
// player did, close the announcement of a quest the list unlocked (when `announced`), pick its task from the
// task list that Play opens when the active task is done (the Play button numbered `play`, none for 0), let it
// open, check how the one before ended, shuffle (from the second level on) and trace its words.
// The steps from the end of a level to the start of the next one (see LevelSteps).
Steps StepsToTheLevel(const Steps& between, bool menu, int play, bool announced) {
    Steps steps = between;
    if (menu) {
        steps.push_back({"wait", "until Play", 0});
        steps.push_back({"tap", "Play", 0});
    }
    if (announced) {
        steps.push_back({"wait", "until New activity!", 0});
        steps.push_back({"wait", std::to_string(kFramesAfterShuffle), 0});  // its close button slides in
        steps.push_back({"tap", "Close", 0});
    }
    if (play > 0) {
        steps.push_back({"wait", std::to_string(kFramesForTheList), 0});
        steps.push_back({"tap", "Play#" + std::to_string(play), 0});
    }
    return steps;
}

Steps LevelSteps(const std::vector<std::string>& words, std::size_t index, bool hintHeld, bool hintTaught,
                 const Steps& between, bool menu, int play, bool announced) {
    Steps steps = StepsToTheLevel(between, menu, play, announced);
    // The level before ends (its show on the level-won screen), and this one opens and comes to rest.
    steps.push_back({"wait", "level", 0});
    if (index > 0) {
        // The journey line counts the levels won: the one before was won and this one opened.
        steps.push_back({"expect", "Level " + std::to_string(index + 1) + " \u00b7", 0});
        if (hintTaught) {
            // The level after the one that paid the hint introduces it on its card and teaches it first.
            steps.push_back({"wait", "until OK", 0});
            steps.push_back({"tap", "OK", 0});
            steps.push_back({"wait", std::to_string(kFramesAfterShuffle), 0});  // the dialog goes
        }
        steps.push_back({"tap", "Shuffle", 0});
        steps.push_back({"wait", std::to_string(kFramesAfterShuffle), 0});
    }
    if (hintHeld) {
        steps.push_back({"expect", "Hint", 0});
    }
    for (const std::string& word : words) {
        steps.push_back({"trace", word, 0});
    }
    return steps;
}

// The first level's end teaches the task's bar in two steps, each closed by its OK (while learning, the
// fixture's player closes them as it picks the next task).
void AppendTheFirstLevelsTutorial(Steps& steps) {
    for (const char* header : {"until Your task grows", "until Level done"}) {
        steps.push_back({"wait", header, 0});
        steps.push_back({"wait", "30", 0});
        steps.push_back({"tap", "OK", 0});
    }
}

// What the journey did: the levels it opened, in order, and how each ended ("Level N (X) won: +P progress, ...").
struct Journey {
    std::vector<std::string> levels;
    std::vector<std::string> won;
    // The Play button of the task list that opened each level (0: the list had no part in it).
    std::vector<int> plays;
    // Whether a quest's announcement was closed before each level.
    std::vector<bool> announced;
    // Whether the main menu's Play was pressed on the way to each level.
    std::vector<bool> menuPlays;
    // What the player did back on the main screen before each level opened.
    std::vector<Steps> between;
    // The way to the level after the last, the one the journey opened again.
    Steps toTheLast;
    // Whether each level's start card introduced the hint, which the level then teaches.
    std::vector<bool> taught;
};

// Plays the journey level by level to learn its order: a session of the level's own steps starts whenever a
// level the journey has not opened before is playing, and the play stops at the first level it opens again.
class LevelByLevelHost final : public FrameHost {
public:
    LevelByLevelHost(const std::map<std::string, std::vector<std::string>>& words, std::FILE* transcript)
        : words_(words), transcript_(transcript) {}

    void BeforeFrame() override {
        // Between levels what a finished task paid shows first, then the main menu: the player collects the
        // rewards, presses the menu's Play, and picks the task the game has ready from the task list when that
        // opens instead of a level (closing a quest's announcement over it first).
        RecordWhatThePlayerDoes();
        announced_ = announced_ || engine::Object::FindObjectOfType<NewActivityPopup>() != nullptr;
        if (const int play = apptest::PlayTheActiveTaskFromTheList(); play > 0) {
            pickedPlay_ = play;
        } else if (apptest::PressTheMainMenusPlay()) {
            pickedMenu_ = true;
        }
        const LevelManager* level = LevelManager::Instance();
        if (level != nullptr && level->IsLevelPlaying() && level->CurrentLevel() != nullptr &&
            level->CurrentLevel()->id != playing_) {
            Open(level->CurrentLevel()->id);
        }
        if (session_ != nullptr) {
            session_->BeforeFrame();
        }
    }
    void AfterFrame() override {
        if (session_ != nullptr) {
            session_->AfterFrame();
        }
    }

    const Journey& journey() const { return journey_; }
    // The journey opened a level again (or one the content does not hold, or too many).
    bool done() const { return done_; }
    bool failed() const { return failed_ || (session_ != nullptr && session_->failed()); }

private:
    // As the helpers that act this frame will: a page of rewards collected, the XP road closed once it takes
    // the tap, the wallet pressed for its tutorial and its explanation closed.
    void RecordWhatThePlayerDoes() {
        const auto add = [this](std::initializer_list<ScriptSession::Step> steps) {
            between_.insert(between_.end(), steps.begin(), steps.end());
        };
        UIController* hub = UIController::Instance();
        XPRewardRoad* road = hub != nullptr ? hub->Kept<XPRewardRoad>(kVizurXPRewardRoad) : nullptr;
        auto* dialog = hub != nullptr ? hub->Kept<VizurXPWalletInfoDialog>(kVizurXPWalletInfoDialog) : nullptr;
        if (apptest::RewardScreenWaitingForATap() != nullptr) {
            add({{"wait", "until Collect", 0}, {"tap", "Collect", 0}});
        } else if (road != nullptr && road->gameObject()->activeInHierarchy()) {
            if (road->IsReadyForClose()) {
                add({{"wait", "until XP Rewards", 0}, {"wait", std::to_string(kFramesForTheRoad), 0}, {"tap", "Close", 0}});
            }
        } else if (dialog != nullptr && dialog->GetOpenCloseState() == OpenCloseState::Open && dialog->CloseButton &&
                   dialog->CloseButton->interactable()) {
            // It fades in before its Close takes a tap, and out before Play does.
            add({{"wait", std::to_string(kFramesForTheList), 0}, {"tap", "Close", 0}, {"wait", std::to_string(kFramesForTheList), 0}});
        } else if (UIController::IsOnboardingActive(VizurXPWalletSideButton::LowXPTutorial) &&
                   !(dialog != nullptr && dialog->IsOpeningOrOpen())) {
            add({{"wait", "until The wallet is almost empty", 0}, {"tap", "XP wallet", 0}});
        }
    }

    void Open(const std::string& id) {
        failed_ = failed_ || (session_ != nullptr && session_->failed());
        if (!playing_.empty()) {
            journey_.won.push_back(LevelRounds::LastWon());
        }
        playing_ = id;
        const auto words = words_.find(id);
        const bool again = std::find(journey_.levels.begin(), journey_.levels.end(), id) != journey_.levels.end();
        if (again || words == words_.end() || journey_.levels.size() == kMostLevels) {
            failed_ = failed_ || words == words_.end();
            journey_.toTheLast = StepsToTheLevel(std::exchange(between_, {}), std::exchange(pickedMenu_, false),
                                                 std::exchange(pickedPlay_, 0), std::exchange(announced_, false));
            session_.reset();
            done_ = true;
            return;
        }
        const bool hintHeld = !journey_.won.empty() && journey_.won.back().find("hints_hint1") != std::string::npos;
        hintHeld_ = hintHeld_ || hintHeld;
        // The level is open already: its own steps start after the pick, which the replay makes.
        // A level whose start card introduced the hint teaches it before the words.
        const UIController* hub = UIController::Instance();
        const LevelStartScreen* start = hub != nullptr ? hub->Kept<LevelStartScreen>(kLevelStartScreen) : nullptr;
        const bool taught = start != nullptr && std::find(start->ShownFeatures().begin(), start->ShownFeatures().end(),
                                                          "hints_hint1") != start->ShownFeatures().end();
        Steps steps = LevelSteps(words->second, journey_.levels.size(), hintHeld_, taught, {}, false, 0, false);
        steps.push_back({"wait", "100000", 0});  // until the next level opens
        journey_.levels.push_back(id);
        journey_.taught.push_back(taught);
        journey_.plays.push_back(std::exchange(pickedPlay_, 0));
        journey_.menuPlays.push_back(std::exchange(pickedMenu_, false));
        journey_.announced.push_back(std::exchange(announced_, false));
        journey_.between.push_back(std::exchange(between_, {}));
        session_ = std::make_unique<ScriptSession>(std::move(steps), transcript_);
    }

    const std::map<std::string, std::vector<std::string>>& words_;
    std::FILE* transcript_;
    std::unique_ptr<ScriptSession> session_;
    std::string playing_;
    // The Play button of the task list that opened the next level; 0 when the list had no part in it.
    int pickedPlay_ = 0;
    bool announced_ = false;
    bool pickedMenu_ = false;
    Steps between_;
    bool hintHeld_ = false;
    bool failed_ = false;
    bool done_ = false;
    Journey journey_;
};

// The progress and XP of a level's end line ("Level 3 (intro_03) won: +14 progress, +14 XP, ..."); nothing when
// it has none.
std::optional<std::pair<int, int>> ProgressAndXP(const std::string& won) {
    constexpr std::string_view kProgress = "won: +";
    constexpr std::string_view kXP = " progress, +";
    const auto progress = won.find(kProgress);
    const auto xp = won.find(kXP);
    if (progress == std::string::npos || xp == std::string::npos) {
        return std::nullopt;
    }
    std::pair<int, int> values;
    std::from_chars(won.data() + progress + kProgress.size(), won.data() + won.size(), values.first);
    std::from_chars(won.data() + xp + kXP.size(), won.data() + won.size(), values.second);
    return values;
}

void Boot() {
    RegisterScreens();
    engine::SceneManager::LoadScene(Boot::kSceneName);
}

TEST(JourneySessionTest, EveryLevelTheJourneyOpensIsWonByItsOwnWordsInOneReplayedSession) {
    Journey journey;
    std::map<std::string, std::vector<std::string>> words;
    {
        engine::TestHost host;
        words = LevelWords();
        ASSERT_GT(words.size(), 20u);
        Boot();
        apptest::MemoryTranscript transcript;
        LevelByLevelHost learner(words, transcript.file());
        for (int frame = 0; frame < kMostLevels * kMostFramesOfALevel && !learner.done(); ++frame) {
            learner.BeforeFrame();
            host.Frames(1);
            learner.AfterFrame();
        }
        ASSERT_TRUE(learner.done()) << transcript.Text();
        ASSERT_FALSE(learner.failed()) << transcript.Text();
        journey = learner.journey();
    }
    ASSERT_GT(journey.levels.size(), 10u);
    EXPECT_EQ(journey.levels.front(), "intro_01");

    // The whole journey as one session, replayed from a new player's first start.
    Steps session;
    bool hintHeld = false;
    for (std::size_t index = 0; index < journey.levels.size(); ++index) {
        // From a new player's first start the level after the one that paid the hint introduces and teaches it.
        const bool paidTheHint = index > 0 && journey.won[index - 1].find("hints_hint1") != std::string::npos;
        hintHeld = hintHeld || paidTheHint;
        const Steps level = LevelSteps(words.at(journey.levels[index]), index, hintHeld, paidTheHint || journey.taught[index],
                                       journey.between[index],
                                       journey.menuPlays[index], journey.plays[index], journey.announced[index]);
        session.insert(session.end(), level.begin(), level.end());
        if (index == 0) {
            AppendTheFirstLevelsTutorial(session);
        }
    }
    // The level after the last, the one the journey opened again.
    session.insert(session.end(), journey.toTheLast.begin(), journey.toTheLast.end());
    session.push_back({"wait", "level", 0});
    session.push_back({"expect", "Level " + std::to_string(journey.levels.size() + 1) + " \u00b7", 0});
    for (std::size_t line = 0; line < session.size(); ++line) {
        session[line].line = static_cast<int>(line + 1);
    }
    EXPECT_TRUE(hintHeld) << "the first hint unlocks in the first levels";

    engine::TestHost host;
    Boot();
    apptest::MemoryTranscript transcript;
    // The session quits when its steps are done; the bound only stops a run that goes wrong.
    const int frames = kMostLevels * kMostFramesOfALevel;
    ScriptSession replay(std::move(session), transcript.file());
    GameLoop::Run({.frames = frames, .pacer = nullptr, .host = &replay});
    const std::string text = transcript.Text();
    EXPECT_FALSE(replay.failed()) << text;
    EXPECT_THAT(text, HasSubstr("session passed"));

    // A new player's XP ration turns the first levels' gems into XP, one for one.
    int ration = 0;
    const auto player = nlohmann::json::parse(GameVersionHandler::ReadLocalDataFromBuild("TitleData/defaultPlayer"));
    for (const auto& currency : player.at("softCurrencies")) {
        ration = currency.at("ID") == "xp_ration" ? currency.at("Balance").get<int>() : ration;
    }
    EXPECT_GE(ration, 200);
    int gems = 0;
    for (std::size_t index = 0; index < journey.won.size(); ++index) {
        const auto earned = ProgressAndXP(journey.won[index]);
        ASSERT_TRUE(earned.has_value()) << journey.won[index];
        gems += earned->first;
        if (gems <= ration) {
            EXPECT_EQ(earned->second, earned->first) << journey.won[index];
        }
    }
}

}  // namespace
