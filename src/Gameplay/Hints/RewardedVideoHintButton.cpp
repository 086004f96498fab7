#include "Gameplay/Hints/RewardedVideoHintButton.h"

void RewardedVideoHintButton::Press() {
    if (!Shown || !Pressable || !Price || !Price->CanPay()) {
        return;
    }
    // A second press while the ad plays must not start a second ad for the same letter.
    Pressable = false;
    // The ad's answer comes in a later frame, when the level may be gone.
    Price->Pay(OfferItem, "hints", OfferItem, [weak = weak_from_this()](bool paid) {
        const auto button = weak.lock();
        if (!button) {
            return;
        }
        button->Pressable = button->Shown;
        if (paid && button->OnRewardsStarted) {
            button->OnRewardsStarted();
        }
    });
}
