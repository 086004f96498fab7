// The settings screen's developer control belongs to a developer build's game only: a released game's settings
// screen has none, and no developer menu is registered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BootedGameFixture.h"
#include "ScreenListing.h"
#include "TapFixture.h"
#include "Utilities/Screens/ScreenDesc.h"
#include "Utilities/Screens/ScreenRegistry.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class DeveloperControlTest : public apptest::BootedGameTest {
protected:
    // The lines of the settings screen's listing, or an empty string when the main menu is not
    // reached or Settings cannot be tapped.
    std::string SettingsScreen() {
        if (!RunUntilTheMainMenu() || !apptest::TapTheButtonLabelled(*this, pointer_, "Settings")) {
            return {};
        }
        return ScreenListing::OfCurrentScreens().Lines();
    }

    // Looks for the menu by its prefab address among the registered screens, so it need not be
    // opened.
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
    // The bracket and the line end pin this to a listing line that ends in exactly this label.
    EXPECT_THAT(lines, HasSubstr("] Developer\n"));
    EXPECT_TRUE(MenuRegistered());
}

#else

TEST_F(DeveloperControlTest, AReleasedGameHasNeitherTheControlNorTheMenu) {
    const std::string lines = SettingsScreen();
    // An empty listing would pass the next check as well, so finding Preferences first proves that
    // the settings screen was really reached.
    EXPECT_THAT(lines, HasSubstr("Preferences"));
    EXPECT_THAT(lines, Not(HasSubstr("Developer")));
    EXPECT_FALSE(MenuRegistered());
}

#endif

}  // namespace
