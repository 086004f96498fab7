// What happens to a word when the finger lifts: its classification, the feedback for wrong, duplicate and
// bad words with the breaking of the streak, and for a correct word its coins, rewards and reports.
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/PiggyBankUpgrade.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/Dictionary/DictionaryManager.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/Effects/LevelEffectHooks.h"
#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "LetterPowers/LetterPowerConfig.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "Meta/EventsData.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/Image.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

constexpr const char* kCoin = "CO";
// The first coin from the letters starts half a second after the word, and each later one a tenth
// of a second after the one before.
constexpr float kFirstLetterCoinDelay = 0.5f;
constexpr float kLetterCoinInterval = 0.1f;
// The golden interval separates the shines of successive golden orbs, the power interval those of
// successive coins from one orb.
constexpr float kGoldenShineInterval = 0.15f;
constexpr float kPowerShineInterval = 0.2f;
constexpr float kPiggyAnimationAfterFly = 0.3f;

bool IsCorrect(WordResult result) { return result == WordResult::BonusWord || result == WordResult::PuzzleWord; }

const char* Present(bool present) { return present ? "ok" : "null"; }

}  // namespace

// Only the dictionary, the user's events and the current task decide the answer. The other pieces
// named in the message are there for diagnosis: a missing frame alone does not stop a submission.
bool WordManager::SubmissionCanRun() const {
    const bool dictionary = DictionaryManager::Instance() != nullptr;
    const UserData* user = UserData::GetInstance();
    const bool events = user != nullptr && user->Events != nullptr;
    const std::shared_ptr<PlayerTask>& task = LevelManager::CurrentTask();
    if (dictionary && events && task != nullptr) {
        return true;
    }
    const std::string message = fmt::format(
        "Something was null: frame={0} word=\"{1}\" combo={2} dictionary={3} topbar={4} level={5} events={6} task=\"{7}\"",
        Present(m_WordFrame.Get() != nullptr), CurrentWord(), Present(m_ComboMeter != nullptr), Present(dictionary),
        Present(static_cast<bool>(Seams.hub.ShowDictionaryHighlight)), Present(static_cast<bool>(Seams.level.IsLevelPlaying)),
        Present(events), task != nullptr ? task->id : "null");
    sdk::crash::RecordException(std::runtime_error(message));
    return false;
}

// Freezes the word as it stands: text, time, orbs in touch order and shuffles so far. It must run
// before the touched letters are reset. The time is cut to whole milliseconds, so 12.3456 seconds
// becomes 12345.
std::shared_ptr<WordMadeAt> WordManager::MakeWordMadeAt() const {
    auto made = std::make_shared<WordMadeAt>();
    made->word = CurrentWord();
    made->makingTimeMs = static_cast<int32_t>(m_TimeFromLevelStart * 1000.0f);
    // Orbs are recorded by their index in the letter set, which keeps two orbs with the same
    // letter apart.
    for (const LetterOrb* orb : m_TouchedLetters) {
        made->orbs.push_back(orb->LetterSetIndex);
    }
    made->shuffles = m_ShuffleCount;
    return made;
}

