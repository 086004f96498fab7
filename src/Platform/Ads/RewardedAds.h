#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The advertising SDK's rewarded placement as the game uses it; every show is recorded. Tests script whether it
// is initialised, whether an ad is loaded and how each shown ad ends through RewardedAdsTesting.
namespace sdk::ads {

// How one shown rewarded ad ended.
enum class ShowResult { Completed, Canceled, Failed };

struct ShownAd {
    std::string placement;
    ShowResult result;
};

class RewardedAds {
public:
    static bool IsInitialized();
    static bool IsLoaded();
    // Shows one ad and reports how it ended in a later frame, on the main thread, as the SDK does. Not
    // loaded, it fails without showing anything.
    static void Show(std::string_view placement, const std::function<void(ShowResult)>& onDone);
    static const std::vector<ShownAd>& Shown();
};

}  // namespace sdk::ads
