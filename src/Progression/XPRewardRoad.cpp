/*
 * Lays a table's levels out along a scrolling strip, with item objects for the part in view, and
 * runs the claim and level-up shows over it. Scrolling, centring and size changes end in
 * UpdateItems, which derives the visible levels from the content's offset and rebinds items that
 * fell outside. A level-up passes from TryStartLevelUpAnimation to StartLevelUpAnimation, which
 * blocks closing, starts a screen and stores a one-time step in m_OnceOnCloseCallback. The screen
 * hands back through SwapLevelUpAnimation and EndLevelUpAnimation, and the next Hide runs that
 * step instead of closing. CenterOnLevel relies on the content width that OnScreenSizeChanged
 * sets.
 */
#include "Progression/XPRewardRoad.h"

#include <algorithm>
#include <cmath>

#include "Data/Journey/LevelUpInfo.h"
#include "Data/Journey/XPLevelsConfig.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/XPLevelUpScreen.h"
#include "Progression/XPRewardRoadItem.h"
#include "UI/UIController.h"
#include "Utilities/Maths.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/Strings.h"

namespace {

constexpr float kFillCap = 0.05F;
// Extra length of the bar past the content's right edge.
constexpr float kBarOverhang = 1000.0F;
constexpr std::string_view kVIPChestOnboarding = "vip_chest";

float EaseInOutCubic(float t) {
    return t < 0.5F ? 4.0F * t * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 3.0F) / 2.0F;
}

// A term without a translation is shown as the term itself, so a label is not left with its old
// text.
std::string Translated(const std::string& term) { return loc::Localization::GetTranslation(term).value_or(term); }

// A destroyed item draws first, out of the way.
float DrawOrder(const engine::Ref<XPRewardRoadItem>& item) { return item ? item->Priority() : -1.0F; }

bool ActiveInScene(const engine::Component* component) {
    return component != nullptr && component->gameObject()->activeInHierarchy();
}

}  // namespace

// Show clears m_NeedsToHideOnAwake before it activates the object, so an Awake set off by that
// activation does not hide the road again. The fader may go to 0 here for the same reason: Show
// raises it to 1 afterwards.
void XPRewardRoad::Awake() {
    if (m_NeedsToHideOnAwake) {
        gameObject()->SetActive(false);
    }
    if (m_Fader) {
        m_Fader->SetAlpha(0.0F);
    }
    WireScrollView();
    if (m_ScrollView) {
        // Clearing first leaves one handler however often this runs. The handler passes false, so
        // a scroll step configures just the items that change level.
        m_ScrollView->onValueChanged().RemoveAllListeners();
        m_ScrollView->onValueChanged().AddListener([this](engine::Vector2) { UpdateItems(false); });
    }
    BindCloseButtons();
}

// The scroll view moves the road's content in its own rectangle; a road asked to centre before it first woke
// wires it then.
void XPRewardRoad::WireScrollView() {
    if (m_ScrollView && !m_ScrollView->content()) {
        m_ScrollView->SetContent(m_ScrollContents);
        m_ScrollView->SetViewport(
            engine::Ref<ui::RectTransform>(m_ScrollView->gameObject()->GetComponent<ui::RectTransform>()));
    }
}

void XPRewardRoad::BindCloseButtons() {
    if (m_CloseButton) {
        m_CloseButton->onClick().RemoveAllListeners();
        // Goes through Hide and not HideMe, so that a waiting level-up step gets its turn before
        // the road closes.
        m_CloseButton->onClick().AddListener([this] { Hide(); });
    }
}

void XPRewardRoad::Update() {
    // The screen observer's part: a new canvas width lays the road out again.
    if (CanvasWidth() != lastCanvasWidth_) {
        OnScreenSizeChanged(false);
    }
    StepCenterTween(engine::Time::deltaTime());
}

float XPRewardRoad::CanvasWidth() const {
    const ui::RectTransform* canvas = m_Canvas ? m_Canvas.Get() : gameObject()->GetComponent<ui::RectTransform>();
    const float width = canvas != nullptr ? canvas->rect().width : 0.0F;
    // An unusable width becomes 0, which makes the item spacing 0 and UpdateItems a no-op. A NaN
    // passed on would also differ from itself in Update and lay the road out on every frame.
    return std::isfinite(width) && width > 0.0F ? width : 0.0F;
}

