/*
 * Answers whether, where and when a saved task can be played, keeps its progress toward the goal,
 * and orders tasks for the task list. Most answers join the saved state with the linked definition
 * in Task and with the player's data from UserData, so a definition has to be linked first;
 * without one a task cannot be played and counts as completed. CanPlay holds the conditions that
 * do not depend on place or time slot, and CanPlayNow and WidgetShouldBeActive build on it. To
 * compare progress before and after a level, UpdatePrevStatus must run before the status changes,
 * and ClearPrevStatus makes room for the next snapshot.
 */
#include "Data/Journey/PlayerTask.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/ModelEvents.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Meta/CollectionsPlayerData.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/AudioManager.h"

// Sets Task directly instead of going through LinkTaskData, so the banner flags keep their false
// defaults. The empty definition lets the dummy pass the checks for a missing Task.
std::shared_ptr<PlayerTask> PlayerTask::CreateDummy() {
    auto task = std::make_shared<PlayerTask>();
    task->Task = std::make_shared<TaskData>();
    return task;
}

void PlayerTask::PrelinkTask(const RegionConfig& region, const std::string& taskId) {
    if (id.empty()) {
        id = taskId;
    }
    if (Task == nullptr) {
        // Looks up id rather than taskId, so a task that already had an id gets the definition of
        // its own id. PostLinkTask is not run here; the banner flags are set only by LinkTaskData.
        Task = region.GetTask(id);
    }
}

void PlayerTask::LinkTaskData(std::shared_ptr<TaskData> taskData, bool /*created*/) {
    if (id.empty() && taskData != nullptr) {
        id = taskData->id;
    }
    // The move empties taskData, so the id has to be taken above. PostLinkTask reads Task and must
    // follow the assignment, which also replaces a definition linked earlier.
    Task = std::move(taskData);
    PostLinkTask();
}

// Records which locks hold at the moment of linking, so that their banners can be removed later
// when the lock is gone. Without a definition both flags become false.
void PlayerTask::PostLinkTask() {
    IsPrimedToShowVizurLevelBannerRemove =
        Task != nullptr && Task->IsLockedByVizurLevel(UserData::Instance().Progress->vizurLevel);
    IsPrimedToShowLockedBannerRemove = !HasMetBlockingActivateConditions();
}

namespace {

// The progress of the region the player is in.
std::shared_ptr<RegionPlayerData> CurrentRegion() {
    const RegionsPlayerData& regions = *UserData::Instance().Regions;
    const auto current = std::find_if(regions.regions.begin(), regions.regions.end(), [&](const auto& region) {
        return region != nullptr && region->id == regions.activeRegion;
    });
    return current != regions.regions.end() ? *current : nullptr;
}

}  // namespace

std::shared_ptr<RegionPlayerData> PlayerTask::RegionPlayerData() const {
    if (auto region = UserData::Instance().Regions->GetForTask(id)) {
        return region;
    }
    return CurrentRegion();
}

std::string PlayerTask::GetLandmarkWhereCanPlayNow() const {
    if (Task == nullptr) {
        return {};
    }
    // Uses the region the player is in, not the region that defines the task. For a task listing a
    // landmark and then the train, standing at that landmark returns the landmark, but during an
    // unfinished travel only the train matches. The train entry matches even without a region.
    const auto region = CurrentRegion();
    const bool travelling = region != nullptr && region->travelTask != nullptr && !region->travelTask->IsCompleted();
    for (const std::string& landmark : Task->landmarks) {
        if (landmark == LandmarkConfig::Train || (region != nullptr && !travelling && landmark == region->currentLandmark)) {
            return landmark;
        }
    }
    return {};
}

bool PlayerTask::CanPlay() const {
    return Task != nullptr && HasMetBlockingActivateConditions() && !IsFullyCompleted() && Task->CanPlayCollection() &&
           !Task->IsLockedByVizurLevel(UserData::Instance().Progress->vizurLevel);
}

bool PlayerTask::CanPlayNow() {
    // CanPlay comes before the reads of Task->levelAmount because it rules out a missing
    // definition. IsInActiveTimeslot may start the timer, so levelsLeft is read after it. The
    // levels left matter only when the definition sets a level amount of 1 or more.
    return !GetLandmarkWhereCanPlayNow().empty() && CanPlay() && IsInActiveTimeslot() &&
           (timerStatus == nullptr || Task->levelAmount < 1 || timerStatus->levelsLeft > 0);
}

bool PlayerTask::CanSkipLevelTimerForPrice() const {
    return CanPlay() && Task->levelAmount > 0 && timerStatus != nullptr && timerStatus->levelsLeft <= 0;
}

