/*
 * Wires the word controller to the level controller and hands it each level's pieces and saved
 * state. The callbacks stored in the word controller's seams hold a checked reference to the
 * level, while those stored in LevelWordPlay look the word controller up on each call, so neither
 * kind relies on a scene object still being there. LevelManager::Start makes the connections. Load
 * then calls InitLevelGames once the orbs exist, and the regular start of play calls
 * HandStateToRing to put golden letters and hint powers back on the ring.
 */
#include <algorithm>
#include <utility>

#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Level/LevelWordPlay.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "LetterPowers/LetterPower.h"
#include "Meta/CollectionConfig.h"
#include "Platform/Engine/GameObject.h"
#include "UI/UIController.h"

namespace {

// The word controller asks the level controller every frame; once the level controller is gone (the scene
// is being torn down) the answer is the fallback: input blocked, nothing playing.
template <class Answer, class Fallback>
auto AskLevel(const engine::Ref<LevelManager>& level, Fallback fallback, Answer answer) {
    // The return type is deduced from both returns, so the fallback must have exactly the type the
    // answer gives: bool with bool, a vector of strings with a vector of strings. Another pairing
    // does not compile.
    return [level, fallback, answer](auto&&... args) {
        LevelManager* live = level.Get();
        if (live == nullptr) {
            return fallback;
        }
        return answer(*live, std::forward<decltype(args)>(args)...);
    };
}

// The pin-point choice counts as past playing although SetHintPinPoint can lead back from it to
// playing. A level that has not started yet (LevelStateNone) does not count.
bool IsPastPlaying(LevelActivityState state) {
    return state == LevelActivityState::LevelStateHintPinPoint || state == LevelActivityState::LevelStateEnding ||
           state == LevelActivityState::LevelStateEnded;
}

// For each letter in order, the first orb with that letter that does not carry it yet takes it.
template <class Carries, class Give>
void GiveToFirstOrbOf(const std::vector<LetterOrb*>& orbs, char letter, Carries carries, Give give) {
    // The letter goes through unsigned char so that a negative char is not sign-extended: where
    // char is signed, 0xE9 would widen to 0xFFE9 and match no orb, while this way it becomes
    // 0x00E9. Skipping orbs that already carry the gift spreads duplicates: for the letters A, A
    // the second call passes over the first A orb, provided give has made carries true for it.
    const auto found = std::find_if(orbs.begin(), orbs.end(), [letter, &carries](const LetterOrb* orb) {
        return orb->Letter == static_cast<char16_t>(static_cast<unsigned char>(letter)) && !carries(*orb);
    });
    // A letter with no free orb left is dropped, so three golden As on a ring with two A orbs give
    // two golden orbs.
    if (found != orbs.end()) {
        give(**found);
    }
}

}  // namespace

