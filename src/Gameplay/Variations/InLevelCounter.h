#pragma once

#include "Gameplay/Variations/IngameCollectionCurrencyWidget.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

// One in-level counter on the level screen (a collection's currency, an event's tokens) as the player sees
// it: the counter's state (`Widget`, which word play and the level's games drive) taken over every frame by
// its panel, which slides in from above the screen while shown, with the number and the icon on it. Only what
// changed is written, so an idle frame allocates nothing.
class InLevelCounter : public engine::Script {
public:
    // The panel's anchored y, from the top of the screen, standing in and slid out.
    static constexpr float kShownY = -95;
    static constexpr float kHiddenY = 60;

    IngameCollectionCurrencyWidget Widget;
    engine::Ref<ui::RectTransform> m_Panel;
    engine::Ref<ui::Text> m_ValueLabel;
    engine::Ref<ui::Image> m_Icon;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Where the panel rests beside the other counter; a centred counter stands in the middle.
    float m_SideX = 0;
    int m_ShownValue = -1;
};