float XPRewardRoad::ContentX() const { return m_ScrollContents ? m_ScrollContents->anchoredPosition().x : 0.0F; }

std::string XPRewardRoad::GetRewardRoadID() const {
    return (m_RoadConfig ? m_RoadConfig->SoftCurrencyName() : std::string()) + "_reward_road";
}

// The level-up turns the close button off while its screen plays, so the road does not report
// ready until EndLevelUpAnimation.
bool XPRewardRoad::IsReadyForClose() const {
    return gameObject()->activeInHierarchy() && m_CloseButton && m_CloseButton->IsInteractable();
}

bool XPRewardRoad::IsPreventShopOpen() const { return gameObject()->activeInHierarchy() && IsInLevelUpAnimation; }

void XPRewardRoad::OnScreenSizeChanged(bool updateAllInfo) {
    // Recorded before the early return, so Update does not retry every frame on a road without a
    // table; Show lays it out once there is one.
    lastCanvasWidth_ = CanvasWidth();
    if (!m_RoadConfig || !m_ScrollContents) {
        return;
    }
    const float n = static_cast<float>(m_RoadConfig->RoadItemCount());
    // Half a canvas of padding on both sides lets the first and last items reach the middle of the
    // view. With a canvas of 1000, a spacing fraction of 0.4 and 12 items the width is 500 + 400 *
    // 11 + 500 = 5400, with the items at 500 to 4900.
    const float width = LeftPadding() + ItemSpacing() * (n - 1.0F) + RightPadding();
    m_ScrollContents->SetSizeDelta({width, m_ScrollContents->sizeDelta().y});
    if (m_Bar) {
        // Placed before UpdateXPBar runs, because that measures the filling from the bar's x.
        m_Bar->SetAnchoredPosition({LeftPadding(), m_Bar->anchoredPosition().y});
        m_Bar->SetSizeDelta({width - LeftPadding() + kBarOverhang, m_Bar->sizeDelta().y});
    }
    UpdateItems(updateAllInfo);
    UpdateXPBar();
    if (m_ScrollView) {
        m_ScrollView->StopMovement();
    }
}

XPRewardRoadItem* XPRewardRoad::ItemForLevel(std::int32_t level) const {
    for (const engine::Ref<XPRewardRoadItem>& item : m_RewardRoadItems) {
        // Inactive items are skipped because a retired item keeps the level it last showed and
        // would otherwise pass for a live one.
        if (item && item->XPLevel() == level && item->gameObject()->activeSelf()) {
            return item.Get();
        }
    }
    return nullptr;
}

// Prefers an item that left the window and copies the prefab only when the pool is empty. Needs
// m_RoadConfig set. A pooled item is still in m_RewardRoadItems, so only a new copy is added
// there.
XPRewardRoadItem* XPRewardRoad::TakeItem(std::int32_t level) {
    XPRewardRoadItem* item = nullptr;
    if (!recyclePool_.empty()) {
        item = recyclePool_.back().Get();
        recyclePool_.pop_back();
    } else if (m_RewardRoadItemPrefab && m_ItemsParent) {
        engine::GameObject* made = CopyListRow(*m_RewardRoadItemPrefab->gameObject(), m_ItemsParent->transform());
        item = made != nullptr ? made->GetComponent<XPRewardRoadItem>() : nullptr;
        if (item == nullptr) {
            return nullptr;
        }
        const engine::Ref<XPRewardRoadItem> self(item);
        // Wired once per copy. Both handlers look at the item when they run, not at the level
        // passed in here, so they stay right after the item is reused for another level.
        item->Init([this, self] { CenterOnLevel(self->XPLevel(), false, kCenterOnItemSeconds); },
                   [this, self] { DoClaim(*self.Get()); });
        m_RewardRoadItems.emplace_back(item);
    }
    if (item != nullptr) {
        item->gameObject()->SetActive(true);
        item->ConfigureFor(*m_RoadConfig, level);
    }
    return item;
}

