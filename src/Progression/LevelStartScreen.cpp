/*
 * Shows a card with a new feature or a tip while the gameplay scene loads behind it, then starts
 * the level and fades away. StartLevelStartScreenUI resets the screen, chooses the card and starts
 * two routines, one for the dictionary and one for loading. The loading ends in LevelLoaded, which
 * either starts the level at once or slides in the start button; both ways meet in
 * OnStartLevelClicked, and delayed calls then run StartGame and Hide. m_ShownFeatures collects the
 * cards chosen during one opening and is handed to the level when it starts.
 */
#include "Progression/LevelStartScreen.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "Meta/CollectionConfig.h"
#include "Data/Config/HintsConfig.h"
#include "Data/Config/LevelData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/Dictionary/DictionaryManager.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Random.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Text/Unicode.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/TaskListManager.h"
#include "Story/TrainUnitsData.h"
#include "UI/AnchorTweens.h"
#include "UI/LoadSceneTask.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/HelpButtonSubjects.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/TMP_Texts.h"

namespace {

constexpr float kLoadExtraWait = 0.5F;
constexpr float kLevelLoadDelayWithoutTips = 1.0F;
constexpr float kStartButtonInSeconds = 0.45F;
constexpr float kStartButtonOutSeconds = 0.25F;
constexpr float kMissionWidgetDelay = 0.5F;
constexpr float kBeforeGameStart = 0.31F;
// Counted from the game's start, not from the click: Hide runs 0.31 + 0.52 = 0.83 seconds after
// the click, and the object goes inactive one second later, at 1.83.
constexpr float kBeforeHide = 0.52F;
constexpr float kHideSeconds = 1.0F;
constexpr const char* kTipTerm = "levelstart_bottom_info_tip_";
constexpr std::string_view kBoostersPrefix = "boosters_";
constexpr std::string_view kTreasuresCollection = "treasures";
constexpr const char* kMilestonePrefix = "milestones_";
constexpr const char* kMilestoneSuffix = "LetterWords";

// A label whose term does not exist is switched off, so a card lacking one of its texts shows
// neither a bare key nor the text of the card before it.
void ShowTerm(ui::Text* label, const std::string& term) {
    if (label == nullptr) {
        return;
    }
    const bool exists = loc::Localization::TermExists(term);
    label->gameObject()->SetActive(exists);
    if (exists) {
        TMP_Texts::SetTermCallback(*label, term);
    }
}

void ShowPicture(ui::Image* image, const std::string& address) {
    if (image != nullptr) {
        image->SetSprite(LVAddressables::LoadAssetSprite(address, false));
    }
}

// Gives nullptr without a button, which both callers check before they move it.
ui::RectTransform* RectOf(const engine::Ref<ui::Button>& button) {
    return button ? button->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
}

}  // namespace

// Numbers count from 1, and 0 means there is no tip. The first levels walk through all the tips
// once, and after that only the later ones repeat. If there were ten tips and FIRST_REPEATED_TIP
// were 4, ten levels played would give 4 + (11 - 4) % 7 = 4, and sixteen would give 4 + 13 % 7 =
// 10.
int LevelStartScreen::TipNumber(int levelsPlayed, int tipCount) {
    if (tipCount <= 0) {
        return 0;
    }
    const int next = levelsPlayed + 1;
    if (next <= tipCount) {
        return next;
    }
    // The tips from FIRST_REPEATED_TIP on repeat; with no tip past it, all of them do.
    const int first = tipCount >= FIRST_REPEATED_TIP ? FIRST_REPEATED_TIP : 1;
    // At least 1, because `first` does not exceed the tip count, so the remainder below has no
    // zero divisor.
    const int span = tipCount - first + 1;
    return first + (next - first) % span;
}

// Tips are found by probing their numbered terms from 1 up to the first without a translation. The
// numbers must therefore have no gap: with tips 1, 2 and 4 the count is 2.
int LevelStartScreen::TipCount() {
    int count = 0;
    while (!loc::Localization::GetTranslation(kTipTerm + std::to_string(count + 1)).value_or("").empty()) {
        ++count;
    }
    return count;
}

void LevelStartScreen::Start() {
    if (m_Button) {
        // The button stays dead until LevelLoaded has slid it into place; a tap before that would
        // start a level that is not loaded.
        m_Button->SetInteractable(false);
        m_Button->onClick().RemoveAllListeners();
        m_Button->onClick().AddListener([self = engine::Ref<LevelStartScreen>(this)] {
            if (self) {
                self->OnStartLevelClicked();
            }
        });
    }
    if (m_Header) {
        TMP_Texts::SetTermCallback(*m_Header, "levelstart_header");
    }
}

