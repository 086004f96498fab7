#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Script.h"
#include "Services/Ads/DistanceAdController.h"

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The screen of the extra-distance offer (DistanceAdNodes.h): its option buttons with their blinking
// overlays, the amount labels and the close texts. It draws what the offer's flow (DistanceAdController)
// decides and hands the player's presses to it; the shop, the golden ticket and the active-task panel
// reach it through the hooks the UI hub sets.
class DistanceAdPanel : public engine::Script {
public:
    // Where the panel waits off screen, and where it shows.
    static constexpr float HiddenY = -1150.0F;
    static constexpr float SlideSeconds = 0.5F;
    static constexpr std::string_view BlinkSequenceId = "ExtraDistanceButtonsBlink";

    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<engine::GameObject> m_CloseTextNormal;
    // The skip-ad texts and banners stay hidden: the offer has no skip-ad form.
    engine::Ref<engine::GameObject> m_CloseTextSkipAd;
    engine::Ref<engine::GameObject> m_CloseTextSkipAdAmount;
    engine::Ref<ui::Button> m_AdButton;
    engine::Ref<engine::GameObject> m_AdButtonSkipAdBanner;
    engine::Ref<ui::Image> m_AdButtonOverlay;
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Button> m_DiamondButton;
    engine::Ref<ui::Image> m_DiamondButtonOverlay;
    engine::Ref<engine::GameObject> m_DiamondButtonSkipAdBanner;
    engine::Ref<ui::Text> m_PercentageAmount;
    engine::Ref<ui::Text> m_ExtraTracksAmount;
    engine::Ref<ui::Text> m_DiamondsPrice;
    engine::Ref<ui::Button> m_HelpButton;
    engine::Ref<ui::Button> m_SubscriptionButton;
    engine::Ref<ui::RectTransform> m_MiddleRowUI;

    // The offer's ways into the shop, the golden ticket and the active-task panel; the panel's own parts
    // take the rest. Set before the first showing.
    void SetOfferHooks(DistanceAdController::PanelView hooks);
    void Show(const std::shared_ptr<FinishLevelResult>& finishLevelResult, std::function<void()> onAdFinished,
              std::function<void()> onCancel);
    void StartClosing();
    bool IsPanelActive() const;
    DistanceAdController& Controller();
    // The help button was pressed: the support desk shows its article on the offer.
    static engine::Event<>& HelpRequested();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void WireButtons();
    void ShowAmounts(std::int32_t percentage, std::int32_t extraDistance);
    void SetButtons(bool adButton, bool otherButtons);
    void PlaceSubscriptionOption(bool shown, float optionRowY);
    void ShowDiamondPrice();
    void AnimateIn();
    void AnimateOut(std::function<void()> then);
    void StartBlinking();
    void MoveTo(float y);

    DistanceAdController::PanelView m_Hooks;
    std::shared_ptr<DistanceAdController> m_Controller;
    bool m_Wired = false;
};
