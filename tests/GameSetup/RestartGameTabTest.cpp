/*
 * Drives the restart dialog as the services hub shows it, both for a failed backend call and for
 * too many requests. A test builds a failed result whose message comes from the localization
 * terms, has the hub open the dialog, and then presses its buttons or advances the clock. The
 * language terms, the player preferences and the template are reached through static calls, so the
 * fixture sets the template again for each test.
 */
#include "GameSetup/RestartGameTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSetup/RestartGameTabNodes.h"
#include "GameSetup/ServiceScreens.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "PlayFab/LVCallResult.h"
#include "Utilities/LVAddressables.h"

namespace {

// The dialog as the services hub makes it from the loading screen's template, for a backend error whose
// message the current language gives.
class RestartGameTabTest : public ::testing::Test, protected engine::TestHost {
protected:
    RestartGameTabTest() {
        RegisterServiceScreens();
        hub_ = ServicesHandler::CreateInstance();
        // The hub makes its dialog from this static template, so it must be set before any test
        // calls Show().
        ServicesHandler::RestartGameTabPrefab() =
            LVAddressables::LoadAssetGameObject<RestartGameTab>(std::string(kRestartGameTab.address));
    }

    // A failed call whose backend message is `message`.
    static LVCallResult Failure(const std::string& message) {
        // The term's key ends in the error's name, "Broken", which is how the dialog finds the
        // message. It is added for the current language only, and a later call replaces it.
        loc::Localization::AddTerms(loc::Localization::CurrentLanguage(), {{"UI/error_pf_Broken", message}});
        return LVCallResult(nullptr, sdk::playfab::PlayFabError("Broken", "broken", 1999, 500));
    }

    RestartGameTab* Show(const LVCallResult& result) {
        hub_->TurnOnRestartTab(result);
        return hub_->RestartTab();
    }

    // Looks at the button's own active flag, not at its parents', and counts a missing button as
    // not shown.
    static bool Shown(const ui::Button* button) { return button != nullptr && button->gameObject()->activeSelf(); }

    ServicesHandler* hub_ = nullptr;
};

TEST_F(RestartGameTabTest, TheMessageShowsAsItIsUpToItsLimitAndAWebPageAsTheUnknownError) {
    loc::Localization::AddTerms(loc::Localization::CurrentLanguage(),
                                {{"UI/error_connection_unknown_error", "Unknown error"}});
    // The limit is 1000 characters with the dots included: 1001 characters are cut to 997 plus
    // three dots. A message that is a web page is not shown at all but replaced by the general
    // text.
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"The server is down.", "The server is down."},
        {std::string(1000, 'a'), std::string(1000, 'a')},
        {std::string(1001, 'b'), std::string(997, 'b') + "..."},
        {"<html><head><title>502</title></head></html>", "Unknown error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 40));
        RestartGameTab* tab = Show(Failure(c.message));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->Message->text(), c.shown);
        EXPECT_EQ(tab->Shown(), RestartGameTab::Form::RestartGame);
        // Hidden again, so the next case opens the dialog anew.
        tab->gameObject()->SetActive(false);
    }
}

TEST_F(RestartGameTabTest, AWebPageMessageFollowsTheLanguageOthersStayAsShown) {
    loc::Localization::AddTerms("en-US", {{"UI/error_connection_unknown_error", "Unknown error"}});
    loc::Localization::AddTerms("fr-FR", {{"UI/error_connection_unknown_error", "Erreur inconnue"}});
    RestartGameTab* tab = Show(Failure("<head></head>"));
    ASSERT_NE(tab, nullptr);
    // The language changes while the dialog is open; the replacement text follows it because it is
    // a term, while the header keeps its English wording.
    ASSERT_TRUE(loc::Localization::SetCurrentLanguage("fr-FR"));
    EXPECT_EQ(tab->Message->text(), "Erreur inconnue");
    EXPECT_EQ(tab->Header->text(), loc::Localization::GetTranslationIn("en-US", "UI/error_connection_issues"))
        << "the result's own header was translated once";
}

