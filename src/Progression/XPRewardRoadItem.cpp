/*
 * Turns one reusable road item into whatever its road level calls for and then styles it by its
 * place in the view. ConfigureFor sorts the level into instructions, coming soon, VIP or an
 * ordinary reward, clears what the previous level left behind and keeps the result in flags.
 * Layout and UpdateClaimable read those flags and the stored level, so they have to run after it.
 * Instructions and the VIP panel are copies of prefabs hung under the icon parent, and the item
 * owns the one copy it holds at a time.
 */
#include "Progression/XPRewardRoadItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/XPLevelsConfig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Maths.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/Strings.h"

namespace {

std::string Translated(const std::string& term) { return loc::Localization::GetTranslation(term).value_or(term); }

float Clamp01(float v) { return std::clamp(v, 0.0F, 1.0F); }

void Show(const engine::Ref<ui::Text>& text, bool shown) {
    if (text) {
        text->gameObject()->SetActive(shown);
    }
}

void SetText(const engine::Ref<ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

// Searches from the start again after each cut, so a match formed by the cut goes too: taking "ab"
// out of "aabb" leaves nothing. The part must not be empty, because an empty one is found every
// time and the loop would not end.
std::string WithoutAll(std::string text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) {
        text.erase(at, part.size());
    }
    return text;
}

}  // namespace

void VizurXPRewardRoadVIP::UpdateStats(std::int32_t displayLevel, std::int32_t progress, std::int32_t goal,
                                       bool /*animated*/) {
    if (m_VIPLevel) {
        const std::string format = Translated("xp_vip_chest_level");
        m_VIPLevel->SetText(Strings::Format(format, Strings::ToNumberString(displayLevel)));
    }
    // A goal of nothing is a level already reached: the bar stands full.
    const float share = goal > 0 ? std::min(static_cast<float>(progress) / static_cast<float>(goal), 1.0F) : 1.0F;
    if (m_Bar && m_BarFill) {
        // Progress below zero is drawn as an empty bar. Only the width changes; the fill keeps the
        // height its template gave it.
        const float width = m_Bar->rect().width * Maths::PinchLerp(std::max(share, 0.0F), 0.085F);
        m_BarFill->SetSizeDelta({width, m_BarFill->sizeDelta().y});
    }
    // The text shows the numbers unclamped, so 120 of 100 reads "120/100" beside a full bar.
    SetText(m_ProgressText, std::to_string(progress) + "/" + std::to_string(goal));
}

void XPRewardRoadItem::Init(std::function<void()> onClick, std::function<void()> onClaim) {
    if (auto* button = gameObject()->GetComponent<ui::Button>()) {
        // Old listeners go first, so calling Init again replaces the handlers; otherwise one press
        // would run both the old and the new ones.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(std::move(onClick));
    }
    if (m_ClaimButton) {
        m_ClaimButton->onClick().RemoveAllListeners();
        m_ClaimButton->onClick().AddListener(std::move(onClaim));
    }
}

void XPRewardRoadItem::ConfigureFor(XPLevelsConfig& table, std::int32_t roadLevel) {
    xpLevel_ = roadLevel;
    // Levels below 1 count as the instructions item too.
    isFirst_ = roadLevel < 2;
    isComingSoon_ = roadLevel == table.RoadItemCount();
    isVIP_ = roadLevel == table.VIPRoadItem();
    showAsActive_ = table.CurrentLevel() >= roadLevel || table.IsClaimable(roadLevel) || isVIP_;
    // Items are reused, and the branches below fill in only what they need, so text and icon are
    // emptied first or the previous level's reward would show through.
    Show(m_SubText, false);
    SetText(m_SubText, {});
    SetText(m_RewardName, {});
    if (m_RewardIcon) {
        m_RewardIcon->SetSprite({});
    }
    bool hasRecord = false;
    // The order decides when a level fits more than one kind: instructions come before coming
    // soon, and coming soon before VIP.
    if (isFirst_) {
        gameObject()->SetName(Strings::Format("[{0}] XPRewardRoad Instruction Item", roadLevel));
        UseCustomContent(m_InstructionsPrefab);
    } else if (isComingSoon_) {
        gameObject()->SetName(Strings::Format("[{0}] XPRewardRoad Coming Soon Item", roadLevel));
        SetText(m_RewardName, Strings::ToUppercase(Translated(table.SoftCurrencyName() + "_comingsoon_header")));
        DropCustomContent();
    } else if (isVIP_) {
        ConfigureVIP(table);
    } else {
        ConfigureLevel(table);
        // Looked up again here because ConfigureLevel returns early without a record and doesn't
        // report it.
        hasRecord = table.GetForLevelOrVIP(roadLevel) != nullptr;
    }
    if (m_XPLevelIcon) {
        m_XPLevelIcon->gameObject()->SetActive(!isComingSoon_ && !isFirst_ && !isVIP_);
    }
    Show(m_LevelNumber, hasRecord);
    // Runs after the branches, since ConfigureLevel is what gives the icon its sprite; a reward
    // without one hides the icon instead of leaving a blank square.
    if (m_RewardIcon) {
        m_RewardIcon->gameObject()->SetActive(m_RewardIcon->sprite() && (isVIP_ || hasRecord));
    }
}

