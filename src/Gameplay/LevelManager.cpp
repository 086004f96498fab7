/*
 * Runs a level from choosing it to playing it, and answers questions about its state, task and
 * time. Load picks the level, makes its mission, prepares the task's saved state and builds the
 * ring; StartGame then moves the state from none to playing and, in the regular flow, either
 * resumes the saved state or fills a fresh one. The current task and the pause lock are static, so
 * they survive a new controller, while the mission widget, pause holder and progress triggers
 * belong to this one. Load must have run before play starts, and StartGame calls it itself unless
 * told that the level start already did.
 */
#include "Gameplay/LevelManager.h"

#include <algorithm>

#include "Data/Config/LevelData.h"
#include "Data/Config/MissionData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Batch/ProgressCacheTriggers.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Dictionary/DictionaryManager.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/Level/LevelWordPlay.h"
#include "Gameplay/Missions/BoardView.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "GameSetup/ServicesHandler.h"
#include "LetterPowers/LetterPowerConfig.h"
#include "Meta/CollectionsConfig.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "LetterPowers/LevelVariationsConfig.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Time.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Ads/AdManager.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Lockable.h"
#include "Utilities/Strings.h"

namespace {

// Anchored y of the letter area when lowered and when raised. The rise time is fixed, whereas
// lowering takes its duration from the caller.
constexpr float kLetterOrbsAreaDownY = -1000;
constexpr float kLetterOrbsAreaUpY = 50;
constexpr float kLetterOrbsAreaRiseTime = 1;

// The task state that lives across scene loads: the task set, and the dummy task of a story level.
struct CurrentTasks {
    std::shared_ptr<PlayerTask> task;
    std::shared_ptr<PlayerTask> dummyStoryTask;
};

// The function-local Tag is a type of its own, so this instantiation of StaticState::Fresh is
// shared with no other holder.
CurrentTasks& Tasks() {
    struct Tag;
    return engine::StaticState::Fresh<CurrentTasks, Tag>();
}

// The pause lock lives across scene loads, so that whatever covers the level keeps it paused while the level
// controller is remade; the level reads its state.
struct PauseLock {
    // The flag must be declared before the lock, because members are initialized in declaration
    // order and the lock's callback copies this pointer. Sharing ownership keeps the flag alive
    // for as long as the callback exists.
    std::shared_ptr<bool> paused = std::make_shared<bool>(false);
    std::shared_ptr<Lockable> lock =
        std::make_shared<Lockable>(nullptr, nullptr, [paused = paused](bool locked) { *paused = locked; });
};

PauseLock& Pause() {
    struct Tag;
    return engine::StaticState::Fresh<PauseLock, Tag>();
}

std::int64_t Now() { return PlayFabManager::ServerTime(); }

// Moves the rectangle's anchored y from where it is.
tween::TweenerPtr<float> MoveAreaY(ui::RectTransform& area, float toY, float duration) {
    // The area is the tween's target, which lets DoTween::Kill(area) stop the move. Each step
    // reads the position again and changes y alone, so x may be moved by something else meanwhile.
    return DoTween::DOUpdate(&area, area.anchoredPosition().y, toY, duration, [area = &area](float y) {
        auto position = area->anchoredPosition();
        position.y = y;
        area->SetAnchoredPosition(position);
    });
}

std::shared_ptr<PlayerTask> RegionActiveTask() {
    const auto& region = UserData::Instance().CurrentRegion;
    return region != nullptr ? region->ActiveTask : nullptr;
}

}  // namespace

// Defined where MissionWidget and ProgressCacheTriggers are complete types, which a unique_ptr
// needs in order to delete them.
LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

// The story dummy comes first, then the task that was set, then the active task of the player's
// region. The result is null when none of them exists, so callers check it.
std::shared_ptr<PlayerTask> LevelManager::CurrentTask() {
    if (Tasks().dummyStoryTask != nullptr) {
        return Tasks().dummyStoryTask;
    }
    if (Tasks().task != nullptr) {
        return Tasks().task;
    }
    return RegionActiveTask();
}