TEST_F(RestartGameTabTest, DetailsOpenBehindTheirButtonAndTheIdShowsOnceKnown) {
    RestartGameTab* tab = Show(Failure("Down."));
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->m_IDButton->activeSelf()) << "no player id yet";
    ASSERT_TRUE(Shown(tab->DetailsButton.Get()));
    EXPECT_NE(tab->Details->text().find("Result:"), std::string::npos) << tab->Details->text();
    EXPECT_FALSE(tab->DetailsPanel->activeSelf());
    tab->DetailsButton->Press();
    EXPECT_TRUE(tab->DetailsPanel->activeSelf());
    tab->CloseDetailsButton->Press();
    EXPECT_FALSE(tab->DetailsPanel->activeSelf());

    // The id is stored after the dialog has opened, so the label has to be refreshed by hand.
    engine::PlayerPrefs::SetString("Lumvale/RecentPlayFabID", "A1B2");
    tab->UpdateIDButton();
    EXPECT_EQ(tab->m_IDButtonLabel->text(), "ID: A1B2");
    // A different id now, to show that a label once filled is not written again.
    engine::PlayerPrefs::SetString("Lumvale/RecentPlayFabID", "C3D4");
    tab->UpdateIDButton();
    EXPECT_EQ(tab->m_IDButtonLabel->text(), "ID: A1B2") << "the first id stays";
}

TEST_F(RestartGameTabTest, TheSupportButtonComesFiveSecondsAfterTheDialog) {
    RestartGameTab* tab = Show(Failure("Down."));
    ASSERT_NE(tab, nullptr);
    Frames(2);
    // Still short of five seconds even with the two frames before it; the next second takes the
    // dialog past the limit.
    Advance(4.5f);
    EXPECT_FALSE(Shown(tab->m_HelpshiftButton.Get()));
    Advance(1.0f);
    EXPECT_TRUE(Shown(tab->m_HelpshiftButton.Get()));
}

// The input area "restart_game" holds from the dialog's show until its restart, the quit last.
TEST_F(RestartGameTabTest, TheRestartForgetsTheEndPointAndQuits) {
    std::vector<std::string> marks;
    const auto token = RestartGameTab::InputAreaMarked().Subscribe([&](const std::string& area, bool open) {
        // The quit flag is read at the moment of each mark. A quit requested before the area
        // closes would turn the last mark into "close restart_game quit" and fail the comparison
        // below.
        marks.push_back((open ? "open " : "close ") + area + (engine::Application::quitRequested() ? " quit" : ""));
    });
    engine::PlayerPrefs::SetString("Lumvale/endPointAppend", "-beta");
    RestartGameTab* tab = Show(Failure("Down."));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(marks, std::vector<std::string>{"open restart_game"});
    Frames(1);
    ASSERT_TRUE(tab->m_RestartButton->Press());
    // The handler holds a reference to the local `marks`, so it must be gone before the test ends.
    RestartGameTab::InputAreaMarked().Unsubscribe(token);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Lumvale/endPointAppend"));
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(marks, (std::vector<std::string>{"open restart_game", "close restart_game"}));
}

TEST_F(RestartGameTabTest, TheTooManyRequestsFormHasNeitherRestartNorDetailsAndSaysWhetherTheNetworkIsThere) {
    const struct {
        bool online;
        std::string header;
    } cases[] = {{true, "too_many_requests_open_header"}, {false, "reconnect_tab_header"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.online);
        // Set before the dialog opens, as the header has to match the state of the network at that
        // time.
        sdk::playfab::PlayFabClientTesting::SetNetworkReachable(c.online);
        hub_->TurnOnTooManyRequestsDialog();
        RestartGameTab* tab = hub_->TooManyRequestsDialog();
        ASSERT_NE(tab, nullptr);
        Frames(1);
        // A missing translation counts as an empty header on both sides.
        EXPECT_EQ(tab->Header->text(), loc::Localization::GetTranslation(c.header).value_or(""));
        EXPECT_FALSE(tab->m_RestartButton);
        EXPECT_FALSE(tab->DetailsButton);
        EXPECT_FALSE(tab->DetailsPanel);
        // Inactive buttons are counted too, so a restart or details button that was merely hidden
        // would show up here.
        EXPECT_EQ(tab->gameObject()->GetComponentsInChildren<ui::Button>(true).size(), 2u) << "the id and support";
        hub_->TurnOffTooManyRequestsDialog();
        // Gives the closing a frame to finish before the next case asks for its dialog.
        Frames(1);
    }
}

}  // namespace
