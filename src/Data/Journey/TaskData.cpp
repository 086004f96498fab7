/*
 * Answers questions about a task definition: which text terms and icon it uses, what locks it, and
 * which goal applies. Most answers come straight from the fields, while mission types, collections
 * and road levels are looked up through TitleDataManager. Two pieces of state need care: the rare
 * members are shared between copies until one is edited, and the Vizur lock is worked out once and
 * kept. Collection tasks take their goal from the player's record, which UpdateCollectionData must
 * link beforehand.
 */
#include "Data/Journey/TaskData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/ModelEvents.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/Strings.h"

namespace {

// Types without a row, such as travel and friends, get an empty icon name from BarIcon.
constexpr auto kBarIcons = std::to_array<std::pair<std::string_view, std::string_view>>({
    {TaskData::StickerType, "bar_icon_collection"},
    {TaskData::StoryType, "bar_icon_journal"},
    {TaskData::PickupType, "bar_icon_passenger_on"},
    {TaskData::DropOffType, "bar_icon_passenger_off"},
    {TaskData::TreasureType, "bar_icon_purple_chest"},
    {TaskData::InstantType, "bar_icon_journal"},
});

std::string Concat(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

}  // namespace

std::string_view TaskData::BarIcon() const {
    for (const auto& [taskType, icon] : kBarIcons) {
        if (taskType == type) {
            return icon;
        }
    }
    return {};
}

std::string TaskData::RawTitleLocalizationTerm(std::string_view taskId) { return Concat("Tasks/taskTitle_", taskId); }

std::string TaskData::TitleLocalizationTerm() const {
    return IsTreasureType() ? std::string("Tasks/taskTitle_treasure") : RawTitleLocalizationTerm(id);
}

std::string TaskData::GetSpoilerLocalizationTerm(std::string_view taskId) {
    return Concat("Tasks/taskTitle_", taskId, "_dummy");
}

std::string TaskData::GetCantTravelLocalizationTerm(std::string_view taskId) {
    return Concat("Tasks/taskTitle_", taskId, "_notravel");
}

std::string TaskData::GetDefaultCantTravelLocalizationTerm() { return "Tasks/taskTitle_notravel"; }

std::string TaskData::GetCantTravelHeaderLocalizationTerm() { return "Tasks/taskTitle_notravel_header"; }

std::string TaskData::GetDummyLocalizationTerm(bool atLocation) {
    return atLocation ? "Tasks/taskTitle_mystery" : "Tasks/taskTitle_travel_here";
}

std::string TaskData::RawQuestLocaTerm(std::string_view questId) { return Concat("Quests/questTitle_", questId); }

// An empty altQuestId counts as unset. The result refers into this task or its rare members, so it
// must not be kept across a change to them.
const std::string& TaskData::JournalQuestID() const {
    const auto& altQuestId = Rare().altQuestId;
    return altQuestId.has_value() && !altQuestId->empty() ? *altQuestId : questTaskId;
}

bool TaskData::IsTaskUnlockable(const UserData& user) const {
    // A null entry counts as met, and a task without unlock conditions is unlockable. The
    // conditions receive nullptr in place of a player task.
    return std::all_of(unlockConditions.begin(), unlockConditions.end(),
                       [&user](const std::shared_ptr<Condition>& condition) {
                           return condition == nullptr || condition->IsConditionMet(user, nullptr);
                       });
}

void TaskData::SetTimerCheatActive(bool value) { ModelEvents::ServerSwitchFlipped()(value, "TimerCheatActive"); }

void TaskData::PostDeserialization() {
    // Testing m_Rare first keeps EditRare from allocating rare members for an instant task that
    // has none.
    if (IsInstant() && m_Rare != nullptr) {
        EditRare().backgroundAnimationReference.reset();
    }
}

const TaskData::RareMembers& TaskData::Rare() const {
    // One default object serves every task without rare members, so reading allocates nothing per
    // task.
    static const RareMembers none;
    return m_Rare != nullptr ? *m_Rare : none;
}

TaskData::RareMembers& TaskData::EditRare() {
    // Copy on write: after a task is copied, both sides hold the same object and the count is 2.
    // The first side to edit gets its own clone, and the other keeps the old values. A reference
    // obtained from Rare() before the edit may still show the old object.
    if (m_Rare == nullptr || m_Rare.use_count() > 1) {
        m_Rare = std::make_shared<RareMembers>(Rare());
    }
    return *m_Rare;
}

std::string TaskData::GetNameText() const {
    return Strings::ReplaceAll(loc::Localization::GetTranslation(TitleLocalizationTerm()).value_or(""), "<br>", " ");
}

// The level and its cause are cached on the first call, so conditions, landmarks and title data
// must be in place by then; later changes are not picked up. For example, conditions for levels 3
// and 5 with landmarks granted at 8 and 12 give level 8 by road, whereas a condition for level 9
// gives 9, not by road.
int32_t TaskData::LockedUntilVizurLevel(bool& byRoad) const {
    if (!m_VizurLock) {
        int32_t conditionLevel = 0;
        for (const auto& condition : unlockConditions) {
            // The cast yields nullptr for a null entry as well as for other condition classes, so
            // both are skipped.
            if (const auto* vizur = dynamic_cast<const VizurLevelCondition*>(condition.get())) {
                conditionLevel = std::max(conditionLevel, vizur->level);
            }
        }
        // The maximum stands for "no landmark is granted by the road". Otherwise the lowest level
        // wins, since one reachable landmark is enough.
        int32_t roadLevel = std::numeric_limits<int32_t>::max();
        const TitleDataManager* titleData = TitleDataManager::Instance();
        for (const std::string& landmark : landmarks) {
            const auto level = titleData ? titleData->VizurXPConfig()->LevelWithRewardID(LandmarkConfig::GetCatalogID(landmark))
                                         : nullptr;
            if (level) {
                roadLevel = std::min(roadLevel, level->ForReachingLevel);
            }
        }
        // The second test keeps that maximum from being taken as a real level. On a tie the
        // condition counts as the cause, so the lock does not lift through a landmark feature.
        const bool lockedByRoad = conditionLevel < roadLevel && roadLevel != std::numeric_limits<int32_t>::max();
        m_VizurLock = VizurLock{lockedByRoad ? roadLevel : conditionLevel, lockedByRoad};
    }
    byRoad = m_VizurLock->byRoad;
    return m_VizurLock->level;
}

bool TaskData::IsLockedByVizurLevel(int32_t playerLevel) const {
    bool byRoad = false;
    if (playerLevel >= LockedUntilVizurLevel(byRoad)) {
        return false;
    }
    // A lock from a condition holds whatever the landmarks say. At player level 6 with level 8
    // needed by road, the task is locked only while none of its landmarks is unlocked by feature.
    return !byRoad || IsTaskLandmarkFeatureLocked();
}

bool TaskData::IsTaskLandmarkFeatureLocked() const {
    // none_of is true for an empty list, so the first test is what keeps a task without landmarks
    // from counting as locked.
    return !landmarks.empty() && std::none_of(landmarks.begin(), landmarks.end(), [](const std::string& landmark) {
        return LandmarkConfig::IsUnlockedByFeature(landmark);
    });
}

std::shared_ptr<MissionTypeConfig> TaskData::MissionTypeData() const {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData) {
        return nullptr;
    }
    const auto& missionTypes = titleData->MissionTypes();
    const auto found = std::find_if(missionTypes.begin(), missionTypes.end(),
                                    [this](const auto& config) { return config && config->id == missionType; });
    return found != missionTypes.end() ? *found : nullptr;
}