bool LevelStartScreen::IsShowing() const { return gameObject()->activeInHierarchy(); }

void LevelStartScreen::StartLevelStartScreenUI() {
    // What an earlier opening still had to do (its hide among them) must not reach this one.
    CoroutineManager::StopAllRoutines(engine::Ref<engine::Object>(this));
    LevelManager::ClearDummyTask();
    m_WaitsForStart = false;
    if (m_Background) {
        m_Background->SetRaycastTarget(true);
    }
    if (m_Group) {
        // The fade started by the previous level's start may still be running and would pull the
        // alpha back to zero after it is set here. That start also switched off the group's
        // raycasts, which are restored below.
        DoTween::Kill(static_cast<const engine::Object*>(m_Group.Get()));
        m_Group->SetAlpha(1.0F);
        m_Group->SetBlocksRaycasts(true);
    }
    // Has to come before the choice: GetHighestRankedFeatureId skips what is listed here, and
    // looks for newly unlocked features only while the list is empty.
    m_ShownFeatures.clear();
    ShowNextFeature();
    // Activated after the card has been filled, so that the card of an earlier opening is not
    // seen.
    gameObject()->SetActive(true);
    if (UIController* hub = UIController::Instance()) {
        hub->HandleHelpButton(HelpButtonSubjects::Levelstart);
        hub->SwitchInfoButton(true, true);
        // The dictionary forgets the level before, and then takes this one's words made so far.
        hub->SetInitialLevelValues();
    }
    // The two run side by side, so waiting for the dictionary manager does not hold up the loading
    // of the scene.
    CoroutineManager::StartRoutine(this, CoFillDictionary());
    CoroutineManager::StartRoutine(this, CoWaitForBackground());
}

// Drops the pending steps and hides the screen at once, without a fade. The alpha and the raycasts
// are left as they are, since the next opening sets them again.
void LevelStartScreen::OnLevelQuit() {
    CoroutineManager::StopAllRoutines(engine::Ref<engine::Object>(this));
    gameObject()->SetActive(false);
}

// A resumed level's words go back into the dictionary once the level's word list is there.
engine::Routine LevelStartScreen::CoFillDictionary() {
    while (DictionaryManager::Instance() == nullptr) {
        co_yield nullptr;
    }
    const std::shared_ptr<PlayerTask> task = LevelManager::CurrentTask();
    UIController* hub = UIController::Instance();
    if (task == nullptr || task->levelState == nullptr || hub == nullptr) {
        co_return;
    }
    if (DictionaryDialog* dialog = hub->LoadDictionaryDialog()) {
        DictionaryManager::WordList().AddLevelStateWordsToDictionaryDialog(task->levelState->wordsMade, *dialog);
    }
}

// Holds the loading back until the background is opaque, so that the hub's controls and the task
// list vanish behind it and not in view. Without a background only the fixed wait applies.
engine::Routine LevelStartScreen::CoWaitForBackground() {
    co_yield CoroutineManager::Seconds(BackgroundWaitSeconds);
    while (m_Background && m_Background->color().a < 1.0F) {
        co_yield nullptr;
    }
    if (UIController* hub = UIController::Instance()) {
        hub->SetUIVisible(false, false, false, false, false);
        hub->SwitchDictionaryButton(false, true);
        if (hub->TaskList) {
            hub->TaskList->Close(false);
        }
    }
    // Named before the yield: a temporary holding a reference, made inside the yield's expression, is let go
    // twice by the compiler's coroutines.
    std::function<engine::Routine()> onLoaded = [self = engine::Ref<LevelStartScreen>(this)]() -> engine::Routine {
        // The screen may be gone by the time the scene is loaded; an empty routine is returned
        // then.
        return self ? self->CoLevelSceneLoaded() : engine::Routine();
    };
    co_yield LoadSceneTask::CoLoadScene(SplashLoader::GameplayScene, false, std::move(onLoaded), {}, {}, kLoadExtraWait,
                                        true);
}

engine::Routine LevelStartScreen::CoLevelSceneLoaded() {
    // When tips are not waited for, the level starts without a tap, and this second keeps the card
    // in view a little longer.
    if (!SettingsController::WaitForTips()) {
        co_yield CoroutineManager::Seconds(kLevelLoadDelayWithoutTips);
    }
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr) {
        engine::Debug::LogError("The gameplay scene has no level controller");
        co_return;
    }
    // Must come first, because LevelLoaded may start the level within the same call.
    level->Load();
    LevelLoaded();
}