// Start calls this once per level controller. Questions go through AskLevel and get a fallback
// when the level is gone; requests that return nothing test the reference themselves and then do
// nothing.
void LevelManager::ConnectWordPlay(WordManager& words) {
    const engine::Ref<LevelManager> self = this;
    auto& level = words.Seams.level;
    level.IsLevelPlaying = AskLevel(self, false, [](LevelManager& live) { return live.IsLevelPlaying(); });
    // The fallback is true here, unlike for the other yes-or-no questions, because a level that is
    // gone must not let input through.
    level.IsInputBlocked = AskLevel(self, true, [](LevelManager& live) {
        return live.CheckInputBlockActive() || live.VariationPreparing() ||
               UIController::IsOnboardingActive(ShuffleOnboardingName);
    });
    level.IsMissionAtEnd = AskLevel(self, false, [](LevelManager& live) { return live.IsMissionAtEnd(); });
    level.MissionDone = [self](float delay) {
        if (LevelManager* live = self.Get()) {
            live->MissionDone(delay);
        }
    };
    level.IsWaitingForPinPoint = AskLevel(
        self, false, [](LevelManager& live) { return live.LevelState() == LevelActivityState::LevelStateHintPinPoint; });
    level.IsPastPlaying = AskLevel(self, false, [](LevelManager& live) { return IsPastPlaying(live.LevelState()); });
    // An unset list, as Load leaves it when the mission type is unknown, is turned into an empty
    // one, which also gives the answer the same type as the fallback.
    level.AvailableHintTypes = AskLevel(self, std::vector<std::string>{}, [](LevelManager& live) {
        return live.AvailableHintTypes().value_or(std::vector<std::string>{});
    });
    level.ShowPinPointHintState = [self](bool active) {
        if (LevelManager* live = self.Get()) {
            live->ShowPinPointHintState(active);
        }
    };
    level.HideHintOnboarding = [self] {
        if (LevelManager* live = self.Get()) {
            live->HideHintOnboarding();
        }
    };
    level.IsReadyForAutoWordTutorials =
        AskLevel(self, false, [](LevelManager& live) { return live.IsReadyForAutoWordTutorials(); });
    level.AllowAutoWordTutorials = AskLevel(self, false, [](LevelManager& live) { return live.AllowAutoWordTutorials(); });
    level.DoFriendHint = [self](std::function<void(bool)> done) {
        if (LevelManager* live = self.Get()) {
            live->StartCoroutine(live->DoFriendHint(std::move(done)));
        } else if (done) {
            // The caller still gets its result when the level is gone; without this call it would
            // wait for a callback that never comes.
            done(false);
        }
    };
    // The words made go into the in-level dictionary, loaded on first use.
    words.Seams.hub.InLevelDictionary = []() -> DictionaryDialog* {
        UIController* hub = UIController::Instance();
        return hub != nullptr ? hub->LoadDictionaryDialog() : nullptr;
    };
    // The styler asks for the collection each time instead of being given one, since the task and
    // the level request can change after this connection is made. An empty id means no collection.
    if (words.m_LetterStyler) {
        words.m_LetterStyler->ActiveCollectionId = [] {
            const auto task = CurrentTask();
            const auto collection = GetActiveCollectionForTask(task != nullptr ? task->Task.get() : nullptr);
            return collection != nullptr ? collection->id : std::string();
        };
    }
    ConnectBatchAndHints();
}

// The level's batch of words made and its hints are the scene's word controller's own. Answers already set
// by whoever built the level's word play otherwise stand.
void LevelManager::ConnectBatchAndHints() {
    // This set of answers is static and can outlast the scene. A later level controller finds the
    // functions filled and leaves them, so each one must fetch WordManager::Instance() when
    // called; a captured word controller would dangle after a scene change.
    LevelWordPlay& play = LevelWordPlay::Current();
    if (!play.TakeWordsMade) {
        play.TakeWordsMade = [](const std::shared_ptr<PlayerTask>& task, ResourceList& rewards, ResourceList& prices) {
            if (WordManager* words = WordManager::Instance()) {
                words->WordsMadeBatch().TakeWordsMade(task, &rewards, &prices);
            }
        };
    }
    if (!play.SendWordsMade) {
        play.SendWordsMade = [](const std::shared_ptr<PlayerTask>& task) {
            if (WordManager* words = WordManager::Instance()) {
                words->WordsMadeBatch().SendWordsMade(task);
            }
        };
    }
    if (!play.HintLevelSource) {
        play.HintLevelSource = []() -> HintLevel* {
            WordManager* words = WordManager::Instance();
            return words != nullptr ? &words->Hints() : nullptr;
        };
    }
    if (!play.WordHintsSource) {
        play.WordHintsSource = []() -> WordHints* {
            WordManager* words = WordManager::Instance();
            return words != nullptr ? &words->Hints().Hints() : nullptr;
        };
    }
}

// While the pin-point hint waits for a tile, the buttons that would start something else step aside and the
// dark-mode layer lets the tiles' shadows show.
void LevelManager::ShowPinPointHintState(bool active) {
    // Changes the state only between playing and choosing, so cancelling the hint on a level that
    // is already ending does not set it playing again. The buttons and the dark layer below follow
    // the flag in either case.
    SetHintPinPoint(active);
    ShowHintButtons(!active);
    const auto& progress = UserData::Instance().Progress;
    // Leaving the hint does not show the shuffle button unconditionally: a player whose level
    // counter is still 0 does not get it, the same rule Load applies.
    ShowShuffleButton(!active && progress != nullptr && progress->levelCounter() > 0, m_LevelFlowType);
    if (engine::GameObject* dark = m_DarkModeLayer.Get()) {
        // The layer is scaled to zero rather than deactivated because Update sets its active flag
        // from the dark-mode setting and would switch it back on at the next frame.
        dark->transform()->SetLocalScale(engine::Vector3::one() * (active ? 0.0f : 1.0f));
    }
}

