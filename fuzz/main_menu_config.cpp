// Arbitrary bytes as the configuration's "mainMenu" value. Any JSON value reads without a throw, with at most
// one warning, into lists of names that were texts of the value; the hub's main menu builds from it a tab for
// each bottom name and at most one side button for each left name, and shows and hides without a throw.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzWorld.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"
#include "Screens.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/MainMenuConfig.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/UIController.h"
#include "Utilities/Screens/ScreenLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json value = nlohmann::json::parse(fuzz::AsText(data, size), nullptr, false);
    if (value.is_discarded()) {
        return 0;
    }
    fuzz::FreshWorld();
    engine::Debug::SetConsoleEcho(false);
    int warnings = 0;
    const auto token = engine::Debug::MessageReceived().Subscribe([&warnings](engine::LogType type, const std::string&) {
        warnings += type == engine::LogType::Warning ? 1 : 0;
    });
    const MainMenuConfig config = MainMenuConfig::Read(value);
    engine::Debug::MessageReceived().Unsubscribe(token);
    if (warnings > 1) {
        fuzz::Fail("more than one warning for one value");
    }
    engine::TestHost host;
    RegisterScreens();
    ScreenLoader::Make(kMainUIWidgets, nullptr);
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        fuzz::Fail("no hub");
    }
    hub->StartOfTheGame();
    MainMenu* menu = hub->MainMenu.Get();
    if (menu == nullptr) {
        fuzz::Fail("no main menu");
    }
    menu->Create(config);
    if (menu->BottomButtons->Buttons().size() != config.bottom.size()) {
        fuzz::Fail("a tab for each bottom name");
    }
    if (menu->SideButtons[0].Buttons.size() > config.left.size()) {
        fuzz::Fail("at most one side button for each left name");
    }
    menu->Show(true, true, 0.0F);
    host.Frames(2);
    menu->Show(false, true, 0.0F);
    host.Frames(2);
    return 0;
}