// Matches the live items to the levels in view: collects those outside the window, fills each
// visible level from a live, pooled or new item, then restores the draw order and switches off
// what is left in the pool.
void XPRewardRoad::UpdateItems(bool updateAllInfo) {
    const float w = CanvasWidth();
    const float s = ItemSpacing();
    if (!m_RoadConfig || s <= 0.0F) {
        return;
    }
    const float c = ContentX();
    const float l = LeftPadding();
    const std::int32_t n = std::max(1, m_RoadConfig->RoadItemCount());
    // Limits the level while it is still a float, since converting a NaN or an out-of-range float
    // to an integer is undefined. A value that is not finite gives level 1.
    const auto clampLevel = [n](float level) {
        if (!std::isfinite(level) || level <= 1.0F) {
            return 1;
        }
        return level >= static_cast<float>(n) ? n : static_cast<std::int32_t>(level);
    };
    // The view covers content x from -c - w to -c, and an item counts as one spacing wide, so one
    // that is partly visible is included. With w 1000, s 400, l 500 and c -2000 the view is 1000
    // to 2000: first is trunc(2.75) = 2, whose item spans 700 to 1100, and last is ceil(4.25) = 5,
    // spanning 1900 to 2300.
    const std::int32_t first = clampLevel(std::trunc((-c - l - w) / s + 1.5F));
    const std::int32_t last = clampLevel(std::ceil((-c - l) / s + 0.5F));

    recyclePool_.clear();
    for (const engine::Ref<XPRewardRoadItem>& item : m_RewardRoadItems) {
        // An item with AvailableForRecycling off keeps its level and stays as it is even outside
        // the window.
        if (item && item->AvailableForRecycling && (item->XPLevel() < first || item->XPLevel() > last)) {
            recyclePool_.push_back(item);
        }
    }
    for (std::int32_t level = first; level <= last; ++level) {
        XPRewardRoadItem* item = ItemForLevel(level);
        if (item != nullptr && (item->XPLevel() < first || item->XPLevel() > last)) {
            item = nullptr;
        }
        const auto pooled = std::find_if(recyclePool_.begin(), recyclePool_.end(),
                                         [item](const engine::Ref<XPRewardRoadItem>& held) { return held.Get() == item; });
        if (item != nullptr && pooled == recyclePool_.end()) {
            item->gameObject()->SetActive(true);
            // An item that stays in view keeps its contents unless a full refresh is asked for;
            // one from TakeItem has just been configured.
            if (updateAllInfo) {
                item->ConfigureFor(*m_RoadConfig, level);
            }
        } else {
            item = TakeItem(level);
        }
        if (item != nullptr) {
            // Repeated for items that kept their level too, because the layout also takes the
            // content's offset, which changes with every scroll step.
            item->Layout(XForRoadLevel(level), w, c);
        }
    }
    // Sorted in place (a stable sort would take a buffer on every scroll frame); ties keep no order worth keeping.
    std::sort(m_RewardRoadItems.begin(), m_RewardRoadItems.end(),
              [](const engine::Ref<XPRewardRoadItem>& a, const engine::Ref<XPRewardRoadItem>& b) {
                  return DrawOrder(a) < DrawOrder(b);
              });
    for (std::size_t i = 0; i < m_RewardRoadItems.size(); ++i) {
        if (m_RewardRoadItems[i]) {
            // The sorted order takes effect here: siblings draw in index order, so a higher
            // priority ends up on top.
            m_RewardRoadItems[i]->transform()->SetSiblingIndex(i);
        }
    }
    // Done after the levels are filled, so that just the items no level took are switched off.
    for (const engine::Ref<XPRewardRoadItem>& item : recyclePool_) {
        if (item) {
            item->gameObject()->SetActive(false);
        }
    }
    recyclePool_.clear();
    UpdateClaimable();
}

void XPRewardRoad::UpdateClaimable() {
    if (!m_RoadConfig) {
        return;
    }
    for (const engine::Ref<XPRewardRoadItem>& item : m_RewardRoadItems) {
        if (item) {
            item->UpdateClaimable(*m_RoadConfig);
        }
    }
}

