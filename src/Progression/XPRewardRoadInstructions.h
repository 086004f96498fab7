#pragma once

#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// Where a panel's character or card stands for one aspect ratio (screen width / height).
struct LayoutConfig {
    float ratio = 0.0F;
    float scale = 1.0F;
    float multiplier = 0.0F;
    engine::Vector2 position;

    // The records either side of `ratio` blended; beyond the table the nearest end record as it is. An
    // empty list has no layout: the default record.
    static LayoutConfig Get(const std::vector<LayoutConfig>& list, float ratio);
};

// The first item of the Vizur road: Vizur, a card and three lines about the road. The character and the card
// slide at their own rates as the road scrolls.
class VizurXPRewardRoadInstructions : public engine::Script {
public:
    engine::Ref<ui::RectTransform> m_Vizur;
    engine::Ref<ui::RectTransform> m_Card;
    engine::Ref<ui::Text> m_Line1;
    engine::Ref<ui::Text> m_Line2;
    engine::Ref<ui::Text> m_Line3;
    std::vector<LayoutConfig> m_VizurLayout;
    std::vector<LayoutConfig> m_CardLayout;

protected:
    void Start() override;
    void Update() override;
};

// The first item of the friends road: Zavuz, a card and what a new friend and a friend's level-up bring.
class FriendXPRewardRoadInstructions : public engine::Script {
public:
    engine::Ref<ui::RectTransform> m_Zavuz;
    engine::Ref<ui::RectTransform> m_Card;
    engine::Ref<ui::Text> m_Line1;
    engine::Ref<ui::Text> m_Line2;
    engine::Ref<ui::Text> m_HeartValueLine1;
    engine::Ref<ui::Text> m_HeartValueLine2;
    std::vector<LayoutConfig> m_ZavuzLayout;
    std::vector<LayoutConfig> m_CardLayout;

    // From the friends configuration; a reward list left empty leaves its heart value blank.
    void FillTexts();

protected:
    void Start() override { FillTexts(); }
    void Update() override;
};
