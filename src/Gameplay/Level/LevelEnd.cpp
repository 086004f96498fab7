/*
 * Ends a won level, from the last word to the screen that shows the result. MissionDone moves the
 * level to its ending state, sends the side buttons off and picks the story or the regular ending.
 * A regular level is settled at once by HandleTaskLevelWon, which gathers rewards and prices,
 * finishes the task and makes one server call; the animations then run on their own sequence and
 * show the stored result. A story level earns nothing here and just plays out. Both endings finish
 * by setting the ended state from a callback.
 */
#include <algorithm>
#include <string>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/LevelData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/ClaimTaskResult.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Dictionary/DictionaryManager.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/Level/LevelWordPlay.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Meta/FriendGameSummary.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/Serial.h"
#include "Platform/UI/CanvasGroup.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/LevelWonScreen.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"
#include "Utilities/LVDebug.h"

namespace {

// Without the first feature unlocked no letter earns XP, and without the second a perfect level
// pays no coins.
constexpr const char* kLetterPowersFeature = "default_letterPowers";
constexpr const char* kCombosFeature = "default_combos";
constexpr const char* kFriendsTaskType = "friends";
constexpr float kFirstSlideDelay = 0.1f;
constexpr float kLetterOrbsAreaLeaveTime = 1;

// Copies the entries, so the source keeps its own. The two lists must be different ones, as
// inserting a list into itself is not allowed.
void Append(ResourceList& to, const ResourceList& from) { to.insert(to.end(), from.begin(), from.end()); }

// Every character sorted by its code, in lower case: "stone" reads "enost".
std::string SortedLetters(std::string letters) {
    // The string is the function's own copy, so the caller's letters keep their order. Taking the
    // character as unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(letters.begin(), letters.end(), letters.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::sort(letters.begin(), letters.end());
    return letters;
}

}  // namespace

void LevelManager::MissionDone(float delay) {
    // A second call while the ending plays returns here, so the rewards are not granted twice. The
    // state is set below before any sequence or settlement starts.
    if (m_LevelState == LevelActivityState::LevelStateEnding) {
        return;
    }
    ClearDummyTask();
    m_LevelState = LevelActivityState::LevelStateEnding;
    SlideOutSideButtons();
    if (m_LevelFlowType == LevelFlowType::StoryFlow) {
        PlayEndOfStoryLevel(delay);
    } else {
        PlayEndOfRegularLevel(delay);
    }
}

// The buttons leave in the order they came: the friend hint first, the shuffle button last.
void LevelManager::SlideOutSideButtons() {
    // A missing slot or an empty reference is skipped, so a level with fewer buttons still plays
    // the rest. Slots 0, 1 and 4 stand at the right edge and leave towards positive x, slots 2 and
    // 3 at the left towards negative x.
    const auto slideOut = [this](std::size_t slot, float x) {
        if (slot < m_HintButtons.size()) {
            if (LevelSideButton* button = m_HintButtons[slot].Get()) {
                button->SlideTo(x, m_SideButtonSlidetime, true);
            }
        }
    };
    // The sequence waits for the intervals and not for the slides. With an m_InbetweenTime of 0.2
    // the steps start at 0.1, 0.3, 0.5 and 0.7, and the slides overlap if they last longer than
    // 0.2.
    auto sequence = DoTween::Sequence(this, "MissionDone 1");
    sequence->AppendInterval(kFirstSlideDelay);
    sequence->AppendCallback(this, [slideOut] { slideOut(4, OffscreenX); });
    sequence->AppendInterval(m_InbetweenTime);
    sequence->AppendCallback(this, [slideOut] {
        slideOut(1, OffscreenX);
        slideOut(2, -OffscreenX);
    });
    sequence->AppendInterval(m_InbetweenTime);
    sequence->AppendCallback(this, [slideOut] {
        slideOut(0, OffscreenX);
        slideOut(3, -OffscreenX);
    });
    sequence->AppendInterval(m_InbetweenTime);
    sequence->AppendCallback(this, [this] {
        if (LevelSideButton* shuffle = m_ShuffleButton.Get()) {
            shuffle->SlideTo(-OffscreenX, m_SideButtonSlidetime, true);
        }
        // Looked up when the step runs, not when the sequence is made, since the word manager may
        // be gone by then. The combo meter and the event token widget are hidden in the regular
        // flow alone.
        WordManager* words = WordManager::Instance();
        if (m_LevelFlowType == LevelFlowType::RegularFlow && words != nullptr) {
            words->ShowComboMeter(false, true);
            words->GameplayHooks().HideEventTokenWidget(true);
        }
    });
}