void XPRewardRoadItem::ConfigureVIP(XPLevelsConfig& table) {
    gameObject()->SetName(Strings::Format("[{0}] XPRewardRoad VIP Item", xpLevel_));
    SetText(m_RewardName, Translated("xp_vip_chest_limited_edition"));
    UseCustomContent(m_VIPPrefab);
    std::shared_ptr<XPLevelsConfig> vip = table.Current();
    // Only the VIP table has numbers for the panel. With any other current table the panel keeps
    // the texts and bar it has.
    if (vip == nullptr || vip->ConfigType() != XPLevelsConfig::XPType::vizur_vip || !customContent_) {
        return;
    }
    auto* panel = customContent_->GetComponent<VizurXPRewardRoadVIP>();
    if (panel == nullptr) {
        return;
    }
    const std::int32_t level = vip->CurrentLevel();
    const XPLevelPtr reached = vip->GetForLevelOrVIP(level);
    const XPLevelPtr next = vip->GetForLevelOrVIP(level + 1);
    // Thresholds are totals from the start of the table, while the panel wants the part within one
    // level. With 300 for the reached level, 500 for the next and a progress of 420, it shows
    // 120/200. At the last level there is no next record, so the goal is 0 and the bar is full.
    const std::int32_t from = reached ? reached->xp : 0;
    const std::int32_t to = next ? next->xp : from;
    panel->UpdateStats(level, vip->CurrentProgress() - from, to - from, false);
}

void XPRewardRoadItem::ConfigureLevel(XPLevelsConfig& table) {
    DropCustomContent();
    const XPLevelPtr record = table.GetForLevelOrVIP(xpLevel_);
    if (!LVDebug::Verify(record != nullptr, LogTag::VizurXP, Strings::Format("{0} / {1}", xpLevel_, table.MaxLevel()))) {
        gameObject()->SetName(Strings::Format("[{0}] XPRewardRoadItem", xpLevel_));
        return;
    }
    // Tables the player claims count from the level before: their first claim is level 1 to the player.
    const std::int32_t shownLevel = table.PlayerNeedsToClaim() ? xpLevel_ - 1 : xpLevel_;
    SetText(m_LevelNumber, Strings::ToNumberString(shownLevel));
    // Only the first reward of a level is shown on the road, however many the record holds.
    const ResourcePtr reward = record->rewards.empty() ? nullptr : record->rewards.front();
    if (reward == nullptr) {
        gameObject()->SetName(Strings::Format("[{0}] XPRewardRoadItem", xpLevel_));
        return;
    }
    gameObject()->SetName(Strings::Format("[{0}] XPRewardRoadItem: {1}", xpLevel_, reward->ID()));
    SetText(m_RewardName, Strings::ToTitleCase(reward->GetNameText(true), false));
    const std::string subText = GetSubText(*reward);
    // A count such as "x500" goes through the translation as well and comes back unchanged when no
    // term has that name.
    SetText(m_SubText, Translated(subText));
    Show(m_SubText, !subText.empty());
    if (m_RewardIcon) {
        m_RewardIcon->SetSprite(engine::Ref<ui::Sprite>(reward->GetBigIcon()));
    }
}

void XPRewardRoadItem::UseCustomContent(const engine::Ref<engine::GameObject>& prefab) {
    // The same prefab again keeps the existing copy, so reconfiguring an item doesn't rebuild its
    // panel.
    if (customContent_ && customContentPrefab_.Get() == prefab.Get()) {
        return;
    }
    DropCustomContent();
    if (!prefab || !m_ItemIconParent) {
        return;
    }
    customContent_ = CopyListRow(*prefab, m_ItemIconParent->transform());
    if (customContent_) {
        customContent_->SetActive(true);
    }
    // Remembered even if the copy failed; the test at the top also asks for a copy, so the next
    // call tries again.
    customContentPrefab_ = prefab;
}