void LevelManager::SetCurrentTask(std::shared_ptr<PlayerTask> task) {
    // The dummy has precedence in CurrentTask, so one left over from a story would hide the task
    // being set.
    ClearDummyTask();
    Tasks().task = std::move(task);
}

// CurrentTask can still return a task after this, as it falls back to the region's active one.
void LevelManager::ClearCurrentTask() { Tasks().task = nullptr; }

void LevelManager::ClearDummyTask() { Tasks().dummyStoryTask = nullptr; }

// The holder starts unlocked and belongs to the caller, who pauses the level by locking it. The
// level's own holder in OnAwake starts locked instead.
std::unique_ptr<LockHolder> LevelManager::NewPauseHolder() { return Pause().lock->CreateLockHolder(false); }

bool LevelManager::IsPaused() { return *Pause().paused; }

// The level stays paused by its own holder until a level is loaded, so nothing counts before there is one.
void LevelManager::OnAwake() {
    if (ui::Text* friendCode = m_ScreenshotFriendCode.Get()) {
        // Without a translation the format is a bare {0}, so the label shows just the id.
        const std::string format = loc::Localization::GetTranslation("UI/change_name_friend_code").value_or("{0}");
        friendCode->SetText(Strings::Format(format, UserData::Instance().PlayFabId));
    }
    m_MissionWidget = std::make_unique<::MissionWidget>();
    m_PauseHolder = Pause().lock->CreateLockHolder(true);
    m_ProgressCacheTriggers = std::make_unique<ProgressCacheTriggers>([this] { CacheLevelProgress(); });
    m_LevelStateLevelId.clear();
}

void LevelManager::Start() {
    // Done in Start rather than OnAwake, by which time Awake has run on the objects loaded with
    // the scene.
    if (WordManager* words = WordManager::Instance()) {
        ConnectWordPlay(*words);
    }
    if (BoardView* board = m_BoardView.Get()) {
        // The board gets a plain pointer; the widget stays owned by this controller.
        board->Show(m_MissionWidget.get());
    }
    m_MissionWidget->Hide(false);
    PlaceSideButtonsOffscreen();
    if (m_StoryModeLayer) {
        m_StoryModeLayer->SetAlpha(0);
    }
}

// The progress triggers hold a callback to this object and the pause lock outlives it, so both
// ties are cut here along with the tweens that target the controller.
void LevelManager::OnDestroy() {
    DoTween::Kill(this);
    m_ProgressCacheTriggers.reset();
    m_PauseHolder.reset();
}

void LevelManager::PlaceSideButtonsOffscreen() {
    if (m_ShuffleButton) {
        m_ShuffleButton->SetX(-OffscreenX);
    }
    for (std::size_t slot = 0; slot < m_HintButtons.size(); ++slot) {
        if (LevelSideButton* button = m_HintButtons[slot].Get()) {
            button->SetActive(false);
            // Slots 2 and 3 wait on the same side as the shuffle button, the other slots on the
            // opposite one.
            button->SetX(slot == 2 || slot == 3 ? -OffscreenX : OffscreenX);
        }
    }
}

std::shared_ptr<Mission> LevelManager::CurrentMission() const {
    return m_CurrentLevelObject != nullptr ? m_CurrentLevelObject->Load() : nullptr;
}

bool LevelManager::IsMissionAtEnd() const {
    const auto mission = CurrentMission();
    return mission != nullptr && mission->IsMissionDone();
}

std::vector<std::string> LevelManager::GetAllWordsPossible() const {
    const auto mission = CurrentMission();
    return mission != nullptr ? mission->GetAllWordsPossible() : std::vector<std::string>{};
}