// Decides whether the player has to tap. If tips are not waited for, or tutorials are skipped, the
// click is run directly and the button is not shown.
void LevelStartScreen::LevelLoaded() {
    if (!SettingsController::WaitForTips() || ServerSettings::SkipTutorials()) {
        OnStartLevelClicked();
        return;
    }
    m_WaitsForStart = true;
    ShowStartButton(true);
    ui::RectTransform* rect = RectOf(m_Button);
    if (rect == nullptr) {
        return;
    }
    auto slide = anchortween::DOAnchorPosY(*rect, StartButtonShownY, kStartButtonInSeconds);
    // The button takes taps only once the slide is over, so a tap on the moving button does
    // nothing.
    slide->OnComplete([button = m_Button] {
        if (button) {
            button->SetInteractable(true);
        }
    });
}

// Reached by a tap or straight from LevelLoaded, so it cannot assume that the button is visible.
// It hands the screen over to the level first and leaves the start itself to a delayed call.
void LevelStartScreen::OnStartLevelClicked() {
    m_WaitsForStart = false;
    if (m_Button) {
        // A second tap during the delay would otherwise start the level twice.
        m_Button->SetInteractable(false);
    }
    UIController* hub = UIController::Instance();
    if (hub != nullptr) {
        // The top bar stays over the level: its counters take the coins the words make.
        hub->SetUIVisible(false, true, false, true, true);
        hub->CancelCurrenciesReservation();
    }
    LevelManager* level = LevelManager::Instance();
    if (level != nullptr) {
        level->MissionWidget().Show(true, kMissionWidgetDelay);
    }
    if (ui::RectTransform* rect = RectOf(m_Button)) {
        anchortween::DOAnchorPosY(*rect, StartButtonHiddenY, kStartButtonOutSeconds);
    }
    // The screen goes out over the level, which takes the player's taps from now on.
    if (m_Group) {
        m_Group->SetBlocksRaycasts(false);
        tween::DOFade(*m_Group, 0.0F, FadeOutSeconds);
    }
    // Read once here and carried into the delayed call, so the branch taken there rests on the
    // level's state at the click.
    const bool letterPowers = level != nullptr && level->ShouldShowLetterPowers();
    // Timed on the scheduler rather than a tween sequence: the level's start, run from here, drives tweens of
    // its own and may settle them while a sequence would still be in its step.
    CoroutineManager::RunAfterDelay(kBeforeGameStart, engine::Ref<engine::Object>(this), [self = engine::Ref<LevelStartScreen>(this), letterPowers] {
        if (!self) {
            return;
        }
        if (letterPowers) {
            // The letter powers' view is not in the game yet: it is asked for and the level goes on as if
            // the player had closed it at once.
            UnbuiltScreens::Ask("letter powers: LetterPowersInLevelView::Open()");
            self->OnLetterUpgradeDoneClicked();
            return;
        }
        self->StartGame();
        CoroutineManager::RunAfterDelay(kBeforeHide, engine::Ref<engine::Object>(self.Get()), [self] {
            if (self) {
                self->Hide();
            }
        });
    });
}

// The letter-powers way in: the game starts and the hiding begins together, without the pause of
// the usual path.
void LevelStartScreen::OnLetterUpgradeDoneClicked() {
    StartGame();
    Hide();
}

// The button goes at once, while the object stays active for another second so that the fade begun
// at the click can play. The delayed part belongs to this screen, so a new opening or a quit
// cancels it.
void LevelStartScreen::Hide() {
    ShowStartButton(false);
    CoroutineManager::RunAfterDelay(kHideSeconds, engine::Ref<engine::Object>(this), [self = engine::Ref<LevelStartScreen>(this)] {
        if (self) {
            self->ShowStartButton(false);
            self->gameObject()->SetActive(false);
        }
    });
}

void LevelStartScreen::ShowStartButton(bool show) {
    if (m_Button) {
        m_Button->gameObject()->SetActive(show);
    }
}

void LevelStartScreen::StartGame() {
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr) {
        return;
    }
    // Forgets the last level's results before the new level begins to produce its own.
    LevelWonScreen::ClearData();
    if (UIController* hub = UIController::Instance()) {
        hub->UpdateCurrencies();
    }
    level->StartGame(LevelManager::CurrentTask(), true, m_ShownFeatures);
}