void LevelManager::PlayEndOfStoryLevel(float delay) {
    // The end effect is dropped just for levels whose name contains "grandmaletter". Without a
    // level object the effect plays, and the null test comes first so the name is not read then.
    const bool endEffect = m_CurrentLevelObject == nullptr ||
                           m_CurrentLevelObject->name.find("grandmaletter") == std::string::npos;
    const float duration = m_MissionWidget->AnimateStoryDone(delay, endEffect, m_WordLingerDuration);
    auto sequence = DoTween::Sequence(this, "MissionDone 2");
    // Inserted at time 0, so the ring starts to leave at once, whatever steps are appended after
    // it.
    sequence->InsertCallback(0, this, [this] { MoveLetterOrbsAreaDown(kLetterOrbsAreaLeaveTime); });
    // Waits half of the widget's animation, then fades the layer for half of the delay. With a
    // duration of 4 and a delay of 1 the fade runs from 2 to 2.5 and the level ends at 2.5;
    // without a layer it ends at 2.
    sequence->AppendInterval(duration / 2);
    if (ui::CanvasGroup* layer = m_StoryModeLayer.Get()) {
        sequence->Append(DoTween::DoFade(layer, 0.0f, delay / 2));
    }
    sequence->AppendCallback(this, [this] {
        m_LevelState = LevelActivityState::LevelStateEnded;
        if (WordManager* words = WordManager::Instance()) {
            words->EndLevel();
        }
    });
}

// The level is settled at once, so the rewards, the call and the analytics never wait for the screens.
void LevelManager::PlayEndOfRegularLevel(float delay) {
    // Comes before EndLevel because the settlement still asks the word manager for the number of
    // words made. EndLevel then returns extra time, which postpones the won screen.
    m_LastResult = HandleTaskLevelWon();
    if (WordManager* words = WordManager::Instance()) {
        delay += words->EndLevel();
    }
    auto sequence = DoTween::Sequence(this, "MissionDone 2");
    sequence->InsertCallback(0, this, [this] { MoveLetterOrbsAreaDown(kLetterOrbsAreaLeaveTime); });
    sequence->AppendInterval(delay);
    // The result is captured by value, so the screen gets this level's result even if m_LastResult
    // changes during the wait.
    sequence->AppendCallback(this, [this, result = m_LastResult] {
        // If something else has changed the state meanwhile, the ending is dropped without a
        // screen. A null result, from a failed settlement, still ends the level but shows nothing.
        if (m_LevelState != LevelActivityState::LevelStateEnding) {
            return;
        }
        m_LevelState = LevelActivityState::LevelStateEnded;
        if (result != nullptr) {
            ShowLevelWonScreen(result);
        }
    });
}

void LevelManager::ShowLevelWonScreen(const std::shared_ptr<FinishLevelResult>& result) {
    const auto mission = CurrentMission();
    const bool friendsTask = std::dynamic_pointer_cast<FriendsPlayerTask>(CurrentTask()) != nullptr;
    // The mission and the kind of task are read before the load and captured, so the callback does
    // not depend on what is current when it runs.
    LevelWonScreen::Load([this, mission, result, friendsTask](LevelWonScreen& screen) {
        // A mission that does not animate its own end, or no mission, gets the level complete
        // screen. One that does gets a screen only for a friends task.
        if (mission == nullptr || !mission->ShouldAnimateEndLevel()) {
            screen.ShowLevelComplete(*m_MissionWidget, result);
        } else if (friendsTask) {
            screen.ShowDovevaComplete(*m_MissionWidget, result);
        }
    });
}