// Moves only between playing and choosing a tile. In any other state the call does nothing, so a
// late cancel cannot bring back a level that is ending.
void LevelManager::SetHintPinPoint(bool choosing) {
    if (choosing && m_LevelState == LevelActivityState::LevelStatePlaying) {
        m_LevelState = LevelActivityState::LevelStateHintPinPoint;
    } else if (!choosing && m_LevelState == LevelActivityState::LevelStateHintPinPoint) {
        m_LevelState = LevelActivityState::LevelStatePlaying;
    }
}

// A request with level data wins and also replaces the flow type. Otherwise a story plays the
// level SetStoryLevel left in m_CurrentLevelObject, and a regular level comes from the task. Null
// means there is nothing to play, which Load handles.
std::shared_ptr<LevelData> LevelManager::ChooseLevel(const std::shared_ptr<PlayerTask>& task) {
    const auto& request = LevelToStartObject::Current();
    if (request != nullptr && request->levelData != nullptr) {
        m_LevelFlowType = request->levelFlowType;
        if (task != nullptr) {
            task->CreateLevelState(request->levelData->id);
        }
        return request->levelData;
    }
    if (m_LevelFlowType == LevelFlowType::StoryFlow) {
        return m_CurrentLevelObject;
    }
    return task != nullptr ? task->FindCurrentLevelData() : nullptr;
}

// A state of another level or another word list is reset rather than used. Every state a level starts with
// carries the time it started, a fresh one included: the friends game reports that time as its start.
void LevelManager::PrepareLevelState(PlayerTask& task, const Mission& mission) {
    // The similarity check runs only when CreateLevelState returns false, meaning the task already
    // had a state. A state that matches keeps its words and start time; one that differs is
    // emptied, and it gets its new id after Clear so that clearing cannot remove it.
    if (!task.CreateLevelState(m_LevelStateLevelId) &&
        !task.levelState->CheckSimilarity(m_LevelStateLevelId, mission.GetAllWordsInPuzzle())) {
        task.levelState->SetStartTime();
        task.levelState->Clear();
        task.levelState->levelId = m_LevelStateLevelId;
    }
    if (task.levelState->startTime == 0) {
        task.levelState->SetStartTime();
    }
    // Counts every load, resumed ones included.
    ++task.levelState->timesStarted;
}

void LevelManager::Load() {
    // StartGame goes on only from this state, so a loaded level can be started once until the next
    // load.
    m_LevelState = LevelActivityState::LevelStateNone;
    m_MissionWidget->ResetMission();
    WordManager* words = WordManager::Instance();
    if (words != nullptr) {
        words->ComboMeter().ForceDisabled = m_LevelFlowType == LevelFlowType::StoryFlow;
    }
    const auto task = CurrentTask();
    const auto level = ChooseLevel(task);
    m_CurrentLevelObject = level;
    // Returns with no current level and the state at none. A regular StartGame then finds no
    // mission and shows the game error.
    if (!LVDebug::Verify(level != nullptr, LogTag::Gameplay, "NO LEVEL DATA FOR THIS LEVEL: ")) {
        return;
    }
    // Has to come before level->Load() below, because a story level or a requested level is a
    // shared object that may have been played before.
    level->ResetMissionInstance();
    m_LevelStateLevelId = level->id;
    // Read after ChooseLevel, since a request can change the flow type there.
    const bool regularFlow = m_LevelFlowType == LevelFlowType::RegularFlow;
    if (regularFlow && words != nullptr) {
        // The hooks get the collection and the widget before the mission is made and set on the
        // widget. A null collection is passed on when the task has none.
        words->GameplayHooks().PreInitCollection(
            GetActiveCollectionForTask(task != nullptr ? task->Task.get() : nullptr), m_MissionWidget.get());
    }
    const auto mission = level->Load();
    if (mission == nullptr) {
        return;
    }
    m_MissionWidget->StoryFlow = m_LevelFlowType == LevelFlowType::StoryFlow;
    m_MissionWidget->SetMission(mission);
    DictionaryManager::WordList().AddLevelWords(level->missionData.get());
    if (task != nullptr) {
        PrepareLevelState(*task, *mission);
    }
    // GrabTotalDuration measures from this mark, so time spent before the level was loaded is not
    // added to it.
    m_PlayTimeMark = Now();
    m_PauseHolder->Unlock();
    if (words != nullptr) {
        // The word controller must know the mission before the orbs are made, and InitLevelGames
        // further down reads the orbs made here.
        words->OnLevelStart(mission);
        words->CreateLetterOrbs();
    }

    const auto missionType = PlayFabManager::Instance().TitleData().GetMissionType(level->MissionType);
    // Cleared first so that an unknown mission type leaves the list unset instead of keeping the
    // previous level's hints.
    m_AvailableHintTypes.reset();
    if (missionType != nullptr) {
        m_AvailableHintTypes = missionType->hints;
    }
    if (regularFlow && words != nullptr) {
        InitLevelGames(*words, task, *level, *mission);
    }
    UpdateLayout();
    // Kept for the whole level; AllowAutoWordTutorials reads this value instead of asking again.
    m_HintsButtonFeatureAvailable = AreAnyHintsActive();
    const auto& progress = UserData::Instance().Progress;
    ShowShuffleButton(progress != nullptr && progress->levelCounter() > 0, m_LevelFlowType);
    if (regularFlow && words != nullptr) {
        // Runs last of the hook calls, after the variation and collection are set up and the
        // layout is done.
        words->GameplayHooks().PostInit();
    }
    // The board stays hidden and the letters lowered until the start of play brings them in.
    m_MissionWidget->Hide(false);
    MoveLetterOrbsAreaDown(0);
}