// The level's variation and collection game, made once the ring is, and given the level's pieces.
void LevelManager::InitLevelGames(WordManager& words, const std::shared_ptr<PlayerTask>& task, const LevelData& level,
                                  const Mission& mission) {
    // Needs the letter orbs to exist already, which is why Load calls it after CreateLetterOrbs.
    // The variation is set up before the collection, and the trail's cancel rule is read after
    // both.
    LevelGameplayHooks& hooks = words.GameplayHooks();
    // Null when the mission has no tile lists. The variation then keeps its default tiles, while
    // the collection receives the null pointer itself.
    const TileList* firstTiles = mission.Tiles().Lists.empty() ? nullptr : &mission.Tiles().Lists.front();
    VariationSetup variation;
    variation.kind = DetermineVariation();
    variation.task = task;
    variation.level = &level;
    variation.styler = words.m_LetterStyler.Get();
    // The variation gets the activated orbs alone; the collection further down gets all of them.
    for (LetterOrb* orb : words.AllLetterOrbs) {
        if (orb->IsActivated) {
            variation.orbs.push_back(orb);
        }
    }
    if (firstTiles != nullptr) {
        variation.tiles = *firstTiles;
    }
    hooks.InitVariation(std::move(variation));
    CollectionSetup collection;
    collection.level = &level;
    collection.task = task;
    collection.frame = words.m_WordFrame.Get();
    collection.tiles = firstTiles;
    collection.styler = words.m_LetterStyler.Get();
    collection.allOrbs = words.AllLetterOrbs;
    hooks.InitCollection(std::move(collection));
    if (FingerTrail* trail = words.FingerTrail()) {
        trail->CanCancelWord = hooks.AllowCancelWord();
    }
}

// A null task is normal here: StartGame passes one for a story level, and the orbs then keep the
// values they have.
void LevelManager::ShowLetterPowerValues(const std::shared_ptr<PlayerTask>& task) const {
    const WordManager* words = WordManager::Instance();
    if (task == nullptr || words == nullptr) {
        return;
    }
    for (LetterOrb* orb : words->AllLetterOrbs) {
        orb->SetPowerValue(*task);
    }
}

// A resumed ring shows the arrangement the player last made a word on; golden letters and hint powers go to
// the first orb carrying their letter.
void LevelManager::HandStateToRing(WordManager& words, const ::LevelState& state, bool resumed) {
    // The highest shuffle count among the saved words wins, whatever their order: counts of 0, 2
    // and 1 restore 2. Null entries keep the running value, and with no words made the count is 0.
    if (resumed) {
        int shuffles = 0;
        for (const auto& made : state.wordsMade) {
            shuffles = made != nullptr ? std::max(shuffles, made->shuffles) : shuffles;
        }
        words.RestoreShuffles(shuffles);
    }
    const auto& orbs = words.AllLetterOrbs;
    for (const char letter : state.golden.value_or(std::vector<char>{})) {
        GiveToFirstOrbOf(orbs, letter, [](const LetterOrb& orb) { return orb.IsGolden; }, [resumed](LetterOrb& orb) {
            // The flag is true for a fresh level and false for a resumed one, where the letter was
            // already golden before.
            orb.MakeGolden(!resumed);
            orb.DoPowerShine(LetterPower::GoldenLetters, 0);
        });
    }
    for (const auto& power : state.hintPowers) {
        if (power == nullptr) {
            continue;
        }
        // Hint powers follow the same rule as golden letters but test ActiveHint, so one orb can
        // carry both a golden letter and a hint.
        GiveToFirstOrbOf(orbs, power->letter, [](const LetterOrb& orb) { return orb.ActiveHint.has_value(); },
                         [&power](LetterOrb& orb) {
                             orb.MakeHintPower(power->hintType, false);
                             orb.DoPowerShine(LetterPower::Hints, 0);
                         });
    }
}
