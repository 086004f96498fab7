#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Engine/Object.h"
#include "UI/TopBarCurrencyWidget.h"

class FrameAnimator;
class IFrameProvider;
class XPLevelsConfig;
namespace ui {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace ui

// The top bar's "xp" widget: the player's XP level on a badge, a bar filling towards the next level with the
// XP gained inside this one, the table's title under the icon, and a glowing bar once the next level is
// reached. It counts flying XP like any currency widget, and keeps still while a won level's result waits
// to be shown (the post-level transfer flies into it instead). A tap opens the XP reward road.
class VizurXPTopBarWidget : public TopBarCurrencyWidget {
public:
    // Any progress shows at least this much of the bar, an unfinished level at most the upper figure.
    static constexpr float kLeastFill = 0.2F;
    static constexpr float kMostFill = 0.91F;

    engine::Ref<ui::Image> m_Bar;
    engine::Ref<ui::Image> m_XPLevelIcon;
    engine::Ref<ui::Text> m_XPLevelValue;
    // The frames of the glowing bar.
    std::shared_ptr<IFrameProvider> m_ActiveFrames;
    engine::Ref<ui::Sprite> m_NormalBarSprite;
    engine::Ref<ui::Sprite> m_AtMaxLevelBarSprite;
    engine::Ref<ui::RectTransform> m_IconShine;
    engine::Ref<ui::Text> m_IconTitle;
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::RectTransform> rectTransform;

    // XP gained inside the current level: 0 without a table; never below 0.
    std::int32_t GetBalance() const override;
    // False while a won level's result waits to be shown.
    bool CanUpdate() const override;
    void UpdateVisualCurrencyValue(float newAmount) override;
    // The shine sweeps over the icon.
    void ShineIcon() override;
    void OnClick();

    bool IsGlowing() const;
    FrameAnimator* BarAnimator() const { return m_BarAnimator.Get(); }

protected:
    void Awake() override;

private:
    static std::shared_ptr<XPLevelsConfig> Table();
    // The bar's fill for the shown XP, or none at the top level.
    void ShowLevel(XPLevelsConfig& table, float shownXP);

    engine::Ref<FrameAnimator> m_BarAnimator;
};
