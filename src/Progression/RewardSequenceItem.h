#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class Resource;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// One reward card of the reward screen ("RewardSequenceItem_default", "_avatar", "_letter_xp", "_feature",
// "_wagon"): the reward's icon, which is what flies when the page is collected, and its name with the amount.
class RewardSequenceItem : public engine::Script {
public:
    engine::Ref<ui::Image> CurrencyIcon;
    engine::Ref<ui::Text> m_Label;
    // The wagon card fades through it.
    engine::Ref<ui::CanvasGroup> m_CanvasGroup;

    // Makes the reward the card's only reward and redraws it.
    void SetReward(std::shared_ptr<Resource> reward);
    const std::shared_ptr<Resource>& Reward() const { return m_Reward; }
    // What the card says: "coins 50", "diamonds 5", or the id and the amount.
    static std::string TextOf(const Resource& reward);

private:
    std::shared_ptr<Resource> m_Reward;
};
