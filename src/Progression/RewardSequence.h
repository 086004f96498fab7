#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Tween/Sequence.h"
#include "Progression/RewardContainerType.h"
#include "Progression/RewardSequenceRules.h"
#include "UI/BasicDialog.h"

class MainMenuBottomMenu;
class PartRewardSelector;
class Resource;
class RewardSequenceItem;
namespace engine {
class Component;
class Transform;
}  // namespace engine
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The one screen that presents rewards already granted ("prefabs/RewardSequence", RewardSequenceNodes.h). It
// sorts them, groups them into pages, opens a chest when they came in one, lays each page out as a grid of
// cards and, on the player's tap, flies every card's icon to where the reward now lives before the next page
// comes. It grants nothing: the counters it makes fly only catch up with balances that changed before.
class RewardSequence : public engine::Script {
public:
    using Rewards = rewardscreen::Rewards;
    using Callback = std::function<void()>;

    static constexpr std::size_t MAX_ITEMS = rewardscreen::kMaxItems;
    static constexpr std::string_view ShowHideButtonAnimationID = "RewardSequence.ShowCollectButton";
    static constexpr std::string_view CollectTerm = "UI/rewardscreen_button_collect_thanks";

    struct Request {
        Rewards allRewards;
        Rewards rewardsToShow;
        bool isBoughtReward = false;
        bool shouldCloseOnFinish = false;
        bool shouldFadeOnClose = false;
        engine::Ref<ui::RectTransform> chestFlyInOrigin;
        Callback onShowComplete;
        Callback onDoneCallback;
        Callback onHiddenCallback;
    };

    engine::Ref<ui::CanvasGroup> m_Background;
    engine::Ref<ui::RectTransform> m_RewardsParent;
    engine::Ref<engine::Transform> m_DefaultChestOrigin;
    engine::Ref<engine::Transform> m_CurrencyTargets;
    engine::Ref<ui::Button> m_CollectClick;
    engine::Ref<ui::Image> m_CollectClickHitTester;
    engine::Ref<ui::CanvasGroup> m_CollectButton;
    // One picture per container kind, PurpleChest to SouvenirChest.
    std::vector<engine::Ref<ui::Image>> m_Chests;

    // Each reward's contents (a bundle's, or the reward itself), those a card shows, merged by kind and id in
    // order of first appearance; nothing for nothing.
    static Rewards RewardsToShow(const Rewards& allRewards);
    static int CompareRewards(const Resource& a, const Resource& b) { return rewardscreen::CompareRewards(a, b); }
    static MainMenuButtonID GetBottomButtonIDFor(const Resource& reward) {
        return rewardscreen::GetBottomButtonIDFor(reward);
    }
    // The world centre of `measure` (of `toMove` when absent) as it is while `toMove`'s anchored y (or x) is at
    // `anchor`, moved by `offset` along that axis: where to aim at something still sliding in or hidden.
    static engine::Vector2 CenterOfAtPos(ui::RectTransform& toMove, const engine::Component* measure, bool vertical,
                                         float anchor, float offset);

    // Presents `rewardsToShow` (not empty); a screen still alive starts over.
    void ReceiveRewards(Request request);
    bool IsOpeningOrOpen() const { return m_State == OpenCloseState::Opening || m_State == OpenCloseState::Open; }
    // Whether the screen has done presenting (or never started): the task list may open over what it leaves.
    bool Closed() const { return !IsOpeningOrOpen(); }
    OpenCloseState State() const { return m_State; }
    // Closes the screen and destroys it; the hidden callback runs once it is gone.
    void Close();

