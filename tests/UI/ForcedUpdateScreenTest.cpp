/*
 * Shows the forced-update screen for a given reason and checks its header, message, info panel and
 * buttons. The texts depend on which terms the current language has, so the tests fill a language
 * of their own before they call Show; terms added later would miss the header, which is translated
 * once. Expected version numbers are built from the running version, so raising it does not break
 * the tests.
 */
#include "UI/ForcedUpdateScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/OpenURL.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/AppVersion.h"
#include "UI/ForcedUpdateScreenNodes.h"
#include "UI/UIScreens.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

// The screen in a language of the test's own, so that each case says which terms exist.
class ForcedUpdateScreenTest : public ::testing::Test, protected engine::TestHost {
protected:
    // The screens must be registered before Show can make one, and the language code must be the
    // one that Terms() fills.
    ForcedUpdateScreenTest() {
        RegisterUIScreens();
        loc::Localization::SetCurrentLanguage("zz-ZZ");
    }

    static void Terms(const loc::Localization::Terms& terms) { loc::Localization::AddTerms("zz-ZZ", terms); }

    // Each call makes a new screen under a holder of its own, so cases in a loop do not share
    // state. The result is null when the screen cannot be made, which callers check before they
    // use it.
    static ForcedUpdateScreen* Show(ForcedUpdateReason reason) {
        engine::GameObject* holder = GameObjects::New("holder");
        auto* screen = ScreenLoader::Make<ForcedUpdateScreen>(kForcedUpdateScreen, holder->transform());
        if (screen != nullptr) {
            screen->Show(reason);
        }
        return screen;
    }

    // For a version 2.5.1 Major() gives "2" and MajorMinor() "2.5", the endings of the
    // version-specific description terms.
    static std::string Major() { return std::to_string(AppVersion::Current().parts[0]); }
    static std::string MajorMinor() { return Major() + "." + std::to_string(AppVersion::Current().parts[1]); }
};