std::shared_ptr<FinishLevelResult> LevelManager::HandleTaskLevelWon() {
    ResourceList rewards;
    ResourceList prices;
    const auto task = CurrentTask();
    // An optional hook that may add to both lists. It runs ahead of the check below, so it can be
    // handed a null task.
    if (const auto& take = LevelWordPlay::Current().TakeWordsMade) {
        take(task, rewards, prices);
    }
    const auto mission = CurrentMission();
    if (!LVDebug::Verify(task != nullptr && task->levelState != nullptr && mission != nullptr, LogTag::Gameplay,
                         "A level was won without its task, level state or puzzle")) {
        return nullptr;
    }
    // The won level clears the task's state below; the summary and the perfect score still read it.
    const auto state = task->levelState;
    const bool friendsGame = task->Task != nullptr && task->Task->type == kFriendsTaskType;

    auto earnings = task->CalcEarnings();
    const auto goal = task->Task != nullptr ? std::dynamic_pointer_cast<TaskCurrentAmountCondition>(task->Task->goal) : nullptr;
    // Raises the basic earnings to the goal's amount but never lowers them: 12 against a goal of
    // 50 becomes 50, while 60 stays 60. Goals of another condition type are left alone.
    if (UIController::InstantlyCompleteTask() && goal != nullptr) {
        earnings.basic = std::max(earnings.basic, goal->amount);
    }
    // Has to precede the status update and FinishLevel, as the event reports the task's progress
    // before this level and reads the level state that finishing clears.
    SendLevelPlayedEvent(earnings.basic, earnings.extra, earnings.wallet);
    if (const ServicesHandler* hub = ServicesHandler::Instance()) {
        hub->SendFirebaseEarnEvent("gems", earnings.basic + earnings.extra, "level_finished", "won");
    }
    Append(rewards, UpdateLetterXP(*state));

    task->UpdateStatusValuesOnFinishLevel(earnings.basic, earnings.extra,
                                          static_cast<std::int32_t>(m_CurrentLevelObject->letterSet.size()),
                                          m_CurrentLevelObject->id);
    auto result = task->FinishLevel(earnings.basic, earnings.extra, earnings.wallet);
    if (!friendsGame) {
        if (const std::int32_t coins = PerfectScoreCoins(*state); coins > 0) {
            // What Grant returns is what counts: a null means nothing was granted, and nothing is
            // added to the rewards sent with the call.
            if (auto granted = Resource::Make(ResType::Currency, coins, "CO")->Grant("perfect_score", "won", false)) {
                rewards.push_back(granted);
            }
        }
        result->RewardsForPerfect = ResourceList{};
        result->ParScore = mission->GetParScore(*state);
    }
    ServicesHandler::SendCampaignEvent();

    // A completed task is claimed on the spot. Its rewards go into two lists: one for the server
    // call and one in the result for the screen.
    if (task->IsCompleted()) {
        if (const auto region = task->RegionPlayerData()) {
            if (const auto claim = region->ClaimTask(task, true, result.get(), "played_level")) {
                Append(rewards, claim->Rewards);
                Append(result->RewardsForSequence, claim->Rewards);
            }
        }
    }
    // Read after the claim, which is handed the result and may still change it.
    Append(rewards, result->ExceededRewards);
    Append(prices, result->PostLevelPrices);
    result->MissionType = m_CurrentLevelObject->MissionType;

    for (const auto& reward : task->OnLevelWon()) {
        if (auto granted = reward->Grant("task", "won", false)) {
            result->RewardsForSequence.push_back(granted);
            rewards.push_back(granted);
        }
    }

    // One of the two calls carries the lists, so whatever is to reach the server must be appended
    // before this point.
    if (friendsGame) {
        StoreFriendGame(*task, *state, rewards, prices);
    } else {
        PlayFabManager::Instance().FinishLevelCall(rewards, prices);
    }
    if (UIController* ui = UIController::Instance()) {
        ui->UpdateInterfaceForLevelWon();
    }
    return result;
}

// The perfect level's coins: a level made without words beyond the puzzle pays for each of its words, up to
// a cap; a friends game never pays them.
std::int32_t LevelManager::PerfectScoreCoins(const ::LevelState& state) const {
    const auto mission = CurrentMission();
    const auto& config = PlayFabManager::Instance().TitleData().ConfigValues();
    // A par score above 0 means words beyond the puzzle were made, so the level is not perfect.
    // The caller keeps friends games out; nothing here tests for them.
    if (mission == nullptr || config == nullptr || mission->GetParScore(state) > 0 ||
        !UnlockedFeatures::IsUnlocked(kCombosFeature)) {
        return 0;
    }
    const auto words = static_cast<std::int32_t>(state.allWords.size());
    // With a cap of 10 words and 3 coins a word, 6 words pay 18 coins and 14 words pay 30.
    return std::min<std::int32_t>(config->perfectScoreMaxWords, words) * config->perfectScoreCoinsPerWord;
}

void LevelManager::StoreFriendGame(PlayerTask& task, const ::LevelState& state, const ResourceList& rewards,
                                   const ResourceList& prices) {
    const auto mission = CurrentMission();
    // The mission may supply its own kind of summary; without one a plain summary is stored, so
    // the game is still recorded. The fields below are filled in either way.
    auto summary = mission != nullptr ? mission->CreateNewSummary(task) : nullptr;
    if (summary == nullptr) {
        summary = std::make_shared<FriendGameSummary>();
    }
    summary->ID = task.id;
    summary->PlayFabId = UserData::Instance().PlayFabId;
    summary->InitiatedTimestamp = state.startTime;
    summary->FinishTimestamp = PlayFabManager::ServerTime();
    // Added to the local friends data before the call, so the game is there without waiting for an
    // answer.
    if (const auto& friends = UserData::Instance().Friends) {
        friends->AddLocalGame(summary);
    }
    PlayFabManager::Instance().StoreFriendGameCall(serial::ToJson(summary, serial::Mode::Sparse), rewards, prices);
}

