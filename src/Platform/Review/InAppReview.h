#pragma once

#include <functional>
#include <optional>

#include "Platform/Engine/EnumNames.h"
#include "Platform/Sdk/ScriptedOutcomes.h"

// The platform's in-app review flow: a token is requested for one launch, and a launch with it runs the
// flow (the platform decides whether its dialog really shows). Answers arrive in a later frame. Tests script
// failures and finish running launches through InAppReviewTesting.
namespace sdk::review {

enum class ReviewError { ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

constexpr auto EnumTable(ReviewError) {
    return std::to_array<engine::EnumEntry<ReviewError>>({{ReviewError::ErrorRequestingFlow, "ErrorRequestingFlow"},
                                                          {ReviewError::ErrorLaunchingFlow, "ErrorLaunchingFlow"},
                                                          {ReviewError::PlayStoreNotFound, "PlayStoreNotFound"}});
}

struct ReviewToken {
    int number = 0;
};

class InAppReview {
public:
    using OnToken = std::function<void(std::optional<ReviewError>, std::optional<ReviewToken>)>;
    using OnLaunched = std::function<void(std::optional<ReviewError>)>;

    static void RequestReviewFlow(OnToken onToken);
    static void LaunchReviewFlow(const ReviewToken& token, OnLaunched onLaunched);
    static int LaunchCount();
    // How many review tokens were asked for.
    static int RequestCount();
};

class InAppReviewTesting {
public:
    static ScriptedOutcomes<ReviewError>& Requests();
    static ScriptedOutcomes<ReviewError>& Launches();
    // Launches stay running until FinishLaunches (true), or end in the next frame (false).
    static void HoldLaunches(bool hold);
    static void FinishLaunches();
};

}  // namespace sdk::review
