#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class LevelUpInfo;
class XPLevelsConfig;
class XPLevelUpScreen;
class XPRewardRoadItem;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

// The reward road of an XP table: a horizontal road of items, road level 1 the instructions, one item per
// level of the table, the VIP chest (Vizur road) and last "coming soon", with the XP bar running along it up
// to the next level. Only the items of the visible window are live; those that leave it are reused for the
// levels that come in.
class XPRewardRoad : public engine::Script {
public:
    std::shared_ptr<XPLevelsConfig> m_RoadConfig;
    engine::Ref<ui::Text> m_Title;
    engine::Ref<ui::CanvasGroup> m_Fader;
    engine::Ref<engine::GameObject> m_Contents;
    engine::Ref<XPLevelUpScreen> m_LevelUpPrefab;
    engine::Ref<XPLevelUpScreen> m_VIPXPChestScreenPrefab;
    engine::Ref<XPRewardRoadItem> m_RewardRoadItemPrefab;
    engine::Ref<ui::RectTransform> m_ItemsParent;
    engine::Ref<ui::ScrollRect> m_ScrollView;
    engine::Ref<ui::RectTransform> m_ScrollContents;
    engine::Ref<ui::RectTransform> m_Bar;
    engine::Ref<ui::RectTransform> m_BarFilling;
    engine::Ref<ui::RectTransform> m_CurrentXPIndicator;
    engine::Ref<ui::Text> m_CurrentXP;
    engine::Ref<ui::Button> m_CloseButton;
    // The rectangle whose width is the canvas's: the road's own when unset.
    engine::Ref<ui::RectTransform> m_Canvas;
    float m_ItemSpacingFraction = 0.4F;
    bool IsInLevelUpAnimation = false;

    static constexpr float kCenterOnItemSeconds = 0.3F;
    static constexpr float kScrollToClaimSeconds = 0.8F;

    bool Show(bool animated);
    // The close buttons: the level-up's close step when one waits, else the road closes.
    void Hide();
    void HideMe(bool animated);
    // Scrolls to the road level (capped at the table's last level + 2), over `animationTime` seconds when
    // positive; the item of that level, nullptr when the window holds none.
    XPRewardRoadItem* CenterOnLevel(std::int32_t roadLevel, bool forceUpdateAllInfo = false, float animationTime = 0.0F);
    void UpdateIfActive();
    void UpdateClaimable();
    void DoClaim(XPRewardRoadItem& item);
    void StartRewardAnimation(const std::shared_ptr<LevelUpInfo>& up, std::function<void()> onFinish);
    void HandleRewardAnimation(XPRewardRoadItem* item, const ResourceList& rewards, bool shouldHide,
                               std::function<void()> onFinish);
    static bool WillDoVIPChestOnboarding(const LevelUpInfo& up);
    void StartVIPChestOnboarding(const std::shared_ptr<LevelUpInfo>& up, std::function<void()> callback);

    // The level-up of the table's current part, applied at once; its show plays on the road the table opens,
    // or, with nothing reached, the callback runs at once.
    static void TryStartLevelUpAnimation(XPLevelsConfig& table, const std::string& location,
                                         std::function<void()> callbackOnFinish);
    void StartLevelUpAnimation(const std::shared_ptr<LevelUpInfo>& up, std::function<void()> callbackOnFinish);
    // The level-up screen's steps back on the road.
    void SwapLevelUpAnimation();
    void EndLevelUpAnimation();
    void FinalizeLevelUpAnimation() { IsInLevelUpAnimation = false; }

    std::string GetRewardRoadID() const;
    bool IsReadyForClose() const;
    bool IsPreventShopOpen() const;
    XPLevelUpScreen* LevelUpScreen() const { return m_LevelUpScreen.Get(); }
    float CanvasWidth() const;
    float ItemSpacing() const { return m_ItemSpacingFraction * CanvasWidth(); }
    float LeftPadding() const { return CanvasWidth() / 2.0F; }
    float RightPadding() const { return CanvasWidth() / 2.0F; }
    float XForRoadLevel(std::int32_t level) const {
        return LeftPadding() + ItemSpacing() * (static_cast<float>(level) - 1.0F);
    }
    std::int32_t OpenCount() const { return openCount_; }
    const std::vector<engine::Ref<XPRewardRoadItem>>& Items() const { return m_RewardRoadItems; }

    // The road's size, window and bar after the screen or the table changed.
    void OnScreenSizeChanged(bool updateAllInfo);
    void UpdateItems(bool updateAllInfo);
    void UpdateXPBar();

protected:
    void Awake() override;
    void Update() override;

private:
    struct CenterTween {
        float from = 0.0F;
        float to = 0.0F;
        float elapsed = 0.0F;
        float seconds = 0.0F;
        bool running = false;
    };

    XPRewardRoadItem* ItemForLevel(std::int32_t level) const;
    XPRewardRoadItem* TakeItem(std::int32_t level);
    void SetHUDForRoad(bool animated, bool closedAnother);
    void SetHUDForWhatIsOpen();
    void WireScrollView();
    void BindCloseButtons();
    void EnableCloseButtons(bool enabled);
    void StepCenterTween(float deltaSeconds);
    float ContentX() const;

    std::vector<engine::Ref<XPRewardRoadItem>> m_RewardRoadItems;
    // Reused by every item step so that a scroll frame allocates nothing.
    std::vector<engine::Ref<XPRewardRoadItem>> recyclePool_;
    engine::Ref<XPLevelUpScreen> m_LevelUpScreen;
    std::function<void()> m_OnceOnCloseCallback;
    bool m_NeedsToHideOnAwake = true;
    std::int32_t openCount_ = 0;
    CenterTween centerTween_;
    float lastCanvasWidth_ = -1.0F;
};