TEST_F(ForcedUpdateScreenTest, TheMessageTakesTheMostSpecificTermOfThisVersionThenTheReasonsParagraph) {
    // Each case drops the most specific term left. For a version 2.5 the search goes from
    // "forced_update_description_2.5" to "forced_update_description_2", then to the plain term,
    // and at last finds none.
    const struct {
        std::vector<std::string> present;
        std::string shown;
    } cases[] = {
        {{"forced_update_description_" + MajorMinor(), "forced_update_description_" + Major(), "forced_update_description"},
         "forced_update_description_" + MajorMinor()},
        {{"forced_update_description_" + Major(), "forced_update_description"}, "forced_update_description_" + Major()},
        {{"forced_update_description"}, "forced_update_description"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        loc::Localization::Terms terms = {{"forced_update_unsupported_version", "Update."}};
        for (const std::string& term : c.present) {
            // Each term translates to its own name, so the message itself tells which term was
            // picked.
            terms[term] = term;
        }
        // Every case gets a language of its own, named after the expected term. AddTerms only
        // adds, so in a shared language the specific terms of the first case would still be found
        // in the later ones.
        loc::Localization::SetCurrentLanguage("zz-" + c.shown);
        loc::Localization::AddTerms("zz-" + c.shown, terms);
        ForcedUpdateScreen* screen = Show(ForcedUpdateReason::UnsupportedVersion);
        ASSERT_NE(screen, nullptr);
        // Description and reason paragraph are joined by a blank line, which stays even when no
        // description term was found.
        EXPECT_EQ(screen->m_MessageText->text(), c.shown + "\n\nUpdate.");
    }
}

TEST_F(ForcedUpdateScreenTest, TheReasonPicksTheHeaderAndParagraphAndTheGeneralHeaderStandsIn) {
    // Only the player-data reason has a header term of its own here; the unsupported version has
    // none and must fall back to "forced_update_header". The description is common to both, and
    // only the second paragraph changes with the reason.
    Terms({{"forced_update_header", "Update needed"},
           {"forced_update_header_player_data", "Saved by a newer game"},
           {"forced_update_description", "New version."},
           {"forced_update_player_data", "Your data is newer."},
           {"forced_update_unsupported_version", "This one is too old."}});
    const struct {
        ForcedUpdateReason reason;
        std::string header;
        std::string message;
    } cases[] = {
        {ForcedUpdateReason::PlayerData, "Saved by a newer game", "New version.\n\nYour data is newer."},
        {ForcedUpdateReason::UnsupportedVersion, "Update needed", "New version.\n\nThis one is too old."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        ForcedUpdateScreen* screen = Show(c.reason);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->gameObject()->activeSelf());
        EXPECT_EQ(screen->Shown(), c.reason);
        EXPECT_EQ(screen->m_HeaderText->text(), c.header);
        EXPECT_EQ(screen->m_MessageText->text(), c.message);
    }
}

TEST_F(ForcedUpdateScreenTest, TheInfoShowsThisVersionAndUnknownMinimumAndFollowsTheLanguage) {
    // {0} to {2} are the parts of the running version and {3} to {5} those of the minimum, each
    // shown as "?" while it is unknown. Version 2.5.1 thus reads "2.5.1 < ?.?.? []", with nothing
    // to put in for {6}.
    Terms({{"forced_update_player_data_info", "{0}.{1}.{2} < {3}.{4}.{5} [{6}]"}, {"forced_update_header", "Update"}});
    // Uses {0} alone, so a translation may leave out arguments.
    loc::Localization::AddTerms("yy-YY", {{"forced_update_player_data_info", "v{0}"}, {"forced_update_header", "MAJ"}});
    ForcedUpdateScreen* screen = Show(ForcedUpdateReason::PlayerData);
    ASSERT_NE(screen, nullptr);
    const AppVersion& app = AppVersion::Current();
    EXPECT_EQ(screen->m_InfoContainer->TextContent->text(),
              std::to_string(app.parts[0]) + "." + std::to_string(app.parts[1]) + "." + std::to_string(app.parts[2]) +
                  " < ?.?.? []");
    EXPECT_FALSE(screen->m_InfoContainer->gameObject()->activeSelf()) << "hidden until asked";
    loc::Localization::SetCurrentLanguage("yy-YY");
    // After the language switch the opened panel shows the new term, while the header keeps the
    // text it got when the screen was shown.
    screen->m_InfoContainer->Show();
    EXPECT_EQ(screen->m_InfoContainer->TextContent->text(), "v" + std::to_string(app.parts[0]));
    EXPECT_EQ(screen->m_HeaderText->text(), "Update") << "the header was translated once";
}

TEST_F(ForcedUpdateScreenTest, AnInfoTermThatDoesNotFitItsArgumentsShowsAsWritten) {
    // {9} names an argument that is not given and the last brace is never closed. Formatting fails
    // on such a term, and the player then gets the raw text instead of an empty panel.
    Terms({{"forced_update_unsupported_version_info", "{9} and {"}});
    ForcedUpdateScreen* screen = Show(ForcedUpdateReason::UnsupportedVersion);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->m_InfoContainer->TextContent->text(), "{9} and {");
}

TEST_F(ForcedUpdateScreenTest, TheButtonsOpenTheStoreAndTheInfoPanelWhichClosesAgain) {
    ForcedUpdateScreen* screen = Show(ForcedUpdateReason::UnsupportedVersion);
    ASSERT_NE(screen, nullptr);
    Frames(1);
    InfoContainer& info = *screen->m_InfoContainer;
    ASSERT_TRUE(screen->InfoButton->Press());
    EXPECT_TRUE(info.gameObject()->activeSelf());
    ASSERT_TRUE(info.CloseButton->Press());
    EXPECT_FALSE(info.gameObject()->activeSelf());
    // Compared with the count before the press, so pages opened earlier do not matter. Only the
    // number of openings is checked, not the address.
    const std::size_t opened = engine::OpenURLTesting::Opened().size();
    ASSERT_TRUE(screen->m_UpdateButton->Press());
    EXPECT_EQ(engine::OpenURLTesting::Opened().size(), opened + 1) << "the store's page";
}

}  // namespace