namespace {

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The level the task will play: the one another screen asked for, else the task's own.
std::shared_ptr<LevelData> LevelToPlay(PlayerTask& task) {
    const auto& request = LevelToStartObject::Current();
    return request != nullptr && request->levelData != nullptr ? request->levelData : task.FindCurrentLevelData();
}

// A null result means that the feature is not a hint, which CheckIfLevelCanHandleFeature takes as
// free of any hint conditions.
std::shared_ptr<HintConfig> HintWithFeature(std::string_view feature) {
    for (const auto& [type, hint] : PlayFabManager::Instance().TitleData().HintsConfig()) {
        if (hint != nullptr && hint->featureId == feature) {
            return hint;
        }
    }
    return nullptr;
}

bool IsCatalogueItem(const std::string& id) {
    const CatalogItemsManager* catalogue = CatalogItemsManager::Instance();
    return catalogue != nullptr && catalogue->GetCatalogItem(id) != nullptr;
}

}  // namespace

// A hint is introduced only where the player can use it at once: the level offers it and its price is in reach.
bool LevelStartScreen::CheckIfLevelCanHandleFeature(PlayerTask& task, const std::string& feature) {
    if (feature.empty() || feature.starts_with(kBoostersPrefix)) {
        return false;
    }
    // Treasures are a collection and not a hint, so the test is whether the task's active
    // collection is that very one.
    if (feature == FeatureID::Treasures) {
        const std::shared_ptr<CollectionConfig> collection = LevelManager::GetActiveCollectionForTask(task.Task.get());
        return collection != nullptr && collection->id == kTreasuresCollection;
    }
    const std::shared_ptr<HintConfig> hint = HintWithFeature(feature);
    // Other features ask nothing of the level and may be introduced anywhere.
    if (hint == nullptr) {
        return true;
    }
    // The collections carry no hint list of their own: a level offers its puzzle kind's hints.
    if (task.levelState != nullptr && task.levelState->levelId.empty()) {
        return false;
    }
    const std::shared_ptr<LevelData> level = LevelToPlay(task);
    const auto kind = level != nullptr ? PlayFabManager::Instance().TitleData().GetMissionType(level->MissionType) : nullptr;
    if (kind == nullptr) {
        return false;
    }
    // Compares the configuration objects themselves and not their ids, so it relies on both
    // lookups handing out the same shared object.
    const bool offered = std::any_of(kind->hints.begin(), kind->hints.end(), [&](const std::string& hintType) {
        return PlayFabManager::Instance().TitleData().FindHintConfig(hintType) == hint;
    });
    const ResourcePtr price = hint->GetActivePrice();
    // A hint without an active price is not introduced either. A refusal here leaves the feature
    // unseen, so a later level can still introduce it.
    return offered && price != nullptr && price->CanPay();
}

// The ranking is the order of the tests: the task's collection, then a newly unlocked feature,
// then the crossword's word-length milestone. An empty result means that a tip is shown.
std::optional<std::string> LevelStartScreen::GetHighestRankedFeatureId(PlayerTask& task) const {
    // A level resumed with words already made gets no introduction.
    if (task.levelState != nullptr && !task.levelState->wordsMade.empty()) {
        return std::nullopt;
    }
    const std::shared_ptr<CollectionConfig> collection = LevelManager::GetActiveCollectionForTask(task.Task.get());
    if (collection != nullptr && !collection->id.empty() && !Contains(m_ShownFeatures, collection->id)) {
        return collection->id;
    }
    // At most one unlocked feature is introduced in an opening: once any card has been chosen, a
    // tip included, this search is skipped. The first match in the order of the enumeration wins.
    if (m_ShownFeatures.empty()) {
        for (const auto& item : UnlockedFeatures::EnumFeatureItems()) {
            if (FeatureID::LevelIntroductionFeatures.contains(item->ItemId) &&
                UnlockedFeatures::IsUnlockedAndNotSeen(item->ItemId) && CheckIfLevelCanHandleFeature(task, item->ItemId)) {
                return item->ItemId;
            }
        }
    }
    const std::shared_ptr<MissionTypeConfig> kind = task.Task != nullptr ? task.Task->MissionTypeData() : nullptr;
    // Only crosswords have these milestones, since the length comes from the level's letter set.
    if (kind != nullptr && kind->type == MissionType::Crossword) {
        const std::shared_ptr<LevelData> level = LevelToPlay(task);
        const std::string milestone = level != nullptr ? MilestoneOf(level->letterSet) : std::string();
        if (!milestone.empty() && !Contains(m_ShownFeatures, milestone) && UnlockedFeatures::IsAllowed(milestone)) {
            return milestone;
        }
    }
    return std::nullopt;
}