XPRewardRoadItem* XPRewardRoad::CenterOnLevel(std::int32_t roadLevel, bool forceUpdateAllInfo, float animationTime) {
    if (!m_RoadConfig) {
        return nullptr;
    }
    // The two road levels beyond the table's last are valid targets, so the cap is MaxLevel + 2
    // and not MaxLevel.
    const std::int32_t level = std::clamp(roadLevel, 1, m_RoadConfig->MaxLevel() + 2);
    const float w = CanvasWidth();
    const float contentWidth = m_ScrollContents ? m_ScrollContents->sizeDelta().x : 0.0F;
    // A road no wider than the view has nowhere to scroll: it stays at its start.
    const float room = contentWidth - w;
    // Converts the item's x to a 0 to 1 scroll position that puts it mid-view. With a content
    // width of 5400 and a view of 1000, level 5 at x 2100 gives (2100 - 500) / 4400, about 0.36;
    // level 1 gives 0 and level 12 gives 1.
    const float target = room > 0.0F ? (XForRoadLevel(level) - w / 2.0F) / room : 0.0F;
    // Stopped for an immediate jump as well, or the next Update would pull the road back onto the
    // old glide.
    centerTween_.running = false;
    WireScrollView();
    if (m_ScrollView) {
        if (animationTime > 0.0F) {
            centerTween_ = {.from = m_ScrollView->horizontalNormalizedPosition(),
                            .to = target,
                            .elapsed = 0.0F,
                            .seconds = animationTime,
                            .running = true};
        } else {
            m_ScrollView->SetHorizontalNormalizedPosition(std::clamp(target, 0.00001F, 0.99999F));
            m_ScrollView->StopMovement();
        }
    }
    // After a jump this fills the window at the new place. When a glide was just started the road
    // has not moved yet, so a distant level still has no item and the result is nullptr.
    UpdateItems(forceUpdateAllInfo);
    return ItemForLevel(level);
}

void XPRewardRoad::StepCenterTween(float deltaSeconds) {
    if (!centerTween_.running || !m_ScrollView) {
        return;
    }
    centerTween_.elapsed += deltaSeconds;
    // The division is sound because a tween starts only with a positive duration. Capping at 1
    // makes a late frame land exactly on the target: for a 0.3 second tween, 0.15 elapsed gives
    // 0.5 and 0.35 gives 1.
    const float t = std::min(centerTween_.elapsed / centerTween_.seconds, 1.0F);
    m_ScrollView->SetHorizontalNormalizedPosition(centerTween_.from +
                                                  (centerTween_.to - centerTween_.from) * EaseInOutCubic(t));
    centerTween_.running = t < 1.0F;
    UpdateItems(false);
}

void XPRewardRoad::UpdateXPBar() {
    if (!m_RoadConfig || !m_BarFilling || !m_Bar) {
        return;
    }
    const float s = ItemSpacing();
    const float l = LeftPadding();
    // Without a next level the bar is filled up to road level MaxLevel + 1, one step past the item
    // at MaxLevel.
    float fillEnd = l + s * static_cast<float>(m_RoadConfig->MaxLevel());
    const XPLevelPtr next = m_RoadConfig->SimpleGetNextLevelConfig();
    if (m_CurrentXPIndicator) {
        m_CurrentXPIndicator->gameObject()->SetActive(next != nullptr);
    }
    if (next != nullptr) {
        const std::int32_t nextLevel = next->ForReachingLevel;
        const XPLevelPtr before = m_RoadConfig->GetForLevelOrVIP(nextLevel - 1);
        // The xp values are running totals, so progress is counted from the previous level's
        // total, or from 0 when there is none. From 300 to 500 with a balance of 350 the label
        // reads 50 / 200 and the fraction is 0.25.
        const std::int64_t from = before ? before->xp : 0;
        const std::int64_t to = next->xp;
        const std::int64_t balance = m_RoadConfig->CurrentProgress();
        const float fraction =
            from == to ? 0.0F
                       : std::clamp(static_cast<float>(balance - from) / static_cast<float>(to - from), 0.0F, 1.0F);
        // The stretch between the items at road levels nextLevel - 1 and nextLevel. With padding
        // 500 and spacing 400, a next level of 4 gives 1300 to 1700.
        const float x0 = l + s * static_cast<float>(nextLevel - 2);
        const float x1 = l + s * static_cast<float>(nextLevel - 1);
        if (m_CurrentXP) {
            m_CurrentXP->SetText(Strings::ToNumberString(balance - from) + std::string(Strings::ThinSpace) + "/" +
                                 std::string(Strings::ThinSpace) + Strings::ToNumberString(to - from));
            if (auto* label = m_CurrentXP->gameObject()->GetComponent<ui::RectTransform>()) {
                label->SetSizeDelta({x1 - x0 - 10.0F, label->sizeDelta().y});
            }
        }
        if (m_CurrentXPIndicator) {
            m_CurrentXPIndicator->SetAnchoredPosition({(x0 + x1) / 2.0F, m_CurrentXPIndicator->anchoredPosition().y});
        }
        fillEnd = x0 + (x1 - x0) * Maths::PinchLerp(fraction, kFillCap);
    }
    // fillEnd is an x on the content while the filling's length counts from the bar's start, hence
    // the subtraction: an end at 1400 on a bar at 500 gives 900.
    m_BarFilling->SetSizeDelta({fillEnd - m_Bar->anchoredPosition().x, m_BarFilling->sizeDelta().y});
}