void XPRewardRoadItem::DropCustomContent() {
    if (customContent_) {
        engine::Object::Destroy(customContent_.Get());
    }
    customContent_ = {};
    customContentPrefab_ = {};
}

void XPRewardRoadItem::Layout(float x, float canvasWidth, float contentX) {
    auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    if (rect != nullptr) {
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
    if (isFirst_) {
        // Far above the 1000 that other items can reach. The instructions also skip the scaling
        // and fading below.
        priority_ = 999999.0F;
        return;
    }
    const float half = canvasWidth / 2.0F;
    // The content hangs from the right edge of the view, half a canvas from the middle, so this is
    // the item's signed distance from the middle. With a canvas of 1000, x 300 and contentX -600
    // it is 500 + 300 - 600 = 200.
    const float d = half + x + contentX;
    // Stays 0 within an eighth of the canvas width from the middle and reaches 1 at a quarter. A
    // distance of 200 on a canvas of 1000 gives 4 * 200 / 500 - 1 = 0.6.
    float t = half > 0.0F ? Clamp01(4.0F * std::abs(d) / half - 1.0F) : 0.0F;
    // The coming-soon item keeps its full size once it has reached the middle or gone left of it.
    if (isComingSoon_ && d <= 0.0F) {
        t = 0.0F;
    }
    // Squaring makes the change start gently. From 0.6 it gives 0.36: priority 360, icon scale
    // 1.12, header alpha 0.64 and badge scale 0.784.
    const float r = t * t;
    const float k = Clamp01(r);
    priority_ = r * 1000.0F;
    constexpr float kBaseScale = 1.3F;
    if (m_ItemIconParent) {
        const float q = kBaseScale + (0.8F - kBaseScale) * k;
        m_ItemIconParent->SetLocalScale({q, q, 0.0F});
    }
    if (m_Header) {
        m_Header->SetAlpha(1.0F - k);
        m_Header->transform()->SetLocalScale({1.0F - 0.2F * k, 1.0F - 0.2F * k, 0.0F});
    }
    if (m_XPLevelIcon) {
        m_XPLevelIcon->SetLocalScale({1.0F - 0.6F * k, 1.0F - 0.6F * k, 0.0F});
    }
    if (isVIP_ && customContent_) {
        if (auto* panel = customContent_->GetComponent<VizurXPRewardRoadVIP>(); panel && panel->ProgressBarFade) {
            // The VIP bar fades on a cosine of the unsquared t: full in the middle, about 0.59 at
            // 0.6 and gone at 1.
            panel->ProgressBarFade->SetAlpha(std::cos(t * std::numbers::pi_v<float> / 2.0F));
        }
    }
}

// ConfigureFor leaves the claim button alone, so this has to follow it when an item takes another
// level, and again when the table's claimable levels change.
void XPRewardRoadItem::UpdateClaimable(XPLevelsConfig& table) {
    if (m_ClaimButton) {
        m_ClaimButton->gameObject()->SetActive(table.IsClaimable(xpLevel_));
    }
}

std::string XPRewardRoadItem::GetSubText(const Resource& reward) {
    // A single unit gets no count and falls through to the catalogue item's class.
    if ((reward.Type() == ResType::Currency || reward.Type() == ResType::Soft) && reward.Amount > 1) {
        return "x" + Strings::ToNumberString(reward.Amount);
    }
    const std::shared_ptr<LTCatalogItem> item = reward.GetCatalogItem();
    if (item == nullptr) {
        return {};
    }
    if (item->ItemClass == "Feature") {
        // Both prefixes are cut from the ID to reach the shared term, so "default_hints_x" ends in
        // just "x".
        return "levelstart_bottom_info_header_" + WithoutAll(WithoutAll(reward.ID(), "default_"), "hints_");
    }
    if (item->ItemClass == "Landmark") {
        return "Landmarks/tileName_" + WithoutAll(reward.ID(), "landmark_");
    }
    if (item->ItemClass == "TrainUnit") {
        return "Parts/unit_" + reward.ID();
    }
    return {};
}
