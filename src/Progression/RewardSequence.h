#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class Resource;
namespace ui {
class RectTransform;
}

// The one screen that presents rewards already granted ("prefabs/RewardSequence", RewardSequenceNodes.h).
// Which rewards are worth a card is decided here; the pages, chests, cards and collect flights are not
// built: the screen keeps each list it was asked to present and its callbacks, which wait for a
// presentation that does not come yet.
class RewardSequence : public engine::Script {
public:
    using Rewards = std::vector<std::shared_ptr<Resource>>;

    struct Request {
        Rewards allRewards;
        Rewards rewardsToShow;
        bool isBoughtReward = false;
        bool shouldCloseOnFinish = false;
        bool shouldFadeOnClose = false;
        engine::Ref<ui::RectTransform> chestFlyInOrigin;
        std::function<void()> onShowComplete;
        std::function<void()> onDoneCallback;
        std::function<void()> onHiddenCallback;
    };

    // Each reward's contents (a bundle's, or the reward itself), those a card shows, merged by kind and id in
    // order of first appearance; nothing for nothing.
    static Rewards RewardsToShow(const Rewards& allRewards);

    void ReceiveRewards(Request request);
    void Close();

    const std::vector<Request>& Requests() const { return m_Requests; }
    bool Closed() const { return m_Closed; }

private:
    std::vector<Request> m_Requests;
    bool m_Closed = false;
};
