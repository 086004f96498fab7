#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Story/CustomizationConfig.h"

class Resource;
namespace tween {
class Sequence;
}
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The chooser the reward screen opens when the rewards hold alternative parts for one slot of one unit
// ("PartRewardSelector"): one option button per offered part, the confirm button once one is picked. The
// parts are the player's already; choosing makes the picked one the slot's active look and hands the player
// back to the reward screen.
class PartRewardSelector : public engine::Script {
public:
    using Callback = std::function<void()>;

    // One option button: its style name, the part's preview and the markers of the chosen option.
    class ItemOption : public engine::Script {
    public:
        engine::Ref<ui::Button> m_ButtonOption;
        engine::Ref<ui::Text> m_TextOption;
        engine::Ref<ui::RectTransform> m_SelectedItem;
        engine::Ref<ui::RectTransform> m_SelectedLabel;
        engine::Ref<ui::Image> m_ImageIcon;
        // The offered part; none on a button left unused.
        std::optional<CustomizationConfig> Config;

        void ShowChosen(bool chosen);
    };

    std::vector<engine::Ref<ItemOption>> m_Options;
    engine::Ref<ui::RectTransform> m_ButtonsContainer;
    engine::Ref<ui::Button> m_ConfirmButton;
    engine::Ref<ui::Text> m_HeaderText;

    // Offers the parts (as many as there are buttons), popping the buttons in on `s`; `nextRewardCallback`
    // runs once the player has confirmed a choice.
    void ShowItemsOption(const std::vector<std::shared_ptr<Resource>>& rewards, tween::Sequence& s,
                         Callback nextRewardCallback);
    void OnSelectionClick(ItemOption& option);
    void OnConfirmClick(ItemOption& option);
    // Every option can be tapped again and none shows as chosen.
    void TurnHighlightsOff();

    // The one way a chosen look is saved, for this chooser and the customisation screen: the analytics of the
    // switch while a task is active, then the active item of the slot and its backend call.
    static void CommitItemOption(const std::string& partCategory, const std::string& previousItem,
                                 const std::string& itemName, int isChangedItem);

    // The look the slot had before the choice.
    const std::string& OriginalPartID() const { return m_OriginalPartID; }

private:
    Callback m_NextRewardCallback;
    std::string m_OriginalPartID;
};
