#include "Progression/RewardSequence.h"

#include <utility>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/GameObject.h"

RewardSequence::Rewards RewardSequence::RewardsToShow(const Rewards& allRewards) {
    Rewards parts;
    for (const std::shared_ptr<Resource>& reward : allRewards) {
        if (reward == nullptr) {
            continue;
        }
        for (std::shared_ptr<Resource> part : reward->Unbundle(false)) {
            if (part != nullptr && part->IsForRewardScreen()) {
                parts.push_back(std::move(part));
            }
        }
    }
    return Resource::CompoundResourceList(parts);
}

void RewardSequence::ReceiveRewards(Request request) {
    m_Closed = false;
    gameObject()->SetActive(true);
    m_Requests.push_back(std::move(request));
}

void RewardSequence::Close() {
    m_Closed = true;
    gameObject()->SetActive(false);
}