// Classifies the touched word in three steps: its length gives TooShort or DoesntExist, the
// dictionary raises that to BonusWord or BadWord, and the mission may replace the dictionary's
// answer. The result then picks the branch for correct, bad or refused words. Returns the seconds
// the word's effects take, which is 0 for everything but a correct word.
float WordManager::OnTouchUpSubmit() {
    if (!SubmissionCanRun()) {
        // The finger has lifted: a word kept touched would carry on into the next one.
        ResetWordLettersUI();
        return 0;
    }
    const int touched = static_cast<int>(m_TouchedLetters.size());
    WordHints& hints = Hints().Hints();
    AutoWordHints& autoHints = Hints().Auto();
    // Counts single-letter touches since the last word the dictionary knew; such a word sets the
    // count back to 0 below.
    if (touched == 1) {
        ++autoHints.m_NumOneLetterWordsMade;
    }
    m_Context = std::make_shared<LevelContext>();
    LevelContext& context = *m_Context;
    // A provisional result, which stands when the dictionary does not know the word.
    context.wordResult = touched >= MIN_LEVEL_WORD_LENGTH ? WordResult::DoesntExist : WordResult::TooShort;
    context.touchedLetters = m_TouchedLetters;
    context.wordMade = MakeWordMadeAt();
    const std::string& word = context.wordMade->word;
    if (const WordDefinition* definition = DictionaryManager::WordList().ValidateWord(word)) {
        context.wordDefinition = *definition;
        context.wordResult = definition->IsBadWord ? WordResult::BadWord : WordResult::BonusWord;
        autoHints.HideSwipeDragOnboarding();
        // Keeps one entry for each word, however often it is made. Bad words are listed too.
        if (std::find(m_AlreadyMadeWords.begin(), m_AlreadyMadeWords.end(), word) == m_AlreadyMadeWords.end()) {
            m_AlreadyMadeWords.push_back(word);
        }
        autoHints.m_NumOneLetterWordsMade = 0;
        autoHints.m_TimeUntilLastLetterFlowHint = AutoWordHints::BlinkWaitAfterWord;
        // When the mission is gone the dictionary's classification stands.
        if (const std::shared_ptr<Mission> mission = m_Mission.lock()) {
            const WordResult answer = mission->MissionWordMade(&context, *context.wordMade, false);
            // BonusWord from the mission adds nothing to the dictionary's answer and is ignored,
            // so a BadWord stays a BadWord. Another answer, such as PuzzleWord or AlreadyMade,
            // takes its place.
            if (answer != WordResult::BonusWord) {
                context.wordResult = answer;
            }
        }
        // Sent before the word changes the batch, so listeners get the streak as it was before
        // this word. A word the dictionary does not know is not reported here; WordAnswered below
        // covers it.
        WordReported().Invoke(word, context.wordResult, m_WordsToSend->ComboCountForScore());
    }
    // The hint hand reads the outcome of the last submission.
    autoHints.m_LastWordResult = context.wordResult;
    // A lift without a touched letter is not announced as an answer.
    if (touched > 0) {
        WordAnswered().Invoke(word, context.wordResult);
    }

    float delay = 0;
    if (IsCorrect(context.wordResult)) {
        delay = HandleCorrectWordMade(context);
        // A puzzle word resets the counters of the rewarded video hint, a bonus word only its
        // count of mistakes.
        if (context.wordResult == WordResult::PuzzleWord) {
            hints.ResetRewardedVideoHintCounters();
        } else {
            hints.ResetRewardedVideoHintMistakes();
        }
    } else if (context.wordResult == WordResult::BadWord) {
        // A bad word still enters the dictionary and clears the mistakes, and this branch does not
        // call BreakStreak, so the streak survives it.
        AddToDictionary(context.wordDefinition ? &*context.wordDefinition : nullptr);
        if (WordFrame* frame = m_WordFrame.Get()) {
            frame->ShowBadWordMessage();
            frame->WrongWordMade(0.5f);
        }
        if (::LevelState* state = LevelState()) {
            state->IncBadWord();
        }
        hints.ResetRewardedVideoHintMistakes();
    } else {
        HandleWrongWord(context, touched);
        // HandleWrongWord has already reset the letters, the combo look and the submit clock for
        // the other refused words. A duplicate leaves those to the common steps below.
        if (context.wordResult != WordResult::AlreadyMade) {
            return 0;
        }
    }
    if (touched > 0) {
        ResetWordLettersUI();
    }
    // Runs after the batch has taken in the word or the mistake, so the meter and the orbs show
    // the new streak. A word under the minimum length leaves the combo look alone.
    if (touched >= MIN_LEVEL_WORD_LENGTH) {
        UpdateComboAppearance();
        hints.SetTimeSinceLastSubmit(0);
    } else {
        hints.SetTimeSinceLastSubmit(kShortSubmitTime);
    }
    return delay;
}

// The word frame's letters fly to the tiles and show them as they land; a level without a frame shows them at
// once, or the letters found would never appear.
void WordManager::ShowLettersWithoutFrame(const LevelContext& context) {
    // The lists may hold null tiles, which are passed over.
    const auto show = [](const TileList& tiles) {
        for (const GridTilePtr& tile : tiles) {
            if (tile != nullptr) {
                tile->ActivateCharacter();
            }
        }
    };
    show(context.playedTiles);
    for (const TileList& word : context.completedWords) {
        show(word);
    }
}

