#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The advertising SDK's start and rewarded placement as the game uses it; every show is recorded. Tests
// script whether it is initialised, whether an ad is loaded and how each shown ad ends through
// RewardedAdsTesting.
namespace sdk::ads {

// How one shown rewarded ad ended: closed after its reward, closed before it, no ad was ready, or the SDK
// could not display the ad it had.
enum class ShowResult { Completed, Canceled, Failed, DisplayFailed };

struct ShownAd {
    std::string placement;
    ShowResult result;
};

class RewardedAds {
public:
    // Starts the SDK with its key for the player; `onInitialized` runs in a later frame once the SDK is
    // ready (never, when the SDK does not start).
    static void Start(const std::string& sdkKey, const std::string& userId, std::function<void()> onInitialized);
    static const std::string& UserId();
    static bool IsInitialized();
    static bool IsLoaded();
    // Asks for an ad; `onDone` in a later frame with none on success (the ad is then ready) or the SDK's
    // error text.
    static void Load(std::function<void(const std::optional<std::string>& error)> onDone);
    static int LoadCount();
    // Shows one ad and reports how it ended in a later frame, on the main thread, as the SDK does. Not
    // loaded, it fails without showing anything.
    static void Show(std::string_view placement, const std::function<void(ShowResult)>& onDone);
    static const std::vector<ShownAd>& Shown();
};

}  // namespace sdk::ads