    // The pages still to come and the one showing, as the player sees them.
    const std::vector<Rewards>& PagesToCome() const { return m_Screens; }
    const Rewards& CurrentRewards() const { return m_CurrentRewards; }
    // The cards of the page on screen.
    std::vector<RewardSequenceItem*> Cards() const;
    // The container kind whose chest is in flight or opening; None when no chest is up.
    RewardContainerType ChestUp() const;
    // The chooser of alternative parts while the player picks one.
    PartRewardSelector* PartChooser() const { return m_PartChooser.Get(); }
    // The copy of the main menu's bottom tabs that tab rewards fly to; made on the first such flight.
    MainMenuBottomMenu* BottomBarDummy() const { return m_BottomBarDummy.Get(); }

protected:
    void Awake() override;

private:
    struct Page {
        engine::Ref<engine::GameObject> object;
        std::vector<Callback> collectSteps;
        float handOverDelay = 0.3F;
        bool isLast = false;
    };

    tween::Sequence& AddSkippableSequence(std::string_view id, const engine::Object* forObject);
    void OnCollectClick();
    void ShowCollectButton(std::string_view term, Callback onClickToContinue);
    void Shown();
    void ReceiveNextRewards(bool isComingFromChest);
    void ShowPage();
    void ShowCardsPage(bool boxed);
    void ShowWagonCard();
    void ShowPartChoice();
    void CollectPage(const std::shared_ptr<Page>& page);
    void StartChestFlyIn(RewardContainerType kind, engine::Transform* origin, Callback then);
    void OnAllRewardsReceived();
    void SlideTopBar(bool in);
    // The icon's flight to where the reward lives, to run on the tap; none when it lives nowhere to fly to.
    Callback CollectRewardIcon(ui::RectTransform& icon, const std::shared_ptr<Resource>& reward, float delay);
    // The card's icon flies to `iconTargetPos` and is gone; `target` punches once `onPunch` has run.
    void MoveIconToTarget(ui::RectTransform& icon, engine::Vector2 iconTargetPos, engine::Transform& target,
                          Callback onPunch, float delay, Callback callback);
    // `toMove` slides in along one axis, stays a while and slides out, the icon flying to `target` on it.
    void MoveIconToRecipient(ui::RectTransform& icon, ui::RectTransform& toMove, engine::Component& target,
                             Callback onPunch, float delay, bool vertical, float offScreen, float onScreen,
                             Callback callback);
    // A hint button slides in, its badge holding back the amount in flight until the icon lands.
    void MoveAmountToRecipient(ui::RectTransform& icon, ui::RectTransform& toMove, engine::Component& target,
                               const std::shared_ptr<Resource>& reward, float delay, float offScreen);
    // The copy of the bottom bar slides up with the reward's tab lit, and the icon flies into the tab.
    void CollectBottomBarFeature(ui::RectTransform& featureIcon, MainMenuButtonID forButton, float delay,
                                 Callback callback);
    MainMenuBottomMenu* MakeBottomBarDummy();
    ui::RectTransform* StandInFor(std::string_view id) const;

    OpenCloseState m_State = OpenCloseState::Uninitialized;
    std::vector<Rewards> m_Screens;
    Rewards m_CurrentRewards;
    bool m_IsLastPage = false;
    bool m_IsBoughtReward = false;
    bool m_ShouldCloseOnFinish = false;
    bool m_ShouldFadeOnClose = false;
    bool m_HasPartSelection = false;
    Callback m_OnShowComplete;
    Callback m_OnDoneCallback;
    Callback m_OnHiddenCallback;
    engine::Ref<engine::Transform> m_ChestFlyInOrigin;
    RewardContainerType m_ChestUp = RewardContainerType::None;
    std::set<std::string> m_SkippableAnimationIDs;
    Callback m_OnClickToContinue;
    std::shared_ptr<Page> m_Page;
    engine::Ref<engine::GameObject> m_WagonCard;
    engine::Ref<PartRewardSelector> m_PartChooser;
    engine::Ref<MainMenuBottomMenu> m_BottomBarDummy;
    // Where each chest rests, as it was before the screen first moved it.
    std::map<const ui::RectTransform*, engine::Vector2> m_OriginalPositions;
};
