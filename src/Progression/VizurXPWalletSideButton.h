#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "UI/MainMenuSideButton.h"

class EmptyWalletQuestion;
class FinishLevelResult;
class LockHolder;
class OnboardingView;
class TextFloater;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// The main menu's XP-ration wallet ("side_button/xp_wallet"): the ration's balance against its cap, refreshed
// once a second while no won level's result waits to be shown, with a shine when it grows; a press opens the
// wallet's explanation. Back on the main screen after a level it moves the level's XP on screen: the rations
// the level earned fly in, the XP they cover flies out to the top bar's XP level, and when XP was missed for
// want of rations it may ask whether to refill the wallet in the shop's daily offers.
class VizurXPWalletSideButton : public MainMenuSideButton {
public:
    static constexpr float RefreshSeconds = 1.0F;
    static constexpr float DoubleTapSeconds = 0.3F;
    // At or below this balance the low-ration tutorial is due (once).
    static constexpr std::int32_t LowRation = 10;
    static constexpr const char* LowXPTutorial = "zizazir_low";
    static constexpr const char* NoXPTutorial = "no_xp";

    engine::Ref<ui::Text> m_BalanceLabel;
    engine::Ref<TextFloater> m_FloaterPrefab;
    engine::Ref<ui::RectTransform> m_FloaterPos;
    engine::Ref<ui::RectTransform> m_IconShine;
    bool BlockAutoUpdate = false;

    ui::Text* BalanceLabel() const { return m_BalanceLabel.Get(); }
    ui::RectTransform* XPIcon() const;
    TextFloater* FloaterPrefab() const { return m_FloaterPrefab.Get(); }
    std::int32_t VisualBalance() const { return m_VisualBalance; }
    bool IsAnimatingRewardFromWallet() const { return m_IsAnimatingRewardFromWallet; }
    std::int32_t LowXPWarningsShown() const { return m_NumLowXPWarningsShown; }

    void OnClick() override;
    // Shows max(0, offset + the ration's balance); the offset stays for the per-second refresh.
    void SetVisualBalanceWithOffset(std::int32_t offset, bool animated);
    // "<color=#FF0000>0</color><color=#FF92F1>/500</color>": red at 0 or less, white above.
    void SetVisualBalance(std::int32_t balance, bool animated);
    void ShineIcon();
    // A won level's result waits: the wallet shows the balance the level ended with.
    void InitEndFlow();

    // The level's XP moves from the wallet to the XP level; `onFinish` runs at its end in every branch (at once
    // without a waiting result), after the empty-wallet question when that is due.
    void AnimateXPRewards(std::shared_ptr<LockHolder> lockHolder, std::function<void()> onFinish);
    // The ration is at most LowRation and the low-ration tutorial was never seen.
    static bool NeedsStartLowXPTutorial();
    bool ShouldShowLowXPPopup(const FinishLevelResult& result) const;
    void ShowXPLostRecoverTab(std::shared_ptr<FinishLevelResult> result, std::function<void()> onFinish,
                              std::shared_ptr<LockHolder> lockHolder);
    // The low-ration tutorial, run as a routine the hub owns.
    engine::Routine CoLowOnVizurXPOnboarding();
    // Every daily ration offer counts as bought (or is not in the shop).
    static bool AllDailyRationOffersBought();

protected:
    void Update() override;

private:
    struct Flight;
    float Fly(const Flight& flight, std::function<void()> onFinish);
    void FlyLevelXP(std::shared_ptr<FinishLevelResult> result, std::shared_ptr<LockHolder> lockHolder,
                    std::function<void()> onFinish);
    void FlyBonusXP(std::shared_ptr<FinishLevelResult> result, std::shared_ptr<LockHolder> lockHolder,
                    std::function<void()> onFinish);
    void EndTransfer(std::shared_ptr<FinishLevelResult> result, std::shared_ptr<LockHolder> lockHolder,
                     std::function<void()> onFinish);
    // The "no_xp" tutorial over the question when it is due; the action that ends it, or none.
    std::function<void()> StartNoXPTutorial(EmptyWalletQuestion& question, std::int32_t missed);
    void PaySavedXPAfterShop(std::int32_t missed, std::function<void()> onFinish);
    void EndLowXPTutorial();
    void CheckDoubleTap();

    float m_PreviousUpdateTime = -RefreshSeconds;
    std::int32_t m_VisualBalance = -1;
    std::int32_t m_VisualBalanceOffset = 0;
    bool m_IsAnimatingRewardFromWallet = false;
    double m_LastMouseDownTime = -1.0;
    std::int32_t m_NumLowXPWarningsShown = 0;
    engine::Ref<OnboardingView> m_Tutorial;
    bool m_EndsTutorialOnPress = false;
};