// Handles both duplicates and refused words. A duplicate gets its message, breaks the streak and
// is counted, then returns early because the caller finishes it. A refused word is finished here.
// With no touched letters, only the frame is told.
void WordManager::HandleWrongWord(LevelContext& context, int touched) {
    const bool alreadyMade = context.wordResult == WordResult::AlreadyMade;
    WordHints& hints = Hints().Hints();
    // A single touched letter is not held against the player as a wrong input.
    if (touched >= 2) {
        hints.CountWrongInput();
    }
    // The player traced further and drew the finger back to one letter, as when four touched
    // letters shrink to one. That is taken as a cancelled word: no message, and the frame gets a
    // delay of 0.
    const bool slidBackToOne = touched == 1 && m_TouchedLettersMax > 1;
    if (WordFrame* frame = m_WordFrame.Get()) {
        if (alreadyMade) {
            frame->ShowAlreadyFoundMessage(context);
        } else if (touched > 0 && !slidBackToOne) {
            frame->ShowRefusedWordMessage(context.wordResult);
        }
        // A cancelled word comes first with 0, then a duplicate with 0.5; other refused words get
        // 0.4.
        frame->WrongWordMade(slidBackToOne ? 0.0f : alreadyMade ? 0.5f : 0.4f);
    }
    // Duplicates of sufficient length break the streak as well. Shorter touches leave it alone.
    if (touched >= MIN_LEVEL_WORD_LENGTH) {
        BreakStreak();
    }
    ::LevelState* state = LevelState();
    if (alreadyMade) {
        if (state != nullptr) {
            state->IncDuplicateWord();
        }
        return;
    }
    if (touched >= MIN_LEVEL_WORD_LENGTH) {
        if (state != nullptr) {
            state->IncWrongWordMade();
        }
        Hints().Auto().HideSwipeDragOnboarding();
        // Comes after the last use of the touched letters, with the streak already broken, so the
        // combo look that follows shows the broken streak.
        ResetWordLettersUI();
        UpdateComboAppearance();
        hints.SetTimeSinceLastSubmit(0);
    } else if (touched > 0) {
        ResetWordLettersUI();
        hints.SetTimeSinceLastSubmit(kShortSubmitTime);
    }
}

// The batch decides what the mistake means: its answer chooses between offering the undo hint and
// hiding it. The count of correct words in a row drops to 0 either way.
void WordManager::BreakStreak() {
    m_NumCorrectWordsInARow = 0;
    if (m_WordsToSend->MakeMistake()) {
        m_ComboMeter->ShowUndoHint();
    } else {
        m_ComboMeter->HideUndoHint();
    }
}

