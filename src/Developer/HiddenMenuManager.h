#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class HiddenMenu;

// Opens the developer menu over the UI hub, keeps it refreshed while it is open and closes it; lives on the
// services hub's object, added there the first time the menu is asked for.
class HiddenMenuManager : public engine::Script {
public:
    // The manager of the services hub, added when missing together with the screenshot key (MakeScreenshot);
    // nullptr before the hub exists.
    static HiddenMenuManager* OfTheServicesHub();
    // The settings screen's developer control: the menu opens only for a player whose server settings mark
    // them internal. Anyone else gets nothing.
    static void UI__OpenHiddenMenu();

    engine::Ref<HiddenMenu> m_Visuals;

    // Makes the menu when there is none (under the loading blocker, which its close takes away) and puts it in
    // front.
    void Open();

protected:
    void Update() override;

private:
    void Close();
};
