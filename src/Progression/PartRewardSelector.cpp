/*
 * Offers a set of parts as option buttons, lets the player pick and confirm one, and saves the
 * pick. ShowItemsOption fills the buttons and keeps both the continuation and the item the slot
 * has now. A tap on an option arms the confirm button with that option; confirming commits the
 * item, destroys the chooser and then runs the continuation. The click handlers hold engine
 * references and check them first, so a tap that outlives the chooser or its option does nothing.
 */
#include "Progression/PartRewardSelector.h"

#include <algorithm>
#include <utility>

#include "Data/Economy/Resource.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Story/ActiveTrainUnit.h"
#include "Story/TrainUnitsData.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/TMP_Texts.h"
#include "Utilities/Transforms.h"

namespace {

// Hands the same tween back after setting its ease, so a tween can be built, eased and inserted in
// one expression.
template <class Made>
Made Eased(Made made, tween::Ease ease) {
    made->SetEase(ease);
    return made;
}

// A label showing a term, or the plain word when no language has the term.
void ShowTermOr(ui::Text& label, const std::string& term, const std::string& word) {
    if (!TMP_Texts::SetTermCallback(label, term)) {
        label.SetText(word);
    }
}

void Show(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

// A missing link on the way (user, train units, slot or unit state) gives an empty string, so the
// chooser still opens without a known current item.
std::string ActiveItemOfSlot(const CustomizationConfig& item) {
    const UserData* user = UserData::GetInstance();
    const std::optional<std::string> slot = item.Part();
    if (user == nullptr || user->TrainUnits == nullptr || !slot) {
        return {};
    }
    const std::shared_ptr<ActiveTrainUnit> look = user->TrainUnits->GetState(item.GetCharacterUnit());
    return look != nullptr ? look->GetActiveItem(*slot) : std::string();
}

}  // namespace

void PartRewardSelector::ItemOption::ShowChosen(bool chosen) {
    Show(m_SelectedItem.Get(), chosen);
    Show(m_SelectedLabel.Get(), chosen);
}

void PartRewardSelector::ShowItemsOption(const std::vector<std::shared_ptr<Resource>>& rewards, tween::Sequence& s,
                                         Callback nextRewardCallback) {
    m_NextRewardCallback = std::move(nextRewardCallback);
    std::vector<CustomizationConfig> items;
    // Null rewards are dropped here, so from now on options line up with `items` and not with
    // `rewards`.
    for (const std::shared_ptr<Resource>& reward : rewards) {
        if (reward != nullptr) {
            items.emplace_back(reward->ID());
        }
    }
    // The header and the current look come from the first item alone, which relies on all offered
    // parts sharing one unit and slot.
    const std::string slot = items.empty() ? std::string() : items.front().Part().value_or("");
    if (m_HeaderText) {
        ShowTermOr(*m_HeaderText, "Parts/pick_your_" + slot, slot);
    }
    m_OriginalPartID = items.empty() ? std::string() : ActiveItemOfSlot(items.front());
    Show(m_ConfirmButton.Get(), false);
    const engine::Vector2 centre = Transforms::CenterOf(this);
    for (std::size_t i = 0; i < m_Options.size(); ++i) {
        ItemOption* option = m_Options[i].Get();
        if (option == nullptr) {
            continue;
        }
        option->ShowChosen(false);
        option->Config.reset();
        // With two items and three buttons, options 0 and 1 show; option 2 is hidden and keeps an
        // empty Config, on which OnConfirmClick returns early.
        option->gameObject()->SetActive(i < items.size());
        if (i >= items.size()) {
            continue;
        }
        option->Config = items[i];
        if (option->m_TextOption) {
            const std::string style = items[i].Style().value_or("");
            ShowTermOr(*option->m_TextOption, "Parts/style_" + style, style);
        }
        if (option->m_ImageIcon) {
            option->m_ImageIcon->SetSprite(engine::Ref<ui::Sprite>(LVAddressables::LoadAssetSprite("preview/" + items[i].id, false)));
            option->m_ImageIcon->gameObject()->SetActive(true);
        }
        if (option->m_ButtonOption) {
            option->m_ButtonOption->SetInteractable(true);
            // Clearing first keeps one handler per button when the chooser is filled again.
            option->m_ButtonOption->onClick().RemoveAllListeners();
            option->m_ButtonOption->onClick().AddListener(
                [self = engine::Ref<PartRewardSelector>(this), chosen = engine::Ref<ItemOption>(option)] {
                    if (self && chosen) {
                        self->OnSelectionClick(*chosen);
                    }
                });
        }
        // Each option's preview pops out of the chooser's centre to its place, one after another.
        if (auto* icon = option->m_ImageIcon ? option->m_ImageIcon->gameObject()->GetComponent<ui::RectTransform>() : nullptr) {
            // The resting place has to be read before SetPosition moves the icon, as it is where
            // the tween brings it back to.
            const engine::Vector2 home = icon->anchoredPosition();
            icon->SetPosition({centre.x, centre.y, icon->position().z});
            icon->SetLocalScale(engine::Vector3::zero());
            // Options 0, 1 and 2 start at 0.4, 0.6 and 0.8 s. Each pop lasts 0.3 s, so neighbours
            // overlap by 0.1 s.
            const float at = 0.4F + 0.2F * static_cast<float>(i);
            s.Insert(at, Eased(tween::DOAnchorPos(*icon, home, 0.3F), tween::Ease::OutCubic));
            s.Insert(at, Eased(tween::DOScale(*icon, 1.0F, 0.3F), tween::Ease::OutBack));
        }
    }
    if (m_ButtonsContainer) {
        const engine::Vector2 shown = m_ButtonsContainer->anchoredPosition();
        // Starts the panel its own height lower, so a 420-high one slides from y = -420 up to 0.
        m_ButtonsContainer->SetAnchoredPosition({shown.x, -m_ButtonsContainer->sizeDelta().y});
        s.Insert(0.0F, tween::DOAnchorPos(*m_ButtonsContainer, {shown.x, 0.0F}, 0.5F));
    }
}

void PartRewardSelector::TurnHighlightsOff() {
    for (const engine::Ref<ItemOption>& option : m_Options) {
        if (!option) {
            continue;
        }
        if (option->m_ButtonOption) {
            option->m_ButtonOption->SetInteractable(true);
        }
        option->ShowChosen(false);
    }
}

void PartRewardSelector::OnSelectionClick(ItemOption& option) {
    // The reset must come first: it frees the earlier choice, and run later it would undo the lock
    // and markers set below.
    TurnHighlightsOff();
    Show(m_ConfirmButton.Get(), true);
    if (option.m_ButtonOption) {
        option.m_ButtonOption->SetInteractable(false);
    }
    option.ShowChosen(true);
    if (m_ConfirmButton) {
        m_ConfirmButton->SetInteractable(true);
        // Without this, picking A and then B would leave both handlers on the button, and one
        // confirm would commit both.
        m_ConfirmButton->onClick().RemoveAllListeners();
        m_ConfirmButton->onClick().AddListener(
            [self = engine::Ref<PartRewardSelector>(this), chosen = engine::Ref<ItemOption>(&option)] {
                if (self && chosen) {
                    self->OnConfirmClick(*chosen);
                }
            });
    }
}

void PartRewardSelector::OnConfirmClick(ItemOption& option) {
    if (!option.Config) {
        return;
    }
    if (m_ConfirmButton) {
        m_ConfirmButton->SetInteractable(false);
    }
    // The options are locked along with the confirm button before the commit, so a further tap
    // does not change or repeat the choice.
    for (const engine::Ref<ItemOption>& each : m_Options) {
        if (each && each->m_ButtonOption) {
            each->m_ButtonOption->SetInteractable(false);
        }
    }
    CommitItemOption(option.Config->GetUnitPart(), m_OriginalPartID, option.Config->id, 0);
    // The continuation may start the reward screen over, which must not find this chooser still there.
    Callback next = std::exchange(m_NextRewardCallback, {});
    // The callback was moved to a local above because the member goes with this object.
    engine::Object::Destroy(gameObject());
    if (next) {
        next();
    }
}

void PartRewardSelector::CommitItemOption(const std::string& partCategory, const std::string& previousItem,
                                          const std::string& itemName, int isChangedItem) {
    const UserData* user = UserData::GetInstance();
    // Only the analytics event depends on an active task; the backend call below is made either
    // way.
    if (user != nullptr && user->CurrentRegion != nullptr && user->CurrentRegion->ActiveTask != nullptr) {
        AFData data;
        data["part"] = itemName;
        data["unit"] = partCategory;
        data["previous"] = previousItem;
        data["changed"] = static_cast<std::int64_t>(isChangedItem);
        AnalyticsEvents::Send()("customization_item_switched",
                                AppsFlyerContent::BasicProgress | AppsFlyerContent::SoftBalance, data);
    }
    if (PlayFabManager* backend = PlayFabManager::GetInstance()) {
        backend->SetCustomizationActiveItemCall(itemName);
    }
}
