#pragma once

#include <functional>
#include <memory>

#include "Data/Economy/Resource.h"
#include "Gameplay/Fwd.h"

// The button that offers one tile's letter for a watched rewarded ad. One exists per level; it sits on the
// tile of the offer while one is shown, else it is parked, hidden, under the word-play controller.
class RewardedVideoHintButton : public std::enable_shared_from_this<RewardedVideoHintButton> {
public:
    static constexpr const char* OfferItem = "rewarded_video_hint";
    static constexpr const char* SequenceID = "RewardedVideoHintButton";

    // The price of the offer (an ad), from the configuration.
    ResourcePtr Price;
    // Runs when the ad was watched and the reward starts.
    std::function<void()> OnRewardsStarted;
    // Runs when a tile lets the button go without the offer being used.
    std::function<void()> OnCleared;

    bool Shown = false;
    bool Pressable = false;
    float Scale = 1;
    // The tile it sits on; none while parked.
    std::weak_ptr<GridTile> Parent;

    // Pays the price; the reward starts once the ad was watched. A failed or cancelled ad leaves the offer.
    void Press();
};
