// The settings screen's developer control belongs to a developer build's game only: a released game's settings
// screen has none, and no developer menu is registered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BootedGameFixture.h"
#include "PointerDriver.h"
#include "ScreenListing.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Utilities/Screens/ScreenDesc.h"
#include "Utilities/Screens/ScreenRegistry.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class DeveloperControlTest : public apptest::BootedGameTest {
protected:
    std::string SettingsScreen() {
        if (!RunUntilTheMainMenu()) {
            return {};
        }
        ui::Button* settings = ScreenListing::OfCurrentScreens().ButtonLabelled("Settings");
        if (settings == nullptr) {
            return {};
        }
        PointerDriver::EnsureEventSystem();
        pointer_.Tap(ui::ScreenCenterOf(*settings->gameObject()));
        for (int frame = 0; frame < 3; ++frame) {
            pointer_.BeforeFrame();
            Frames(1);
        }
        Advance(0.5F);
        return ScreenListing::OfCurrentScreens().Lines();
    }

    static bool MenuRegistered() {
        const auto& screens = ScreenRegistry::Registered();
        return std::any_of(screens.begin(), screens.end(),
                           [](const ScreenDesc* desc) { return desc->address == "prefabs/HiddenMenu"; });
    }
};

#ifdef RINGWORD_DEVELOPER_BUILD

TEST_F(DeveloperControlTest, ADevelopersBuildHasTheControlAndTheMenu) {
    const std::string lines = SettingsScreen();
    EXPECT_THAT(lines, HasSubstr("Preferences"));
    EXPECT_THAT(lines, HasSubstr("] Developer\n"));
    EXPECT_TRUE(MenuRegistered());
}

#else

TEST_F(DeveloperControlTest, AReleasedGameHasNeitherTheControlNorTheMenu) {
    const std::string lines = SettingsScreen();
    EXPECT_THAT(lines, HasSubstr("Preferences"));
    EXPECT_THAT(lines, Not(HasSubstr("Developer")));
    EXPECT_FALSE(MenuRegistered());
}

#endif

}  // namespace