void LevelManager::UpdateLayout() { m_MissionWidget->UpdateLayout(-1); }

void LevelManager::StartGame(std::shared_ptr<PlayerTask> activeTask, bool fromLevelStart,
                             std::vector<std::string> shownFeatures) {
    // A null task means a story level, which gets a dummy task so that CurrentTask does not fall
    // back to the region's real one.
    if (activeTask != nullptr) {
        SetCurrentTask(activeTask);
    } else {
        Tasks().dummyStoryTask = PlayerTask::CreateDummy();
    }
    m_VariationPreparing = false;
    // A repeated call ends here without reloading or restarting, though the task has been replaced
    // by then.
    if (m_LevelState != LevelActivityState::LevelStateNone) {
        return;
    }
    // With fromLevelStart the level must already be loaded, and showing the widget is left to the
    // caller.
    if (!fromLevelStart) {
        Load();
        m_MissionWidget->Show(true, 0.1f);
    }
    ShowLetterPowerValues(activeTask);
    m_LevelState = LevelActivityState::LevelStatePlaying;
    ShowHintButtons(true);
    StartHintButtons();
    WordManager* words = WordManager::Instance();
    if (m_LevelFlowType == LevelFlowType::RegularFlow) {
        StartGame_NormalFlow(activeTask);
    } else if (words != nullptr) {
        words->SetStoryFlow(true);
    }
    if (words != nullptr) {
        words->UpdateComboAppearance();
    }
    CoroutineManager::StartRoutine(this, CoActivateLevelWhenReady(std::move(shownFeatures)));
}

void LevelManager::ShowGameError() {
    if (UIController* ui = UIController::Instance()) {
        ui->ShowMessageTab("Game Error", "The game was unable to find a level. Please contact support.",
                           [] { UIController::OnLevelQuitButton(); });
    }
}