// A set of seven letters gives "milestones_7LetterWords". The length is counted in UTF-16 units,
// so seven Cyrillic letters count as 7 and not as their 14 UTF-8 bytes. For an empty set the
// result is empty, which the caller reads as no milestone.
std::string LevelStartScreen::MilestoneOf(const std::string& letterSet) {
    return letterSet.empty() ? std::string() : kMilestonePrefix + std::to_string(engine::text::Utf16Length(letterSet)) + kMilestoneSuffix;
}

void LevelStartScreen::ShowNextFeature() {
    const std::shared_ptr<PlayerTask> task = LevelManager::CurrentTask();
    const std::optional<std::string> feature = task != nullptr ? GetHighestRankedFeatureId(*task) : std::nullopt;
    // A tip is recorded as an empty entry, so the list is no longer empty after the first card,
    // whatever that card was.
    m_ShownFeatures.push_back(feature.value_or(""));
    if (task != nullptr && task->Task != nullptr && task->Task->type == TaskData::FriendsType) {
        // The friends' game introduces its own collection, whatever was chosen.
        if (task->Task->collectionId.empty()) {
            InitWithTip();
        } else {
            InitWithFeature(task->Task->collectionId, false);
        }
        return;
    }
    if (!feature.has_value()) {
        InitWithTip();
        return;
    }
    const bool isFeatureItem = IsCatalogueItem(*feature);
    // Only catalogue items carry a seen mark; collections and milestones outside the catalogue are
    // held back just by m_ShownFeatures, for this opening. The friends' game has returned above,
    // so a feature chosen but not shown there stays unseen.
    if (isFeatureItem) {
        UserData::Instance().Features->SetSeen(*feature);
    }
    InitWithFeature(*feature, isFeatureItem);
}

void LevelStartScreen::InitWithFeature(const std::string& feature, bool isFeatureItem) {
    ShowStartButton(false);
    const std::size_t cut = feature.find('_');
    // A catalogue id loses everything up to its first underscore, so "a_b_c" would give "b_c";
    // other ids are used whole. The key then names the picture and all the texts of the card.
    const std::string key = isFeatureItem && cut != std::string::npos ? feature.substr(cut + 1) : feature;
    m_CardKey = key;
    ShowPicture(m_Icon.Get(), "level_start_dialog/icon_" + key);
    ShowTerm(m_InfoType.Get(), "levelstart_top_info_" + key);
    ShowTerm(m_InfoHeader.Get(), "levelstart_bottom_info_header_" + key);
    const std::string body = "levelstart_bottom_info_" + key;
    int variants = 0;
    // Variants are numbered from 1 and counted up to the first missing one, so they need to be
    // numbered without gaps.
    while (loc::Localization::TermExists(body + "_" + std::to_string(variants + 1))) {
        ++variants;
    }
    // The upper bound is not drawn, hence the + 1: with two variants the choice is 0, 1 or 2,
    // where 0 stands for the text without a number.
    const int choice = engine::Random::Range(0, variants + 1);
    ShowTerm(m_InfoDesc.Get(), choice == 0 ? body : body + "_" + std::to_string(choice));
}

void LevelStartScreen::InitWithTip() {
    ShowStartButton(false);
    if (m_InfoType) {
        // A tip has no line for the kind of feature; InitWithFeature brings the label back through
        // ShowTerm.
        m_InfoType->gameObject()->SetActive(false);
    }
    const UserData* user = UserData::GetInstance();
    // Without player data the count is taken as 0, which leads to the first tip.
    const int played = user != nullptr && user->Progress != nullptr ? user->Progress->levelCounter() : 0;
    const int number = TipNumber(played, TipCount());
    // The first teller has no condition, so the list holds at least one name and the random index
    // below is valid.
    std::vector<std::string> tellers{"vizur"};
    if (TrainUnitsData::IsCharacterAvailable("wagon_vuvevev")) {
        tellers.emplace_back("vuvevev");
    }
    const std::shared_ptr<PlayerTask> task = LevelManager::CurrentTask();
    // The mark is searched for anywhere in the task's id, not only at its start.
    if (task != nullptr && task->id.find("lm1_") != std::string::npos) {
        tellers.emplace_back("grandma");
    }
    const std::string& teller = tellers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tellers.size())))];
    m_CardKey = "tip " + std::to_string(number);
    // The picture and the header below use the same teller, so the face and the name on the card
    // match; the tip's text does not depend on who tells it.
    ShowPicture(m_Icon.Get(), "level_start_dialog/icon_" + teller + "Tip");
    ShowTerm(m_InfoDesc.Get(), number > 0 ? kTipTerm + std::to_string(number) : std::string());
    ShowTerm(m_InfoHeader.Get(), "levelstart_bottom_info_header_" + teller + "Tip");
}
