#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Engine/Script.h"
#include "Platform/Review/InAppReview.h"

// Asks the player to rate the game through the platform's review flow at the moments the configuration
// sets, and reports every attempt as "try_show_ratingprompt". A component of the services hub's object; its
// start fetches a review token early, so that the first prompt does not wait for one.
class LTReviewManager : public engine::Script {
public:
    using Callback = std::function<void(const std::string& errorCode)>;
    static constexpr float AlreadyActiveWaitSeconds = 10.0F;
    static constexpr float NoTokenWaitSeconds = 5.0F;

    // One attempt: `check` applies the completed-task gate, `launch` shows the flow (without it the attempt
    // only fetches a token); `callback` gets the attempt's error code, empty on success.
    void RequestReview(bool check, bool launch, Callback callback = nullptr);
    // The completed-task gate: every > 0, at least `after` tasks done and a multiple of `every`.
    static bool PassesGate(std::int32_t completedTasks, std::int32_t after, std::int32_t every);
    bool IsReviewActive() const { return m_ReviewActive; }

protected:
    void Start() override;

private:
    void Attempt(bool launch, Callback callback);
    void Launch(Callback callback);
    void EndAfter(float seconds, std::string errorCode, Callback callback);
    static void Report(const std::string& errorCode, const Callback& callback);

    std::optional<sdk::review::ReviewToken> m_PlayReviewInfo;
    bool m_ReviewActive = false;
};