// A hidden road can skip this, since Show refreshes everything when it opens.
void XPRewardRoad::UpdateIfActive() {
    if (gameObject()->activeInHierarchy()) {
        UpdateItems(false);
        UpdateXPBar();
    }
}

bool XPRewardRoad::Show(bool animated) {
    ++openCount_;
    if (m_Title) {
        m_Title->SetText(Translated("UI/" + GetRewardRoadID() + "_header"));
    }
    m_NeedsToHideOnAwake = false;
    gameObject()->SetActive(true);
    // Must follow the activation and come before the centring below, which needs the new content
    // width. Passing true also reconfigures items left from the last opening.
    OnScreenSizeChanged(true);
    std::shared_ptr<XPLevelsConfig> current = m_RoadConfig ? m_RoadConfig->Current() : nullptr;
    const engine::Object* self[] = {this};
    const bool closedAnother = UIController::CloseFullScreenDialogs(self);
    if (m_Fader) {
        m_Fader->SetAlpha(1.0F);
    }
    SetHUDForRoad(animated, closedAnother);
    // The road is scrolled only for an animated opening that closed no other dialog. It jumps to
    // the current level's focus, then glides on to the next level's if that differs and something
    // waits to be claimed.
    if (animated && !closedAnother && current != nullptr) {
        const std::int32_t level = current->CurrentLevel();
        const std::int32_t focus = current->GetRewardRoadFocusLevel(level);
        CenterOnLevel(focus, false, 0.0F);
        const std::int32_t nextFocus = current->GetRewardRoadFocusLevel(level + 1);
        if (nextFocus != focus && current->NumToClaim() > 0) {
            CenterOnLevel(nextFocus, false, kScrollToClaimSeconds);
        }
    }
    return true;
}

void XPRewardRoad::SetHUDForRoad(bool animated, bool closedAnother) {
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    if (animated && !closedAnother) {
        hub->SetUIVisible(false, false, std::nullopt, true, true);
    } else {
        hub->SetUIVisible(false, false, false, true, true);
    }
}

void XPRewardRoad::Hide() {
    if (m_OnceOnCloseCallback) {
        // Taken out of the member before it runs, because the step may call Hide itself. That
        // inner call must find the member empty and go on to HideMe; otherwise the step would
        // start over without end.
        std::function<void()> once = std::exchange(m_OnceOnCloseCallback, nullptr);
        once();
        return;
    }
    HideMe(true);
}

void XPRewardRoad::HideMe(bool /*animated*/) {
    // Update does not step the glide on an inactive road, so one left running could resume at a
    // later opening that does no centring.
    centerTween_.running = false;
    SetHUDForWhatIsOpen();
    if (m_Fader) {
        m_Fader->SetAlpha(0.0F);
    }
    gameObject()->SetActive(false);
}

// What shows once the road is gone depends on what lies under it: the level, the level-won screen or the
// main screen.
void XPRewardRoad::SetHUDForWhatIsOpen() {
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    const bool inLevel = ActiveInScene(LevelManager::Instance());
    const bool levelWon = LevelWonScreen::Instance() != nullptr;
    const bool mainMenu = !inLevel && !levelWon;
    // In a level both the first and third arguments are false; the level-won screen turns the
    // third on even while a level is active, and the main screen turns on both.
    hub->SetUIVisible(mainMenu, true, levelWon || mainMenu, true, false);
}