std::shared_ptr<CollectionConfig> TaskData::CollectionData() const {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData ? titleData->CollectionsConfig()->Item(collectionId) : nullptr;
}

void TaskData::UpdateCollectionData(CollectionsPlayerData& collectionsPlayerData) {
    if (IsCollectionType()) {
        CollectionPlayerData = collectionsPlayerData.ActivateCollection(collectionId);
    }
}

std::shared_ptr<Condition> TaskData::GoalCondition() const {
    // A collection task's own goal field is not used: without a linked record or an active sticker
    // the result is nullptr, so callers must allow for that.
    if (!IsCollectionType()) {
        return goal;
    }
    const auto sticker = CollectionPlayerData ? CollectionPlayerData->ActiveSticker() : nullptr;
    return sticker ? sticker->goal : nullptr;
}

bool TaskData::IsCollectionCompleted() const {
    // A collection task whose record is not linked yet counts as not completed, which makes
    // CanPlayCollection true for it, as it is for tasks of other types.
    return IsCollectionType() && CollectionPlayerData && CollectionPlayerData->IsCompleted();
}

bool TaskData::CanPlayCollection() const { return !IsCollectionCompleted() || IsTreasureType(); }

SERIAL_DEFINE(TimeOffset)
SERIAL_DEFINE(TaskData)
