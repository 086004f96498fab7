/*
 * Books the outcome of a level: progress, ration, XP and, once the goal is reached, the end of the
 * task. UpdateStatusValuesOnFinishLevel adds the progress and uses up a level of the time slot.
 * FinishLevel adds no progress itself, so it belongs after that call; it grants the ration and
 * lets OnRewardEnd turn ration into XP and check for completion. FinishDistanceAd adds a later
 * bonus to the same result object and goes through OnRewardEnd again.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "Data/Config/GemOverShootConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"

namespace {

constexpr const char* kWon = "won";

ProgressData& Progress() { return *UserData::Instance().Progress; }

int32_t RationHeld() { return UserData::Instance().SoftCurrency->GetAmount(Resource::XP_RATION); }

void GrantSoft(int64_t amount, const std::string& currency, const std::string& location) {
    if (amount > 0) {
        Resource(ResType::Soft, ClampToInt32(amount), currency).Grant(location, kWon, false);
    }
}

// XP goes to the player's level table; at its last level only up to that level's threshold, the rest to the
// VIP table that continues it. Without a VIP table all of it stays on the level table.
void GrantVizurXP(int32_t xp, const std::string& location) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const std::shared_ptr<VizurXPLevels> table = titleData != nullptr ? titleData->VizurXPConfig() : nullptr;
    if (table == nullptr) {
        GrantSoft(xp, std::string(Resource::XP), location);
        return;
    }
    int64_t toLevel = xp;
    int64_t toVIP = 0;
    const int32_t level = table->CurrentLevel();
    if (level >= table->MaxLevel() && table->vip != nullptr) {
        if (const XPLevelPtr reached = table->GetForLevelOrVIP(level)) {
            const int64_t threshold = reached->xp;
            // Progress is capped at the threshold so that the level's share below cannot turn
            // negative.
            const int64_t progress = std::min<int64_t>(table->CurrentProgress(), threshold);
            // With a threshold of 1000, progress of 900 and 250 XP, the overflow is 150: the level
            // table gets 100 and the VIP table 150. With progress already at 1000, the level
            // table's share is 0 and GrantSoft skips it.
            const int64_t overflow = int64_t{xp} + progress - threshold;
            if (overflow > 0) {
                toLevel = threshold - progress;
                toVIP = overflow;
            }
        }
    }
    GrantSoft(toLevel, table->SoftCurrencyName(), location);
    if (toVIP > 0) {
        GrantSoft(toVIP, table->vip->SoftCurrencyName(), location);
    }
}

}  // namespace

void PlayerTask::UpdateStatusValuesOnFinishLevel(int32_t basicProgressEarned, int32_t extraProgressEarned,
                                                 int32_t wordSizeFromLevel, const std::string& uniqueId) {
    ProgressData& progress = Progress();
    progress.FinishTaskLevel(Task != nullptr ? Task->missionType : std::string(), wordSizeFromLevel, uniqueId);
    progress.AddTaskProgress(basicProgressEarned, extraProgressEarned);
    AddProgress(basicProgressEarned);
    AddProgress(extraProgressEarned);
    // The refill must come before the level is subtracted, because it can be capped. With 3 levels
    // left, 3 per slot and a maximum of 5, one ended slot gives 5 and this level leaves 4;
    // subtracting first would end at 5 and make the level free.
    UpdateTimerValues();
    status.levelsPlayed = ClampToInt32(int64_t{status.levelsPlayed} + 1);
    if (timerStatus != nullptr && Task != nullptr && Task->levelAmount > 0) {
        timerStatus->levelsLeft = ClampToInt32(int64_t{timerStatus->levelsLeft} - 1);
    }
}

std::shared_ptr<FinishLevelResult> PlayerTask::FinishLevel(int32_t basicProgressEarned, int32_t extraProgressEarned,
                                                           int32_t xpWalletEarned) {
    // Read before the grant below, since both the result and the covered amount need the ration
    // held without this level's share.
    const int32_t rationBefore = RationHeld();
    auto result = std::make_shared<FinishLevelResult>();
    // Yields null when no shared_ptr owns this task, where shared_from_this would throw.
    result->PlayedTask = weak_from_this().lock();
    result->BasicProgressEarned = basicProgressEarned;
    result->ExtraProgressFromLetterPowers = extraProgressEarned;
    result->VizurXPRationEarned = xpWalletEarned;
    result->VizurXPRationAtLevelEnd = rationBefore;
    GrantSoft(xpWalletEarned, std::string(Resource::XP_RATION), "level_finished");
    // XP needs both progress and ration. With 30 ration held, 5 earned and 50 basic progress, 35
    // is covered; with 20 basic progress only 20 is, and the remaining ration is kept.
    const int64_t covered = std::min<int64_t>(int64_t{xpWalletEarned} + rationBefore, basicProgressEarned);
    OnRewardEnd(*result, ClampToInt32(covered), "level_finished");
    return result;
}

void PlayerTask::OnRewardEnd(FinishLevelResult& finishLevelResult, int32_t xpEarned, const std::string& location) {
    // A capped ration grant can leave less ration than the level counted on; XP is only given for ration paid.
    const int32_t xp = std::min(xpEarned, RationHeld());
    if (xp > 0) {
        const auto price = Resource::Make(ResType::Soft, xp, std::string(Resource::XP_RATION));
        bool paid = false;
        // The callback sets a local flag that is read straight after the call, so XP depends on
        // Pay reporting its result before it returns.
        price->Pay(location, "ration_xp", "xp", [&paid](bool done) { paid = done; });
        if (paid) {
            finishLevelResult.PostLevelPrices.push_back(price);
            GrantVizurXP(xp, location);
        }
    }
    // Checked even when no XP was paid out, because progress alone can complete the task.
    if (IsCompleted()) {
        FinishTask(finishLevelResult);
    }
}

void PlayerTask::FinishTask(FinishLevelResult& finishLevelResult) {
    finishLevelResult.TaskWon = true;
    Progress().FinishTask();
    finishLevelResult.ProgressAfterFinishTask = status.currentAmount;
    const auto goal = std::dynamic_pointer_cast<TaskCurrentAmountCondition>(CurrentGoal());
    // A goal of another kind has no amount to compare with, so the current amount stands in for
    // it.
    finishLevelResult.GoalAtLevelEnd = goal != nullptr ? goal->amount : status.currentAmount;
    const int32_t exceeded = finishLevelResult.ExceededProgress();
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (exceeded <= 0 || titleData == nullptr || titleData->GemOverShootConfig() == nullptr) {
        return;
    }
    if (const auto upgrade = titleData->GemOverShootConfig()->GetCurrentGemOverShootUpgrade(
            *UserData::Instance().Inventory)) {
        finishLevelResult.ExceededRewards = upgrade->FinishTask(exceeded);
    }
}

bool PlayerTask::FinishDistanceAd(FinishLevelResult& finishLevelResult, int32_t extraDistanceEarned,
                                  int32_t extraVizurXPEarned) {
    // A won task takes no more bonus, which keeps FinishTask from running twice for one result. A
    // refused call changes nothing.
    if (finishLevelResult.TaskWon || extraDistanceEarned < 0 || extraVizurXPEarned < 0) {
        return false;
    }
    Progress().AddTaskProgress(extraDistanceEarned, 0);
    AddProgress(extraDistanceEarned);
    finishLevelResult.ProgressFromDistanceBonus =
        ClampToInt32(int64_t{finishLevelResult.ProgressFromDistanceBonus} + extraDistanceEarned);
    finishLevelResult.VizurXPFromDistanceBonus =
        ClampToInt32(int64_t{finishLevelResult.VizurXPFromDistanceBonus} + extraVizurXPEarned);
    OnRewardEnd(finishLevelResult, finishLevelResult.BonusVizurXPEarned(), "distance_ad");
    return true;
}
