/*
 * Fills the texts of the two instruction panels and, on each Update, slides their character and
 * card sideways as the panel moves across the screen. The screen's aspect ratio picks or blends a
 * record from a layout table, and the panel's distance from the middle of the screen, times that
 * record's multiplier, is added to the record's x. Texts are translated terms that fall back to
 * the term itself, and the friends panel adds amounts from the friends configuration. Unset
 * references, empty tables and a missing configuration are passed over without an error.
 */
#include "Progression/XPRewardRoadInstructions.h"

#include <optional>
#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Meta/FriendsConfig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/Strings.h"

namespace {

std::string Translated(const std::string& term) { return loc::Localization::GetTranslation(term).value_or(term); }

void Place(ui::RectTransform* element, const std::vector<LayoutConfig>& list, const ui::RectTransform* panel) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Without a layout table the element stays where its template put it; the height test guards
    // the division below.
    if (element == nullptr || panel == nullptr || list.empty() || height <= 0) {
        return;
    }
    const LayoutConfig config = LayoutConfig::Get(list, static_cast<float>(width) / static_cast<float>(height));
    // Signed distance of the panel from the middle of the screen. On a 1080 wide screen a panel at
    // 740 gives 200, and a record with x -80 and multiplier 0.3 puts the element at -80 + 200 *
    // 0.3 = -20.
    const float offset = panel->transform()->position().x - static_cast<float>(width / 2);
    element->transform()->SetLocalPosition(
        {config.position.x + offset * config.multiplier, config.position.y, 0.0F});
    element->transform()->SetLocalScale({config.scale, config.scale, config.scale});
}

void SetText(const engine::Ref<ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

// "+" and the first reward's amount; blank for a list with no reward in it.
std::string HeartValue(const ResourceList* rewards) {
    if (rewards == nullptr || rewards->empty() || rewards->front() == nullptr) {
        return {};
    }
    return "+" + Strings::ToNumberString(rewards->front()->Amount);
}

}  // namespace

LayoutConfig LayoutConfig::Get(const std::vector<LayoutConfig>& list, float ratio) {
    const LayoutConfig* below = nullptr;
    const LayoutConfig* above = nullptr;
    const LayoutConfig* smallest = nullptr;
    const LayoutConfig* largest = nullptr;
    for (const LayoutConfig& record : list) {
        // A record that matches the ratio exactly counts as both below and above. Of records with
        // equal ratios the first in the list wins.
        if (record.ratio <= ratio && (below == nullptr || record.ratio > below->ratio)) {
            below = &record;
        }
        if (record.ratio >= ratio && (above == nullptr || record.ratio < above->ratio)) {
            above = &record;
        }
        if (smallest == nullptr || record.ratio < smallest->ratio) {
            smallest = &record;
        }
        if (largest == nullptr || record.ratio > largest->ratio) {
            largest = &record;
        }
    }
    // Past either end of the table one neighbour is missing and the end record stands in for it,
    // so lo and hi are then the same record.
    const LayoutConfig* lo = below != nullptr ? below : smallest;
    const LayoutConfig* hi = above != nullptr ? above : largest;
    LayoutConfig result;
    if (lo == nullptr || hi == nullptr) {
        result.ratio = ratio;
        return result;
    }
    // True for an exact match and past the ends; the division below would then be by zero.
    if (lo->ratio == hi->ratio) {
        result = *lo;
    } else {
        // For 0.5 between records at 0.45 and 0.5625, t is 0.05 / 0.1125, about 0.44, so scales
        // 0.8 and 1.0 blend to about 0.89.
        const float t = (ratio - lo->ratio) / (hi->ratio - lo->ratio);
        result.scale = lo->scale + (hi->scale - lo->scale) * t;
        result.multiplier = lo->multiplier + (hi->multiplier - lo->multiplier) * t;
        result.position = lo->position + (hi->position - lo->position) * t;
    }
    result.ratio = ratio;
    return result;
}

void VizurXPRewardRoadInstructions::Start() {
    SetText(m_Line1, Translated("xp_instruction1"));
    SetText(m_Line2, Translated("xp_instruction2"));
    SetText(m_Line3, Translated("xp_instruction3"));
}

void VizurXPRewardRoadInstructions::Update() {
    const auto* panel = gameObject()->GetComponent<ui::RectTransform>();
    Place(m_Vizur.Get(), m_VizurLayout, panel);
    Place(m_Card.Get(), m_CardLayout, panel);
}

void FriendXPRewardRoadInstructions::FillTexts() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const FriendsConfig* config = titleData != nullptr ? titleData->FriendsConfig().get() : nullptr;
    const ResourceList* newFriend = config != nullptr ? &config->newFriendRewards : nullptr;
    const ResourceList* levelUp =
        config != nullptr && config->rewardsForFriendLevelsUp ? &*config->rewardsForFriendLevelsUp : nullptr;
    SetText(m_HeartValueLine1, HeartValue(newFriend));
    SetText(m_HeartValueLine2, HeartValue(levelUp));
    SetText(m_Line1, Translated("UI/friend_instructions_line1"));
    // Without a configuration the second line is still written, with a 0 in it.
    const std::int32_t perLevel = config != nullptr ? config->rewardOnFriendLevelsUp : 0;
    SetText(m_Line2, Strings::Format(Translated("UI/friend_instructions_line2"), Strings::ToNumberString(perLevel)));
}

void FriendXPRewardRoadInstructions::Update() {
    const auto* panel = gameObject()->GetComponent<ui::RectTransform>();
    Place(m_Zavuz.Get(), m_ZavuzLayout, panel);
    Place(m_Card.Get(), m_CardLayout, panel);
}
