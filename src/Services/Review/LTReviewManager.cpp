/*
 * Gets a review token, keeps it in m_PlayReviewInfo and spends it on a single launch of the
 * platform's review flow. RequestReview applies the gate, Attempt makes sure of a token, Launch
 * shows the flow, and Report ends each attempt with the analytics event and the callback. The
 * callbacks capture `this`, so the component must outlive a running request, flow or delay.
 */
#include "Services/Review/LTReviewManager.h"

#include <utility>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/CoroutineManager.h"

namespace {

std::int32_t CompletedTasksOfRegion() {
    const auto& region = UserData::Instance().CurrentRegion;
    return region ? static_cast<std::int32_t>(region->completedTasks.size()) : 0;
}

bool SkipRateThisGame() {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager && ServerSettings::Get(manager->CurrentServerSettings().skipRateThisGame);
}

}  // namespace

void LTReviewManager::Start() { RequestReview(false, false); }

// `every > 0` comes first because it guards the remainder against division by zero. With after 5
// and every 3, 6 and 9 tasks pass, while 3 (too few) and 7 (no multiple) do not.
bool LTReviewManager::PassesGate(std::int32_t completedTasks, std::int32_t after, std::int32_t every) {
    return every > 0 && completedTasks >= after && completedTasks % every == 0;
}

void LTReviewManager::RequestReview(bool check, bool launch, Callback callback) {
    if (check) {
        const TitleDataManager* titleData = TitleDataManager::Instance();
        const auto* config = titleData && titleData->ConfigValues() ? titleData->ConfigValues()->promptConfig.get()
                                                                    : nullptr;
        // A missing configuration counts as a closed gate. A closed gate makes no attempt: nothing
        // is reported and the callback is not called.
        if (config == nullptr ||
            !PassesGate(CompletedTasksOfRegion(), config->promptAfterTask.Value(), config->promptEveryTask.Value())) {
            return;
        }
    }
    Attempt(launch, std::move(callback));
}

void LTReviewManager::Attempt(bool launch, Callback callback) {
    auto afterToken = [this, launch, callback = std::move(callback)](std::string errorCode) {
        // A fetch-only attempt, a failed request and a game set to skip rating all go straight to
        // Report; a skipped prompt reports an empty code, like a success.
        if (launch && errorCode.empty() && !SkipRateThisGame()) {
            Launch(callback);
            return;
        }
        Report(errorCode, callback);
    };
    // A token left from an earlier fetch is used without asking the platform again.
    if (m_PlayReviewInfo) {
        afterToken("");
        return;
    }
    sdk::review::InAppReview::RequestReviewFlow(
        [this, afterToken](std::optional<sdk::review::ReviewError> error,
                           std::optional<sdk::review::ReviewToken> token) {
            if (error) {
                afterToken(std::string(engine::EnumName(*error)));
                return;
            }
            m_PlayReviewInfo = token;
            afterToken("");
        });
}

void LTReviewManager::Launch(Callback callback) {
    if (m_ReviewActive) {
        EndAfter(AlreadyActiveWaitSeconds, "review_already_active", std::move(callback));
        return;
    }
    // Set before the token check, so that a launch during the wait below is turned away as already
    // active.
    m_ReviewActive = true;
    if (!m_PlayReviewInfo) {
        EndAfter(NoTokenWaitSeconds, "review_playReviewInfo_null", std::move(callback));
        return;
    }
    // The token is taken out before the flow starts: it serves one launch, and the next attempt
    // requests a new one.
    const sdk::review::ReviewToken token = *std::exchange(m_PlayReviewInfo, std::nullopt);
    sdk::review::InAppReview::LaunchReviewFlow(
        token, [this, callback = std::move(callback)](std::optional<sdk::review::ReviewError> error) {
            m_ReviewActive = false;
            Report(error ? std::string(engine::EnumName(*error)) : std::string(), callback);
        });
}

void LTReviewManager::EndAfter(float seconds, std::string errorCode, Callback callback) {
    CoroutineManager::RunAfterDelay(seconds, [this, errorCode = std::move(errorCode), callback = std::move(callback)] {
        m_ReviewActive = false;
        Report(errorCode, callback);
    });
}

void LTReviewManager::Report(const std::string& errorCode, const Callback& callback) {
    AFData data;
    data["errorCode"] = errorCode;
    AnalyticsEvents::Send()("try_show_ratingprompt", AppsFlyerContent::BasicProgress, data);
    if (callback) {
        callback(errorCode);
    }
}