// Does not ask where the player is, so the widget can be active for a task that is played at
// another landmark. Outside an active slot, used-up levels keep it inactive; otherwise the end of
// the slot decides.
bool PlayerTask::WidgetShouldBeActive(bool /*includeTravelState*/) {
    if (!CanPlay()) {
        return false;
    }
    if (IsInActiveTimeslot()) {
        return true;
    }
    if (Task->levelAmount >= 0 && timerStatus != nullptr && timerStatus->levelsLeft <= 0) {
        return false;
    }
    return ExceededEndOfSlotFromUnlockedTimestamp();
}

// Leaves out the activate conditions and the vizur level, so a task that is still locked by either
// keeps its icon on the map.
bool PlayerTask::IsIconVisibleInMap() const {
    return Task != nullptr && !IsFullyCompleted() && Task->CanPlayCollection() &&
           (!IsTreasureTask() || UnlockedFeatures::IsUnlocked(FeatureID::Treasures));
}

std::string PlayerTask::BarIcon() const { return Task == nullptr ? std::string() : std::string(Task->BarIcon()); }

namespace {

std::string LandmarkMusic(const std::shared_ptr<LandmarkConfig>& landmark) {
    return landmark != nullptr ? landmark->backgroundMusic : std::string();
}

}  // namespace

void PlayerTask::PlayBackgroundMusic(std::string musicId) {
    if (musicId.empty()) {
        musicId = DefaultBackgroundMusic;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetBackgroundMusic(musicId, AudioManager::DefaultFadeDuration);
    }
}

void PlayerTask::StartBackgroundMusic() {
    std::string music = Task != nullptr ? Task->Rare().backgroundMusic.value_or("") : std::string();
    // Each step runs only while no music was found, so an entry with empty music falls through to
    // the next. The train counts here only if it is among the task's own landmarks.
    if (music.empty()) {
        const auto train = std::find_if(Landmarks.begin(), Landmarks.end(),
                                        [](const auto& landmark) { return landmark != nullptr && landmark->IsTrain(); });
        music = train != Landmarks.end() ? (*train)->backgroundMusic : std::string();
    }
    const auto region = RegionPlayerData();
    if (music.empty() && region != nullptr) {
        music = LandmarkMusic(region->GetLandmark(region->currentLandmark));
    }
    if (music.empty() && region != nullptr && region->travelTask != nullptr) {
        music = LandmarkMusic(region->GetLandmark(region->travelTask->startLandmark));
        if (music.empty()) {
            music = LandmarkMusic(region->GetLandmark(region->travelTask->endLandmark));
        }
    }
    PlayBackgroundMusic(std::move(music));
}

bool PlayerTask::IsLastQuestTask() const {
    const auto region = RegionPlayerData();
    if (Task == nullptr || region == nullptr || region->Region == nullptr) {
        return false;
    }
    std::vector<std::shared_ptr<TaskData>> others;
    std::copy_if(region->Region->tasks.begin(), region->Region->tasks.end(), std::back_inserter(others),
                 [this](const auto& task) { return task != Task; });
    return region->IsQuestCompleted(Task->questTaskId, &others);
}

std::string PlayerTask::GetTaskListSectionLandmarkID() const {
    if (Task != nullptr && !Task->questTaskId.empty()) {
        return Task->questTaskId;
    }
    return GetLandmarkWhereCanPlayNow();
}

std::string PlayerTask::GetCurrencySpriteName() const {
    if (IsCollectionTask()) {
        return "collections/" + Task->collectionId + "/icon";
    }
    return Task != nullptr && Task->IsTravelType() ? "collections/track" : "collections/gem";
}

ResourceList PlayerTask::OnLevelWon() {
    if (levelState != nullptr) {
        // The state is cleared but not released, so IsStarted stays true and CreateLevelState
        // keeps returning false until levelState is reset elsewhere.
        levelState->Clear();
    }
    return {};
}

bool PlayerTask::CreateLevelState(const std::string& levelId) {
    if (levelState != nullptr) {
        return false;
    }
    levelState = std::make_shared<LevelState>(levelId);
    return true;
}

bool PlayerTask::HasMetBlockingActivateConditions() const {
    if (Task == nullptr) {
        return true;
    }
    const UserData& user = UserData::Instance();
    const auto& conditions = Task->activateConditions;
    // An empty condition list counts as met, and nullptr entries are passed over.
    return std::all_of(conditions.begin(), conditions.end(), [this, &user](const auto& condition) {
        return condition == nullptr || condition->IsConditionMet(user, this) ||
               condition->IsConditionMetSpecialCircumstances(user, this);
    });
}

