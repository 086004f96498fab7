/*
 * Fills a reward card: the reward is stored first, then the label and icon are redrawn from it,
 * each skipped when the card lacks that part.
 */
#include "Progression/RewardSequenceItem.h"

#include <utility>

#include "Data/Economy/Resource.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

std::string RewardSequenceItem::TextOf(const Resource& reward) {
    std::string name = reward.IsCoins() ? "coins" : (reward.IsDiamonds() ? "diamonds" : reward.ID());
    return name + ' ' + std::to_string(reward.Amount);
}

void RewardSequenceItem::SetReward(std::shared_ptr<Resource> reward) {
    m_Reward = std::move(reward);
    if (m_Reward == nullptr) {
        return;
    }
    if (m_Label) {
        m_Label->SetText(TextOf(*m_Reward));
    }
    if (CurrencyIcon) {
        // A reward without an icon leaves the sprite as it was.
        if (ui::Sprite* sprite = m_Reward->GetIcon()) {
            CurrencyIcon->SetSprite(engine::Ref<ui::Sprite>(sprite));
        }
    }
}