void XPRewardRoad::DoClaim(XPRewardRoadItem& item) {
    if (!m_RoadConfig) {
        return;
    }
    const auto up = std::make_shared<LevelUpInfo>(m_RoadConfig->Current(), GetRewardRoadID() + "_item", item.XPLevel());
    up->Source->OnClaim();
    // Claiming ends the level-up state, so IsPreventShopOpen stops holding the shop back.
    IsInLevelUpAnimation = false;
    const engine::Ref<XPRewardRoad> self(this);
    StartRewardAnimation(up, [self, up] {
        // The reward show can outlast the road, so the reference is tested first. The glide to the
        // next focus is made only while something is left to claim.
        if (self && up->Source->NumToClaim() > 0) {
            self->CenterOnLevel(up->Source->GetRewardRoadFocusLevel(up->ToLevel), false, kScrollToClaimSeconds);
        }
    });
    // Refreshes the items' claim state after OnClaim, also when there were no rewards to show.
    UpdateClaimable();
}

void XPRewardRoad::StartRewardAnimation(const std::shared_ptr<LevelUpInfo>& up, std::function<void()> onFinish) {
    // With nothing to show onFinish runs at once, and the road is neither centred nor hidden.
    if (up->rewardsToShow.empty()) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    // A chest called "None" tells the reward screen to show the rewards without opening a container.
    ResourceList rewards = up->rewardsToShow;
    // Put into a copy, so a second show of the same level-up does not gather a second chest.
    rewards.insert(rewards.begin(), Resource::Make(ResType::Chest, 1, "None"));
    XPRewardRoadItem* item = CenterOnLevel(up->Source->GetRewardRoadFocusLevel(up->ToLevel), true, 0.0F);
    // The road stays open when the VIP chest onboarding is due, as that goes on with the road
    // itself.
    HandleRewardAnimation(item, rewards, !WillDoVIPChestOnboarding(*up), std::move(onFinish));
}

void XPRewardRoad::HandleRewardAnimation(XPRewardRoadItem* /*item*/, const ResourceList& rewards, bool shouldHide,
                                         std::function<void()> onFinish) {
    UIController* hub = UIController::Instance();
    // Without a UI controller the rewards are not shown, but onFinish still runs so that the
    // caller's sequence goes on.
    if (hub == nullptr) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    const engine::Ref<XPRewardRoad> self(this);
    hub->TryReceiveRewards(
        rewards, false, true, true, nullptr,
        [self, shouldHide] {
            if (self && shouldHide) {
                self->Hide();
            }
        },
        {},
        [onFinish = std::move(onFinish)] {
            if (onFinish) {
                onFinish();
            }
        });
}

// True only for the vizur type once the level reached is the table's last or beyond. If user data
// or its flags are unavailable the onboarding counts as not yet seen.
bool XPRewardRoad::WillDoVIPChestOnboarding(const LevelUpInfo& up) {
    if (up.Source == nullptr || up.Source->ConfigType() != XPLevelsConfig::XPType::vizur ||
        up.ToLevel < up.Source->MaxLevel()) {
        return false;
    }
    const UserData* user = UserData::GetInstance();
    const bool seen = user != nullptr && user->StateFlags && user->StateFlags->HasFlag("tutorial", kVIPChestOnboarding, false);
    return !seen;
}

void XPRewardRoad::StartVIPChestOnboarding(const std::shared_ptr<LevelUpInfo>& up, std::function<void()> callback) {
    // The VIP chest's tutorial dialog is not built: the road shows the VIP item and goes on at once, leaving the
    // tutorial's flag unset so that it still plays once it exists.
    if (WillDoVIPChestOnboarding(*up) && m_RoadConfig) {
        Show(true);
        // Jumps to the road level right after the table's last, the point where a full bar ends,
        // and cancels any glide Show has just begun.
        CenterOnLevel(m_RoadConfig->MaxLevel() + 1, true, 0.0F);
    }
    if (callback) {
        callback();
    }
}

