#include "UI/DialogRows.h"
#include "UI/SettingsController.h"
#include "UI/SettingsTabNodes.h"

const assets::TemplateTable& SettingsTabTemplate() {
    static const auto nodes = [] {
        auto rows = dialog_rows::Plain<SettingsTabNode, SettingsController>("UI/settings_title");
        rows[static_cast<std::size_t>(SettingsTabNode::CloseButton)].binds = {
            assets::Bind<&SettingsController::m_CloseButton>()};
        return rows;
    }();
    static const assets::TemplateTable table{.address = kSettingsTab.address, .nodes = nodes};
    return table;
}