// Pays the word, records it in the batch and shows it. In the story flow the whole block of coins,
// streak and rewards is skipped, while the frame, the dictionary, the sound and the hint powers
// still run. Returns the longer of the collection's and the frame's time.
float WordManager::HandleCorrectWordMade(LevelContext& context) {
    const std::shared_ptr<Mission> mission = m_Mission.lock();
    // The checks stop at the first that fails, and the word then earns nothing and adds no delay.
    if (!LVDebug::Verify(mission != nullptr, LogTag::Gameplay, "Mission missing.") ||
        !LVDebug::Verify(context.wordMade != nullptr, LogTag::Gameplay, "Context corrupt (wordMade).") ||
        !LVDebug::Verify(!context.touchedLetters.empty(), LogTag::Gameplay, "Context corrupt (touchedLetters).")) {
        return 0;
    }
    // Filled in before the context goes to the hooks and the frame, which receive it further down.
    context.lettersTarget = mission->GetLetterTarget();
    const std::string& word = context.wordMade->word;
    // The word the automatic hint was pointing at has been found, so the hint must let go of it.
    if (std::string& hinted = Hints().Auto().m_WordForHint; word == hinted) {
        hinted.clear();
    }
    const bool piggyUnlocked = UnlockedFeatures::IsUnlocked("default_piggyBank");
    const auto piggyConfig = PiggyBankState::FindActivePiggyBankConfig();
    // Without an active configuration the piggy bank's limit is passed on as 0.
    const int piggyLimit = piggyConfig != nullptr ? piggyConfig->limit : 0;
    ResourceList allRewards;
    int coinsToAnimate = 0;
    float extraDelay = 0;

    if (!m_StoryFlow) {
        // Read before AddCorrectWord below, so the combo coins and tokens are worked out from the
        // streak the word was made on, not from the one it leads to.
        const int streak = m_WordsToSend->ComboCountForScore();
        const int comboLevel = ComboLevelForCount(streak);
        const Resource wordReward(ResType::Currency, ::ComboMeter::GetCoinsForWordMade(context.wordResult), kCoin);
        const Resource comboReward(ResType::Currency, ::ComboMeter::GetCoinsForCombo(streak, context.wordResult), kCoin);

        ++m_NumCorrectWordsInARow;
        m_WordsToSend->AddCorrectWord(context.wordMade, m_ComboMeter->ShouldShow());
        m_ComboMeter->HideUndoHint();
        // A bonus word counts once, whatever coins it earns.
        if (context.wordResult == WordResult::BonusWord) {
            if (::LevelState* state = LevelState()) {
                state->IncBonusWord();
            }
        }
        // An amount of 0 is neither reported nor granted. Word coins and combo coins are handled
        // apart, because they are reported and booked differently.
        if (wordReward.Amount >= 1) {
            HandleCoinsForCorrectWordMade(wordReward, context.wordResult, false, piggyUnlocked, piggyLimit,
                                          coinsToAnimate, allRewards);
        }
        if (comboReward.Amount >= 1) {
            HandleCoinsForCorrectWordMade(comboReward, context.wordResult, true, piggyUnlocked, piggyLimit,
                                          coinsToAnimate, allRewards);
        }
        LevelGameplayHooks& hooks = GameplayHooks();
        hooks.AwardComboTokens(comboLevel, ::ComboMeter::MaxComboLevel());
        const ResourceList variationRewards = hooks.GrantVariationRewards(context, context.wordResult);
        allRewards.insert(allRewards.end(), variationRewards.begin(), variationRewards.end());
        // A negative answer from the collection counts as no wait.
        extraDelay = std::max(0.0f, hooks.CollectionWordMade(context));
        // The letter rewards of a bonus word go to the piggy bank, so while that is locked there
        // is nowhere to put them and they are not rolled.
        if (context.wordResult != WordResult::BonusWord || piggyUnlocked) {
            GiveLetterPowerRewards(context, piggyUnlocked, piggyLimit, allRewards);
        }
        if (ScoreManager* score = ScoreManager::Instance()) {
            score->m_CorrectWordInARowCount = m_WordsToSend->ComboCountForScore();
        }
        // Holds the granted rewards of the word, its letters and the variations. Coins put into
        // the piggy bank are not among them.
        m_WordsToSend->AddRewards(allRewards);
    }

    WordFrame* frame = m_WordFrame.Get();
    // The frame is given the coins of the word and combo only; the letters' coins fly from their
    // orbs on their own schedule.
    const float frameDelay = frame != nullptr ? frame->CorrectWordMade(context, coinsToAnimate) : 0.0f;
    if (frame == nullptr) {
        ShowLettersWithoutFrame(context);
    }
    // The two effects run side by side, so the longer one counts: 1.2 for the collection and 0.8
    // for the frame give 1.2.
    const float result = std::max(extraDelay, frameDelay);
    // Read again after the batch took the word, so the message and the sound use the new count.
    const int comboCount = m_WordsToSend->ComboCountForScore();
    if (!m_StoryFlow && frame != nullptr) {
        // A bonus word says so on its badge: without it the player could not tell it from a word of the grid.
        frame->ShowWordMessage(comboCount, context.wordResult == WordResult::BonusWord, m_ComboMeter->ShouldShow());
    }
    AddToDictionary(context.wordDefinition ? &*context.wordDefinition : nullptr);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->MakeWordSound(static_cast<int>(context.touchedLetters.size()), comboCount);
    }
    for (const LetterOrb* orb : context.touchedLetters) {
        LetterUsedReported().Invoke(orb->Letter, CurrentComboCount());
    }
    Hints().ProcessHintPower(context.touchedLetters);
    return result;
}

