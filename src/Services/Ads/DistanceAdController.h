#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Services/Ads/RewardedOfferController.h"

class FinishLevelResult;

// The extra-distance offer after a won level: more distance (and its XP) for one rewarded ad, for the
// golden ticket or for diamonds; subscribers get it without being asked. One panel, made once by the UI hub
// and shown after each won level: each showing ends in exactly one of its callbacks, `onAdFinished` when the
// bonus was paid through the panel, `onCancel` when the player declined, the ad failed or the hub closed it.
// The panel is made with std::make_shared: the answers that come later reach it only while it exists.
class DistanceAdController : public RewardedOfferController,
                             public std::enable_shared_from_this<DistanceAdController> {
public:
    // What the panel's screen does for it; the UI hub's template fills these in. An empty one is skipped
    // (an animation then ends at once; no golden ticket, diamond offer or spotlight deal is there).
    struct PanelView {
        // The labels: the configured percentage and the extra distance.
        std::function<void(std::int32_t percentage, std::int32_t extraDistance)> showAmounts;
        // The ad button (with its overlay) and the other option buttons usable or not.
        std::function<void(bool adButton, bool otherButtons)> setButtons;
        // The golden-ticket button shown or not, and the height of the option row it sits in.
        std::function<void(bool shown, float optionRowY)> placeSubscriptionOption;
        std::function<void()> animateIn;
        // Moves the panel out, then runs its argument.
        std::function<void(std::function<void()> then)> animateOut;
        // Hides the extra distance shown on the active-task panel.
        std::function<void()> hideExtraDistance;
        // Opens the golden-ticket offer: `bought` when the subscription was bought, `closed` when it closed.
        std::function<void(std::function<void()> bought, std::function<void()> closed)> openGoldenTicket;
        // The shop's "extratracksitem" offer: whether there is one, and its purchase with its confirmation.
        std::function<bool()> hasDiamondOffer;
        std::function<void(std::function<void()> done, std::function<void()> failed)> buyWithDiamonds;
        // The price text of that offer, empty when it has none.
        std::function<std::string()> diamondPriceText;
        // The spotlight deal popup, as one that does not follow a rewarded ad; true when it showed.
        std::function<bool(std::function<void()> closed)> tryShowSpotlightDeal;
    };

    // Without the subscription offer (the A/B variant SubscriptionsOff) the option row sits this much lower.
    static constexpr float OptionRowYWithoutSubscription = -150.0F;

    explicit DistanceAdController(PanelView view);

    // Opens the panel for the finished level's result.
    void Show(const std::shared_ptr<FinishLevelResult>& finishLevelResult, std::function<void()> onAdFinished,
              std::function<void()> onCancel);
    // Closes without a choice: the UI hub decided not to offer.
    void StartClosing();
    // Each frame: the ad button follows whether a rewarded ad is ready.
    void Update();
    bool IsPanelActive() const { return m_IsPanelActive; }

    // The player's choices.
    void WatchAd();
    void BuyWithDiamonds();
    void OpenGoldenTicket();
    void Decline();

    static constexpr std::string_view Placement = "double_tracks";
    // The sources the bonus is paid with.
    static constexpr std::string_view AdSource = "ad";
    static constexpr std::string_view SubscriberSource = "subscriber_benefit";

    // "rewarded_offer" of the extra-distance offer.
    static void SendRewardedOfferEvent(const std::string& result, std::int32_t extraDistance);
    // Pays the bonus earned through `source`: the distance to the active task (claiming it when that
    // completes it) and one "distanceAdWatched" call, which counts an ad only when one was watched.
    static void GrantExtraDistanceReward(const std::string& source,
                                         const std::shared_ptr<FinishLevelResult>& finishLevelResult);
    // The offer's ad: one rewarded ad, then the bonus ("ad") and `onGranted`; a failed or cancelled ad
    // floats the notice, reports "ad_failed" and runs `onCancel`. The bonus is never paid without the ad.
    static void WatchAdForBonus(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                                std::function<void()> onGranted, std::function<void()> onCancel);

private:
    void SetButtonsEnabled(bool enabled);
    void UpdateAdButton();
    void CloseStart();
    void AnimateOut(std::function<void()> then);
    void Closed();
    // The bonus was paid: the level flow goes on through `onAdFinished`.
    void AfterGrant();
    void AfterAdFailed();
    void GrantThroughPanel(const std::string& result);
    // Runs a choice's callback only while this panel still exists.
    std::function<void()> WhileAlive(void (DistanceAdController::*step)());

    PanelView m_View;
    std::shared_ptr<FinishLevelResult> m_FinishLevelResult;
    std::function<void()> m_OnAdFinished;
    std::function<void()> m_OnCancel;
    bool m_IsPanelActive = false;
    bool m_HasAd = false;
    bool m_AdButtonEnabled = true;
};
