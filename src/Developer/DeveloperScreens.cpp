/*
 * Adds a developer button to the settings screen and registers the hidden menu's screens. The
 * settings template is built by copying the released rows and appending two more, a button and its
 * label, and the button's script opens the menu when pressed. RegisterDeveloperScreens() is the
 * entry point; it hands over a description whose table function builds the extended template on
 * its first call. Compilation stops with an error unless the developer macro is defined.
 */
#ifndef RINGWORD_DEVELOPER_BUILD
#error "The developer menu belongs to developer builds only"
#endif

#include "Developer/DeveloperScreens.h"

#include <vector>

#include "Developer/HiddenMenuManager.h"
#include "Developer/HiddenMenuNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/SettingsTabNodes.h"
#include "Utilities/Screens/ScreenLayout.h"
#include "Utilities/Screens/ScreenRegistry.h"

namespace {

using assets::Add;

constexpr engine::Color kGate{0.35F, 0.20F, 0.45F, 1.0F};

// The settings screen's developer control: its press asks for the menu.
class DeveloperGate : public engine::Script {
protected:
    // The listener goes on the button of the same object; without one, the control does nothing.
    void Start() override {
        if (auto* button = GetComponent<ui::Button>()) {
            button->onClick().AddListener(&HiddenMenuManager::UI__OpenHiddenMenu);
        }
    }
};

// The id for the next appended row, equal to the number of rows before it. With 40 released rows
// the button gets 40 and its label 41. The count must fit in 16 bits, or the cast wraps it to an
// id already in use.
assets::NodeId After(std::size_t rows) {
    assets::NodeId id;
    id.index = static_cast<std::uint16_t>(rows);
    return id;
}

// The released settings screen's rows and, at the main list's top corner, the developer control.
const assets::TemplateTable& DeveloperSettingsTabTemplate() {
    static const std::vector<assets::TemplateNode> nodes = [] {
        const assets::TemplateTable& released = SettingsTabTemplate();
        // Works on a copy, so the released template keeps its own rows.
        std::vector<assets::TemplateNode> rows(released.nodes.begin(), released.nodes.end());
        // Taken before the row is appended and kept, because the label below names it as its
        // parent.
        const assets::NodeId gate = After(rows.size());
        rows.push_back({.id = gate, .name = "DeveloperButton", .parent = SettingsTabNode::MainPanel,
                        .make = Add<ui::RectTransform, ui::Image, ui::Button, DeveloperGate>(
                            [](ui::RectTransform& rect, ui::Image& image, ui::Button&, DeveloperGate&) {
                                layout::Pin(rect, {1.0F, 1.0F}, {220.0F, 80.0F}, {-130.0F, -60.0F});
                                layout::Block(image, kGate);
                            })});
        // The size now includes the button, so the label's id is one higher.
        rows.push_back({.id = After(rows.size()), .name = "Label", .parent = gate,
                        .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                            layout::Stretch(rect);
                            layout::Write(text, "Developer", 34.0F, engine::Color::white());
                        })});
        return rows;
    }();
    // Both statics are built once, rows first because the table is made from them; later calls
    // return the same table.
    static const assets::TemplateTable table{.address = kSettingsTab.address, .nodes = nodes};
    return table;
}

// Address, parent and order come from the released tab, so changes to those carry over here; the
// table is the extended one.
constexpr ScreenDesc kDeveloperSettingsTab{.address = kSettingsTab.address,
                                           .parent = kSettingsTab.parent,
                                           .order = kSettingsTab.order,
                                           .table = &DeveloperSettingsTabTemplate};

}  // namespace

void RegisterDeveloperScreens() {
    ScreenRegistry::Register(kHiddenMenu);
    ScreenRegistry::Register(kHiddenMenuFileButton);
    ScreenRegistry::Register(kHiddenMenuLanguageButton);
    ScreenRegistry::Register(kDeveloperSettingsTab);
}