// Stricter than HasMetBlockingActivateConditions: a condition that holds only under its special
// circumstances passes there and fails here.
bool PlayerTask::HasMetActivateConditions() const {
    if (Task == nullptr) {
        return true;
    }
    const UserData& user = UserData::Instance();
    const auto& conditions = Task->activateConditions;
    return std::all_of(conditions.begin(), conditions.end(), [this, &user](const auto& condition) {
        return condition == nullptr || condition->IsConditionMet(user, this);
    });
}

std::shared_ptr<LandmarkConfig> PlayerTask::GetLandmark(std::string_view currentLandmark) const {
    for (const auto& landmark : Landmarks) {
        if (landmark != nullptr && landmark->id == currentLandmark) {
            return landmark;
        }
    }
    // Landmarks may hold nullptr for an unresolved id, so the first entry returned here can itself
    // be nullptr.
    return Landmarks.empty() ? nullptr : Landmarks.front();
}

// Progress without a played level does not count as started here, whereas TaskHasBeenPlayed
// accepts a currentAmount above 0.
bool PlayerTask::IsStarted() const { return levelState != nullptr || status.levelsPlayed > 0; }

std::string PlayerTask::StartStoryId() const {
    // A level state that names no level still leaves the task untouched.
    const bool untouched = status.currentAmount == 0 && status.levelsPlayed == 0 &&
                           (levelState == nullptr || levelState->levelId.empty());
    return untouched && Task != nullptr ? Task->Rare().startStoryId : std::string();
}

bool PlayerTask::IsNewUser() const {
    // An existing level state does not end newness until it holds a word, so a player who opened
    // the first level and left without making one is still new.
    return id == FirstTaskId && status.levelsPlayed == 0 && !IsCompleted() &&
           (levelState == nullptr || levelState->allWords.empty());
}

namespace {

// Where a task stands in the task list, worked out once per task: the widget state reads the server time
// (and may start the task's timer), so a comparison that asked again could see a task change between calls.
struct TaskListRank {
    bool completed = false;
    bool activeTask = false;
    bool activeHere = false;
    bool story = false;
    bool active = false;

    // Each rule that holds puts the task earlier; the first rule in which two tasks differ decides.
    auto Key() const { return std::tuple(!completed, !activeTask, !activeHere, !story, !active); }
};

TaskListRank RankOf(PlayerTask& task, const RegionPlayerData* region, std::string_view currentLandmarkId) {
    TaskListRank rank;
    rank.completed = task.IsCompleted();
    // Asked once and kept, since the next two flags build on it and must agree with it. An
    // inactive task can therefore be neither the active task nor active here.
    rank.active = task.WidgetShouldBeActive(true);
    rank.activeTask = rank.active && region != nullptr && task.id == region->currentActiveTask;
    rank.activeHere = rank.active && std::any_of(task.Landmarks.begin(), task.Landmarks.end(), [&](const auto& landmark) {
                          return landmark != nullptr && landmark->id == currentLandmarkId;
                      });
    rank.story = task.Task != nullptr && task.Task->type == TaskData::StoryType;
    return rank;
}

}  // namespace

// Inside the class the method RegionPlayerData hides the class of the same name, hence the leading
// :: on the parameter type.
void PlayerTask::SortTasks(std::vector<std::shared_ptr<PlayerTask>>& list, const ::RegionPlayerData* regionPlayerData,
                           std::string_view currentLandmarkId) {
    std::vector<std::pair<TaskListRank, std::shared_ptr<PlayerTask>>> ranked;
    ranked.reserve(list.size());
    std::size_t absent = 0;
    for (auto& task : list) {
        if (task == nullptr) {
            ++absent;
            continue;
        }
        // std::move is only a cast here; the pointer is taken when the pair is built, after RankOf
        // has returned, so the order in which the arguments are evaluated does not matter. From
        // then on the list holds emptied pointers until it is refilled below.
        ranked.emplace_back(RankOf(*task, regionPlayerData, currentLandmarkId), std::move(task));
    }
    // false sorts before true, which is why Key negates the flags. Of two unfinished tasks,
    // neither the region's active one, a task active here sorts before a story task active
    // elsewhere: their first two parts are equal and the third is false against true. Tasks with
    // equal keys keep their order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first.Key() < b.first.Key(); });
    list.clear();
    for (auto& [rank, task] : ranked) {
        list.push_back(std::move(task));
    }
    // Puts the nullptr entries back at the end: a list of 5 with 2 of them is refilled with 3
    // tasks and grown to 5 again.
    list.resize(list.size() + absent);
}