void LevelManager::StartGame_NormalFlow(const std::shared_ptr<PlayerTask>& activeTask) {
    const auto mission = CurrentMission();
    // Falls back to the current task, so the error appears only when there is no mission or no
    // task at all.
    const auto task = activeTask != nullptr ? activeTask : CurrentTask();
    if (mission == nullptr || task == nullptr) {
        ShowGameError();
        return;
    }
    if (AdManager* ads = ServicesHandler::AdManager()) {
        ads->CreateAndLoadAdIfNotLoaded();
    }
    task->UpdatePrevStatus();
    // Must be decided before the state is touched: the fresh branch fills allWords, after which
    // the same test would find a match.
    const bool resumed = HasLevelState(task->levelState.get());
    if (resumed) {
        mission->LoadLevel(*task->levelState);
    } else {
        task->CreateLevelState(m_LevelStateLevelId);
        // Has to come before allWords is filled. While that list is empty HasLevelState is false,
        // so DetermineVariation reads the task's own variation; with the list filled it would
        // return this state's activeVariation, the very field being set.
        task->levelState->activeVariation = DetermineVariation();
        task->levelState->allWords = mission->GetAllWordsInPuzzle();
    }
    auto& state = *task->levelState;
    // Drops null entries and entries without a word before the ring and the word controller
    // receive the state.
    std::erase_if(state.wordsMade, [](const auto& made) { return made == nullptr || made->word.empty(); });
    // Comes before HandStateToRing, which marks the orbs from state.golden.
    DetermineGoldenLetters(state);
    if (WordManager* words = WordManager::Instance()) {
        HandStateToRing(*words, state, resumed);
        words->StartLevel(m_LevelStateLevelId, task, false);
    }
    if (state.activeVariation != VariationType::Default) {
        UserData::Instance().Features->SetSeen(LevelVariationsConfig::GetFeatureID(state.activeVariation));
    }
    // A resumed level has been reported as started before, so the start call is made for fresh
    // states only; the analytics event below is sent for both.
    if (!resumed) {
        PlayFabManager::Instance().StartLevelCall();
    }
    ServicesHandler::SendAppsFlyerEvent("level_started", AppsFlyerContent::All, AFData{});
}

VariationType LevelManager::DetermineVariation() const {
    // A request decides the variation even when it carries no level data. After it comes a
    // resumable state, which keeps the variation it was started with, and then the task's
    // configuration.
    if (const auto& request = LevelToStartObject::Current()) {
        return request->variation;
    }
    const auto task = CurrentTask();
    if (task == nullptr) {
        return VariationType::Default;
    }
    if (HasLevelState(task->levelState.get())) {
        return task->levelState->activeVariation;
    }
    return task->Task != nullptr ? task->Task->variation : VariationType::Default;
}

// True only for a state that can be resumed: it has the id of the loaded level and a word list
// equal to the mission's, in content and order. An empty list marks a state that was created but
// not yet filled, and counts as none.
bool LevelManager::HasLevelState(const ::LevelState* state) const {
    if (state == nullptr || state->levelId.empty() || state->levelId != m_LevelStateLevelId || state->allWords.empty()) {
        return false;
    }
    const auto mission = CurrentMission();
    return mission != nullptr && state->allWords == mission->GetAllWordsInPuzzle();
}

// Rolled once per fresh state and saved with it, so a resumed level keeps its golden letters.
void LevelManager::DetermineGoldenLetters(::LevelState& state) const {
    if (state.golden.has_value()) {
        return;
    }
    // Set before the early return, so a level without this power still records an empty roll and
    // is not rolled again when resumed.
    state.golden.emplace();
    const auto power = LetterPowersConfig::Power(LetterPower::GoldenLetters);
    const auto mission = CurrentMission();
    if (power == nullptr || mission == nullptr) {
        return;
    }
    for (const char letter : mission->GetLevelLetters()) {
        // Each letter is rolled separately, so a letter that occurs twice can enter the list
        // twice, and GiveToFirstOrbOf then spreads it over two orbs. Going through unsigned char
        // avoids sign extension, as it does there.
        if (power->RollDice(static_cast<char16_t>(static_cast<unsigned char>(letter)))) {
            state.golden->push_back(letter);
        }
    }
}