// Goes through the orbs in touch order with one running coin delay, so coins from different
// letters do not leave together. With two golden letters and no piggy coins, the coins start at
// 0.5 and 0.6 seconds and the shines at 0 and 0.15. On a bonus word one orb can pay twice, for the
// piggy-bank power and for being golden.
void WordManager::GiveLetterPowerRewards(LevelContext& context, bool piggyUnlocked, int piggyLimit,
                                         ResourceList& allRewards) {
    const bool bonusWord = context.wordResult == WordResult::BonusWord;
    const bool isForPiggyBank = bonusWord;
    // Without the piggy-bank power in the title data no letter rolls for it.
    const auto piggyPower = bonusWord && piggyUnlocked ? LetterPowersConfig::Power(LetterPower::PiggyBank) : nullptr;
    float coinFromLettersDelay = kFirstLetterCoinDelay;
    float shineDelay = 0;
    const Resource coin(ResType::Currency, 1, kCoin);
    for (LetterOrb* orb : context.touchedLetters) {
        // Each touched orb rolls separately, so one word may yield several piggy coins or none.
        if (piggyPower != nullptr && piggyPower->RollDice(orb->Letter)) {
            GiveLetterPowerReward(coin, LetterPower::PiggyBank, isForPiggyBank, piggyLimit, allRewards, *orb,
                                  coinFromLettersDelay, engine::Vector3::zero(), orb->PiggyPowerIcon.Get());
        }
        // A golden letter needs no roll. On a bonus word its coin goes to the piggy bank instead
        // of the balance.
        if (orb->IsGolden) {
            GiveLetterPowerReward(coin, LetterPower::GoldenLetters, isForPiggyBank, piggyLimit, allRewards, *orb,
                                  coinFromLettersDelay, engine::Vector3::zero(), nullptr);
            orb->DoPowerShine(LetterPower::GoldenLetters, shineDelay);
            shineDelay += kGoldenShineInterval;
        }
    }
}

// Takes one reward, for the word or its combo, to its place: a puzzle word's coins are granted to
// the player, a bonus word's go into the piggy bank. Adds to the caller's count of coins to
// animate and to its list of rewards.
void WordManager::HandleCoinsForCorrectWordMade(const Resource& reward, WordResult wordResult, bool isForCombo,
                                                bool isPiggyBankUnlocked, int piggyBankLimit,
                                                int& coinsToAnimateFromWord, ResourceList& allRewards) {
    const bool bonusWord = wordResult == WordResult::BonusWord;
    // Without the piggy bank a bonus word earns no coins.
    if (bonusWord && !isPiggyBankUnlocked) {
        return;
    }
    // Counted before the destination is chosen, so coins bound for the piggy bank are animated and
    // included in the level's earnings too.
    coinsToAnimateFromWord += reward.Amount;
    if (::LevelState* state = LevelState()) {
        state->coinsEarned += reward.Amount;
    }
    CoinsForWordReported().Invoke(reward, wordResult, isForCombo);
    if (bonusWord) {
        if (const auto& piggyBank = UserData::Instance().PiggyBank) {
            piggyBank->AddReward(piggyBankLimit, reward);
        }
        // Leaving here keeps a piggy coin from being granted as well, which would pay it twice.
        return;
    }
    // Combo coins and word coins are booked under separate sources. A grant that returns nothing
    // is left out of the rewards.
    if (ResourcePtr granted = reward.Grant(isForCombo ? "gameplay_combo" : "gameplay_puzzle_word", "won", false)) {
        allRewards.push_back(granted);
    }
}