void PlayerTask::ClearPrevStatus() {
    PreviousStatus.reset();
    PreviousGoal = nullptr;
}

std::shared_ptr<Condition> PlayerTask::CurrentGoal() const { return Task != nullptr ? Task->GoalCondition() : nullptr; }

int32_t PlayerTask::GetGoalFromCondition(bool previousState) const {
    // Falls back to the current goal when none was kept, as for tasks outside collections. A
    // missing goal or one of another kind fails the cast below and gives 0.
    const auto condition = previousState && PreviousGoal != nullptr ? PreviousGoal : CurrentGoal();
    const auto amount = std::dynamic_pointer_cast<TaskCurrentAmountCondition>(condition);
    return amount != nullptr ? amount->amount : 0;
}

void PlayerTask::AddProgress(int32_t progressEarned) {
    if (GetGoalFromCondition(false) > 0) {
        // The sum is formed in 64 bits because 2147483000 + 1000 would already overflow a 32-bit
        // integer before ClampToInt32 could act.
        status.SetProgress(ClampToInt32(int64_t{status.currentAmount} + progressEarned));
    }
}

void PlayerTask::UpdatePrevStatus() {
    // The first snapshot stays until ClearPrevStatus: with a currentAmount of 5 at the first call
    // and 8 at the second, 5 is kept.
    if (!PreviousStatus) {
        PreviousStatus = status;
    }
    if (IsCollectionTask()) {
        PreviousGoal = CurrentGoal();
    }
}

bool PlayerTask::IsCompleted() const {
    const auto goal = CurrentGoal();
    if (Task == nullptr || goal == nullptr || goal->IsConditionMet(UserData::Instance(), this)) {
        return true;
    }
    const auto region = RegionPlayerData();
    // Asked last, so a task the region lists as completed stays so even when its saved status does
    // not meet the goal.
    return region != nullptr && region->HasCompletedTask(id);
}

bool PlayerTask::TaskHasBeenPlayed() const {
    if (levelState != nullptr || status.currentAmount > 0 || status.levelsPlayed > 0) {
        return true;
    }
    // The conditional yields a temporary, whose life the const reference extends to the end of the
    // method. Page 0 with sticker 0 is the starting position and does not count as played.
    const auto& collection = IsCollectionTask() ? Task->CollectionPlayerData : nullptr;
    return collection != nullptr && (collection->activeStickerIdx > 0 || collection->activePageIdx > 0);
}

ResourceList PlayerTask::GetRewards() const {
    ResourceList rewards;
    if (Task == nullptr) {
        return rewards;
    }
    for (const auto& reward : Task->rewards) {
        if (reward != nullptr) {
            rewards.push_back(reward->Copy());
        }
    }
    if (IsCollectionTask()) {
        const auto& collection = Task->CollectionPlayerData;
        const int32_t page = collection != nullptr ? collection->activePageIdx : 0;
        const int32_t sticker = collection != nullptr ? collection->activeStickerIdx : 0;
        // The award is named by collection, page and sticker: collection "c1" on page 2 with
        // sticker 4 gives "c1+2+4", and without collection data "c1+0+0". The position is read at
        // the time of the call, so a call after the collection has moved on names a different
        // sticker.
        rewards.push_back(Resource::Make(ResType::StickerAward, 1,
                                         Task->collectionId + "+" + std::to_string(page) + "+" + std::to_string(sticker)));
    }
    return rewards;
}

void PlayerTask::SendTaskUnlockedBIEvent() {
    // A task without a definition is not treated as instant, so its event is still sent.
    if (Task != nullptr && Task->IsInstant()) {
        return;
    }
    AFData data;
    ModelEvents::DescribeTask()(*this, data);
    AnalyticsEvents::Send()("task_unlocked", AppsFlyerContent::All, data);
}

void PlayerTask::SendTaskCompletedBIEvent(const FinishLevelResult* finishLevelResult, const std::string& method) {
    if (Task != nullptr && Task->IsInstant()) {
        return;
    }
    AFData data;
    ModelEvents::DescribeTask()(*this, data);
    // Set after DescribeTask has filled the data, so it cannot replace these two values. A
    // completion without a level result reports an exceeded amount of 0.
    data["exceeded_amount"] = std::int64_t{finishLevelResult != nullptr ? finishLevelResult->ExceededProgress() : 0};
    data["method"] = method;
    AnalyticsEvents::Send()("task_finished", AppsFlyerContent::All, data);
}

SERIAL_DEFINE(RequirementStatus)
SERIAL_DEFINE(TimerStatus)
SERIAL_DEFINE(PlayerTask)