void XPRewardRoad::TryStartLevelUpAnimation(XPLevelsConfig& table, const std::string& location,
                                            std::function<void()> callbackOnFinish) {
    std::shared_ptr<XPLevelsConfig> source = table.Current();
    if (source == nullptr) {
        // shared_from_this requires that the table is already owned by a shared_ptr.
        source = table.shared_from_this();
    }
    const auto up = std::make_shared<LevelUpInfo>(source, location, -1);
    UIController* hub = UIController::Instance();
    XPRewardRoad* road = nullptr;
    // The levels must differ upwards for a road to be loaded. Only the friends type gets the
    // friends road; other types, the VIP one included, play on the Vizur road.
    if (up->FromLevel < up->ToLevel && hub != nullptr) {
        road = source->ConfigType() == XPLevelsConfig::XPType::friends ? hub->LoadFriendsXPRewardRoad()
                                                                        : hub->LoadVizurXPRewardRoad();
    }
    if (road == nullptr) {
        if (callbackOnFinish) {
            callbackOnFinish();
        }
        return;
    }
    road->StartLevelUpAnimation(up, std::move(callbackOnFinish));
}

void XPRewardRoad::EnableCloseButtons(bool enabled) {
    if (m_CloseButton) {
        m_CloseButton->SetInteractable(enabled);
    }
    if (m_ScrollView) {
        // Scrolling is locked along with closing, so the player cannot move the road away from the
        // level the screen centred on.
        m_ScrollView->SetEnabled(enabled);
    }
}

void XPRewardRoad::StartLevelUpAnimation(const std::shared_ptr<LevelUpInfo>& up,
                                         std::function<void()> callbackOnFinish) {
    UpdateClaimable();
    const bool vip = up->Source->ConfigType() == XPLevelsConfig::XPType::vizur_vip;
    const engine::Ref<XPLevelUpScreen>& prefab = vip ? m_VIPXPChestScreenPrefab : m_LevelUpPrefab;
    // Without a template the road is not opened and the level-up goes straight to its callback.
    if (!prefab) {
        if (callbackOnFinish) {
            callbackOnFinish();
        }
        return;
    }
    IsInLevelUpAnimation = true;
    Show(false);
    if (m_Contents) {
        m_Contents->SetActive(false);
    }
    EnableCloseButtons(false);
    // Copied beside the road under the same parent, so it stays visible while the road's own
    // contents are off.
    engine::GameObject* made = CopyListRow(*prefab->gameObject(), transform()->parent());
    m_LevelUpScreen = made != nullptr ? made->GetComponent<XPLevelUpScreen>() : nullptr;
    const engine::Ref<XPRewardRoad> self(this);
    // Runs on the next Hide, from the close button or from the end of a reward show. Depending on
    // the table it either reports back and closes, or shows the rewards first and then moves on to
    // the VIP onboarding, which calls callbackOnFinish.
    m_OnceOnCloseCallback = [self, up, callbackOnFinish] {
        if (!self) {
            return;
        }
        if (up->Source->ClaimDirectlyAfterLevelUpAnimation()) {
            if (callbackOnFinish) {
                callbackOnFinish();
            }
            self->Hide();
            return;
        }
        self->IsInLevelUpAnimation = false;
        self->StartRewardAnimation(up, [self, up, callbackOnFinish] {
            if (self) {
                self->StartVIPChestOnboarding(up, callbackOnFinish);
            }
        });
    };
    // Comes after Show because it replaces the HUD state that Show has set.
    if (UIController* hub = UIController::Instance()) {
        hub->SetUIVisible(false, false, true, true, false);
    }
    if (m_LevelUpScreen) {
        made->SetActive(true);
        m_LevelUpScreen->StartAnimation(*this, up);
    }
}

void XPRewardRoad::SwapLevelUpAnimation() {
    if (m_Contents) {
        m_Contents->SetActive(true);
    }
    if (m_LevelUpScreen) {
        // The caller is the very screen being destroyed, so it has to copy what it still needs
        // from its members before this call, as HandBack does.
        engine::Object::Destroy(m_LevelUpScreen->gameObject());
    }
    m_LevelUpScreen = {};
    if (UIController* hub = UIController::Instance()) {
        hub->ShowVizurXPCurrency();
    }
}

// Gives back closing and scrolling but leaves IsInLevelUpAnimation set. The shop stays blocked on
// the open road until a claim, the close step's reward branch or FinalizeLevelUpAnimation clears
// it.
void XPRewardRoad::EndLevelUpAnimation() { EnableCloseButtons(true); }