// Grants the XP itself and returns what was granted, so calling it twice for a level would pay
// twice, although the method is const.
ResourceList LevelManager::UpdateLetterXP(const ::LevelState& state) const {
    ResourceList granted;
    const auto mission = CurrentMission();
    if (mission == nullptr || !UnlockedFeatures::IsUnlocked(kLetterPowersFeature)) {
        return granted;
    }
    std::string seen;
    for (const char letter : mission->GetLevelLetters()) {
        // A letter that occurs twice is paid once, as its amount is asked for by letter: "noon"
        // asks for n and o. The comparison is case sensitive.
        if (letter == '\0' || seen.find(letter) != std::string::npos) {
            continue;
        }
        seen.push_back(letter);
        const std::int32_t amount = state.GetXPAmountEarnedForLetter(letter);
        if (amount <= 0) {
            continue;
        }
        // The resource's id is made from the letter, so e is granted as "e_xp".
        if (auto xp = Resource::Make(ResType::Soft, amount, std::string(1, letter) + "_xp")->Grant("level_finished", "won", false)) {
            granted.push_back(xp);
        }
    }
    return granted;
}

void LevelManager::SendLevelPlayedEvent(std::int32_t xpEarned, std::int32_t extraProgressEarned,
                                        std::int32_t /*xpWalletReturn*/) {
    // Counts the level even when the event below is not sent for want of a state, mission or level
    // object.
    PlayFabManager::Instance().AddPlayerStatistics("levels", 1, nullptr);
    const auto task = CurrentTask();
    const auto mission = CurrentMission();
    const auto& state = task != nullptr ? task->levelState : nullptr;
    if (state == nullptr || mission == nullptr || m_CurrentLevelObject == nullptr) {
        return;
    }
    const std::string& letters = m_CurrentLevelObject->letterSet;
    // Counts words from 3 letters up to the size of the set, so a set of 6 allows 3 to 6 letters.
    const auto possible = DictionaryManager::WordList().GetAllWordsWithLetters(
        letters, 3, static_cast<std::int32_t>(letters.size()), nullptr);
    const WordManager* words = WordManager::Instance();
    const std::int64_t puzzleWords = mission->GetNumWordsInPuzzle();
    const auto& progress = UserData::Instance().Progress;
    const std::int64_t totalBefore = progress != nullptr ? progress->totalDistance() : 0;
    AFData data;
    data["task_prev_progress"] = std::int64_t{task->status.currentAmount};
    data["words_created"] = std::int64_t{words != nullptr ? words->CalcNumWordsMade() : 0};
    data["words_total_possible"] = static_cast<std::int64_t>(possible.size());
    data["words_bonus"] = std::int64_t{state->bonusWords};
    data["words_wrong"] = std::int64_t{state->wrongWords};
    data["words_bad"] = std::int64_t{state->badWords};
    data["words_duplicate"] = std::int64_t{state->duplicateWords};
    // The first term is widened to 64 bits, so the whole sum is. With 2 duplicate, 1 bad, 3 wrong,
    // 4 bonus and 6 puzzle words it gives 16 attempts.
    data["total_word_attempts"] =
        std::int64_t{state->duplicateWords} + state->badWords + state->wrongWords + state->bonusWords + puzzleWords;
    data["hints_used"] = std::int64_t{state->hintsUsed};
    data["level_coins_earned"] = std::int64_t{state->coinsEarned};
    data["level_coins_spend"] = std::int64_t{state->coinsSpent};
    data["level_gems"] = std::int64_t{xpEarned};
    data["distance"] = std::int64_t{xpEarned} + extraProgressEarned;
    // The saved total does not hold this level yet, so its distance is added here: 20 + 5 on top
    // of 300 gives 325. A missing progress record counts as 0.
    data["total_distance"] = std::int64_t{xpEarned} + extraProgressEarned + totalBefore;
    data["variation"] = std::string(engine::EnumName(task->Task != nullptr ? task->Task->variation : VariationType::Default));
    data["level_duration"] = static_cast<std::int64_t>(state->playDuration);
    data["duration"] = GrabTotalDuration();
    AFData event = ServicesHandler::CreateEventData("level_played", AppsFlyerContent::All, data);
    // The level's own figures win over the player's context of the same names: the progress record does not
    // count this level's distance yet, and the variation is the task's, not the saved state's.
    for (const auto& [key, value] : data) {
        event[key] = value;
    }
    // These fields are added after the merge, straight to the event, and par is sent for friends
    // tasks alone. They have to be in place before the event is converted for sending.
    if (std::dynamic_pointer_cast<FriendsPlayerTask>(task) != nullptr) {
        event["par"] = std::int64_t{mission->GetParScore(*state)};
    }
    event["words_in_level"] = puzzleWords;
    event["letters"] = SortedLetters(letters);
    ServicesHandler::SendAppsFlyerEvent("level_played", ServicesHandler::DataForPlayFab("level_played", event), false);
}