// Builds a one-word level from two translations and leaves it for ChooseLevel, which returns it
// while the flow is a story and no request supplies a level. Each text stands in for the other: a
// set TAC without a word gives the word TAC, and a word CAT without a set gives the letters CAT.
void LevelManager::SetStoryLevel(const std::string& storyLevelId, float wordLingerDuration) {
    m_LevelFlowType = LevelFlowType::StoryFlow;
    m_WordLingerDuration = wordLingerDuration;
    const std::string textId = Mission::GetStoryTextID(storyLevelId);
    std::string letters = loc::Localization::GetTranslation(textId + "_set").value_or("");
    std::string word = loc::Localization::GetTranslation(textId + "_word").value_or("");
    if (word.empty()) {
        word = letters;
    }
    auto level = std::make_shared<LevelData>();
    level->id = storyLevelId;
    level->name = storyLevelId;
    level->MissionType = MissionType::Lingo;
    level->letterSet = letters.empty() ? word : letters;
    level->missionData = std::make_shared<MissionData>();
    level->missionData->wordList = {word};
    m_CurrentLevelObject = level;
    DictionaryManager::WordList().AddLevelWords(level->missionData.get());
}

// Adds the time since the last mark to the task and returns the total in whole seconds. With 4000
// stored and 2500 passed, elapsedTime becomes 6500 and the result is 6; the remainder stays stored
// for the next call. Pauses are included, unlike in playDuration. Without a level state the result
// covers only the time since the last mark, and moving the mark means that time is not counted
// again.
std::int64_t LevelManager::GrabTotalDuration() {
    const std::int64_t now = Now();
    const std::int64_t delta = now - m_PlayTimeMark;
    m_PlayTimeMark = now;
    const auto task = CurrentTask();
    if (task == nullptr || task->levelState == nullptr) {
        return delta / 1000;
    }
    task->levelState->elapsedTime += delta;
    return task->levelState->elapsedTime / 1000;
}

void LevelManager::CacheLevelProgress() {
    // Called for its effect on elapsedTime, so that the task is up to date before the batch is
    // sent.
    GrabTotalDuration();
    const std::shared_ptr<PlayerTask> task = CurrentTask();
    const auto& wordPlay = LevelWordPlay::Current();
    if (wordPlay.SendWordsMade) {
        wordPlay.SendWordsMade(task);
    }
    if (const WordManager* words = WordManager::Instance()) {
        WordsToSend::SetUnplayedWord(task, words->m_AlreadyMadeWords);
    }
}

bool LevelManager::CheckInputBlockActive() const {
    // The name is tested first, so an empty one never reaches the onboarding query.
    return IsPaused() || (!m_HintOnboardingName.empty() && UIController::IsOnboardingActive(m_HintOnboardingName));
}

void LevelManager::ActivateVariationPreparing(bool value, float delay) {
    // The limit is the smallest positive normal float, so zero and negative delays act at once,
    // while a delay such as 0.5 is scheduled with this controller as its owner.
    if (delay < std::numeric_limits<float>::min()) {
        m_VariationPreparing = value;
        return;
    }
    CoroutineManager::RunAfterDelay(delay, this, [this, value] { m_VariationPreparing = value; });
}

// Time counts only while the level is played and not paused.
void LevelManager::Update() {
    // SetActive is called only when the setting and the layer differ, and this runs even while the
    // level is paused.
    if (engine::GameObject* dark = m_DarkModeLayer.Get(); dark != nullptr && dark->activeSelf() != SettingsController::DarkMode()) {
        dark->SetActive(SettingsController::DarkMode());
    }
    // Choosing a tile for a pin-point hint is a state of its own, so that time is not added to
    // playDuration either.
    if (CheckInputBlockActive() || m_LevelState != LevelActivityState::LevelStatePlaying) {
        return;
    }
    const auto task = CurrentTask();
    if (task != nullptr && task->levelState != nullptr) {
        task->levelState->playDuration += engine::Time::deltaTime();
    }
}

