#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Engine/Object.h"
#include "UI/BasicDialog.h"

class NewShopWidgetData;
namespace engine {
class GameObject;
}
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The XP-ration wallet's explanation: the balance against the cap, what the wallet is for, and, once the
// player has opened it before, the wallet's upgrade offer from the shop. While it is open, a token drops
// into the wallet each time the balance grows (checked once a second).
class VizurXPWalletInfoDialog : public BasicDialog {
public:
    static constexpr float CheckSeconds = 1.0F;
    static constexpr float HeightWithOffer = 1700.0F;
    static constexpr float HeightWithoutOffer = 1250.0F;
    static constexpr const char* GainSequence = "VizurXPWalletInfoDialog.GAIN";
    static constexpr const char* OpenedBeforeFlag = "HasOpenedWalletBefore";

    engine::Ref<ui::RectTransform> m_Window;
    engine::Ref<ui::Text> DescriptionText;
    engine::Ref<ui::Text> StatusText;
    // The tokens drawn in the wallet; the first is the look of every dropping one.
    std::vector<engine::Ref<ui::Image>> Tokens;

    // The shop's widget "xp_ration_level" when the shop shows it now; none without a shop or that widget.
    static const NewShopWidgetData* FindCurrentWalletUpgradeOffer();
    static bool HasOpenedWalletBefore();
    // The hub's running tutorial is the free wallet upgrade's.
    static bool IsOnboardingOffer();

    engine::GameObject* View() const;
    bool IsShowing() const;
    bool ShowsOffer() const { return m_Offer != nullptr; }
    std::int32_t CurrentRation() const { return m_CurrentRation; }
    std::int32_t TokensDropped() const { return m_TokensDropped; }

protected:
    void InitOnAwake() override;
    void InitOnShow(bool animated) override;
    void OnCloseStart() override;
    void Update() override;

private:
    void UpdateTimers();
    // True only when the balance grew; a fall rewrites the status at once.
    bool UpdateCurrentRation();
    void DropToken();

    const NewShopWidgetData* m_Offer = nullptr;
    std::int32_t m_CurrentRation = 0;
    float m_PrevUpdateTime = 0.0F;
    std::int32_t m_TokensDropped = 0;
};