// Books the reward at once and then schedules one flight for each coin. The delay belongs to the
// caller and moves on with each coin: three coins from 0.5 start at 0.5, 0.6 and 0.7, and the next
// orb continues from 0.8.
void WordManager::GiveLetterPowerReward(const Resource& reward, LetterPower power, bool isForPiggyBank,
                                        int piggyBankLimit, ResourceList& allRewards, LetterOrb& orb,
                                        float& coinFromLettersDelay, engine::Vector3 offset, ui::Image* piggyAnim) {
    if (isForPiggyBank) {
        if (const auto& piggyBank = UserData::Instance().PiggyBank) {
            piggyBank->AddReward(piggyBankLimit, reward);
        }
    } else {
        // The source is formed from the enumerator's name, so renaming a LetterPower changes the
        // name its grants are booked under.
        const std::string source = "gameplay_" + Strings::ToLowercaseUnderscores(engine::EnumName(power));
        if (ResourcePtr granted = reward.Grant(source, "won", false)) {
            allRewards.push_back(granted);
        }
    }
    if (::LevelState* state = LevelState()) {
        state->coinsEarned += reward.Amount;
    }
    if (piggyAnim != nullptr) {
        orb.AnimatePiggyPowerIcon(reward.Amount);
    }
    const std::string currencyId = reward.ID();
    for (int i = 0; i < reward.Amount; ++i) {
        // Announced now, before the delay, because the reward is already granted while its coin
        // has yet to fly. Each start needs one matching end, given by the callback below or by
        // FlyPowerIcon. Piggy coins have no such pair.
        if (!isForPiggyBank) {
            CurrencyCounters::FlyStarted().Invoke(currencyId, 1);
        }
        auto sequence = DoTween::Sequence(&orb, "Scoremanager.GiveReward");
        sequence->AppendInterval(coinFromLettersDelay);
        // Runs after the delay, when the orb or its icon may be gone, so both are held by
        // references that are checked and the other values are copied.
        sequence->AppendCallback(&orb, [orbRef = engine::Ref<LetterOrb>(&orb), iconRef = engine::Ref<ui::Image>(piggyAnim),
                                        power, isForPiggyBank, offset, currencyId, i] {
            LetterOrb* live = orbRef.Get();
            if (live == nullptr) {
                // No orb is left to fly from, but the start announced earlier must still be
                // closed, or the counter would go on holding the coin back.
                if (!isForPiggyBank) {
                    CurrencyCounters::FlyEnded().Invoke(currencyId, 1);
                }
                return;
            }
            // Later coins of the same reward shine later: 0, 0.2 and 0.4 seconds for three.
            live->DoPowerShine(power, kPowerShineInterval * static_cast<float>(i));
            FlyPowerIcon(*live, iconRef.Get(), isForPiggyBank, offset, currencyId);
        });
        coinFromLettersDelay += kLetterCoinInterval;
    }
}

// Flies one coin from the power's icon, or from the orb when there is no icon, to the piggy bank
// or the currency counter. The counter branch must end in exactly one FlyEnded, whether or not the
// flight takes place.
void WordManager::FlyPowerIcon(LetterOrb& orb, ui::Image* piggyAnim, bool toPiggyBank, engine::Vector3 offset,
                               const std::string& currencyId) {
    ScoreManager* score = ScoreManager::Instance();
    engine::Transform* from = piggyAnim != nullptr ? piggyAnim->transform() : orb.transform();
    if (toPiggyBank) {
        const auto tutorialCheck = [](ui::Image*, const ScoreManager::Finish& finish) {
            LevelGameplayHooks::CheckPiggyBankTutorial(finish);
        };
        // Nothing was announced for a piggy coin and its value is already booked, so without the
        // score manager the flight is simply dropped.
        if (score == nullptr) {
            return;
        }
        // The flight may come back null; then the piggy bank's animation is not asked for either.
        if (auto flight = score->IconFly(from, offset, nullptr, engine::Vector3::zero(), 0,
                                         ScoreManager::IconFlyType::ToPiggyBank, nullptr, -1, tutorialCheck)) {
            flight->AppendInterval(kPiggyAnimationAfterFly);
            flight->AppendCallback([] { LevelEffectHooks::PiggyBankAnimationWanted().Invoke(); });
        }
        return;
    }
    // The counter holds the coin back until it lands, so a coin that cannot fly lands at once.
    const auto land = [currencyId] { CurrencyCounters::FlyEnded().Invoke(currencyId, 1); };
    // A missing score manager and a refused flight both end as a null flight, so one test below
    // covers them.
    auto flight = score != nullptr ? score->IconFly(from, offset, CurrencyCounters::Target(currencyId),
                                                    engine::Vector3::zero(), 0, ScoreManager::IconFlyType::Golden)
                                   : nullptr;
    if (flight == nullptr) {
        land();
        return;
    }
    // Added to the end of the flight, so the counter takes the coin when it arrives.
    flight->AppendCallback(land);
}

// Accepts null, since a context may carry no definition.
void WordManager::AddToDictionary(const WordDefinition* wordDefinition) {
    if (wordDefinition == nullptr) {
        return;
    }
    // A bad word is added to the dictionary dialog but does not draw attention to the dictionary
    // button.
    if (!wordDefinition->IsBadWord) {
        WordPlaySeams::Announce(Seams.hub.ShowDictionaryHighlight);
    }
    // A level without the hook and a hook that answers null are treated alike: the word is not
    // listed.
    if (DictionaryDialog* dialog = WordPlaySeams::Ask(Seams.hub.InLevelDictionary, static_cast<DictionaryDialog*>(nullptr))) {
        dialog->AddItem(*wordDefinition, false);
    }
}