std::shared_ptr<CollectionConfig> LevelManager::GetActiveCollectionForTask(const TaskData* task) {
    const auto& request = LevelToStartObject::Current();
    // Any request overrides the task, even with an empty collection, which then means no
    // collection. The mixed branches yield a temporary string, and binding it to a const reference
    // keeps it alive to the end of the function.
    const std::string& id = request != nullptr ? request->collection : task != nullptr ? task->collectionId : "";
    const auto& collections = PlayFabManager::Instance().TitleData().CollectionsConfig();
    return id.empty() || collections == nullptr ? nullptr : collections->Item(id);
}

bool LevelManager::ShouldShowLetterPowers() const {
    const auto task = CurrentTask();
    // A resumable state without words still allows the screen; the first word made rules it out.
    if (task != nullptr && HasLevelState(task->levelState.get()) && !task->levelState->wordsMade.empty()) {
        return false;
    }
    const WordManager* words = WordManager::Instance();
    if (words == nullptr || !words->HasLetterPowerUpgradesForLevel()) {
        return false;
    }
    return !ServerSettings::Get(PlayFabManager::Instance().CurrentServerSettings().skipLetterUpgrades);
}

bool LevelManager::AllowAutoWordTutorials() const {
    if (m_HintsButtonFeatureAvailable) {
        return false;
    }
    const auto mission = CurrentMission();
    // A level with at least two words and no progress yet allows the tutorials, whatever the
    // player has completed. Otherwise they are allowed until the first task is done, and a missing
    // region counts as not done.
    if (mission != nullptr && mission->GetNumWordsInPuzzle() >= 2 && mission->GetProgressAmount() == 0) {
        return true;
    }
    const auto& region = UserData::Instance().CurrentRegion;
    return region == nullptr || !region->HasCompletedTask(PlayerTask::FirstTaskId);
}

void LevelManager::MoveLetterOrbsAreaDown(float duration) {
    // Recorded before the null check, so the flag is right even without an area to move.
    m_LetterOrbsAreaUp = false;
    ui::RectTransform* area = m_LetterOrbsArea.Get();
    if (area == nullptr) {
        return;
    }
    // Stops a move still running on the area, which would otherwise set y against the new one.
    DoTween::Kill(area);
    MoveAreaY(*area, kLetterOrbsAreaDownY, duration)->SetEase(tween::Ease::InBack);
}

void LevelManager::MoveLetterOrbsAreaUp(bool forLetterPowers) {
    ui::RectTransform* area = m_LetterOrbsArea.Get();
    const bool wasUp = m_LetterOrbsAreaUp;
    m_LetterOrbsAreaUp = true;
    const auto arrived = [this, forLetterPowers] {
        if (!forLetterPowers) {
            m_LetterOrbsAreaShowDone = true;
        }
    };
    // An area already marked as up is not moved again. If it rose for the letter powers and is
    // then asked up for play, no tween runs and m_LetterOrbsAreaShowDone is set at once.
    if (wasUp || area == nullptr) {
        arrived();
        return;
    }
    DoTween::Kill(area);
    auto sequence = DoTween::Sequence(this, "MoveLetterOrbsAreaUp");
    auto rise = MoveAreaY(*area, kLetterOrbsAreaUpY, kLetterOrbsAreaRiseTime);
    rise->SetEase(tween::Ease::OutCubic);
    sequence->Append(rise);
    // The callback comes after the rise in the sequence, so in this case the area counts as shown
    // only once it has arrived.
    sequence->AppendCallback(this, arrived);
}

void LevelManager::ShuffleLetters() {
    if (CheckInputBlockActive()) {
        return;
    }
    WordManager* words = WordManager::Instance();
    if (words != nullptr) {
        // The letters of the word in progress are reset before the orbs are shuffled below.
        words->ResetWordLettersUI();
    }
    ServicesHandler::SendAppsFlyerEvent("shuffle_used", AppsFlyerContent::NoBalance, AFData{});
    if (words != nullptr) {
        words->ShuffleLetters(true);
    }
}
