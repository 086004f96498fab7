/*
 * Drives the error screens and checks what is shown, what a close runs and whether the application
 * is asked to quit. The first tests get there through the login managers, with conflicts and
 * queued failures standing behind the Facebook and Google calls; the later ones load the tab
 * themselves and open errors on it directly. Login calls are followed by Settle before anything is
 * read, since their outcome is looked at only once they have run through. Three screens share the
 * tab (generic error, restart, account lost), and much of what is checked is how one behaves when
 * it is opened over or after another.
 */
#include "UI/ErrorScreensTab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Support/SupportDesk.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "PlayFab/GoogleLoginManager.h"
#include "PlayFab/FacebookAccountsFixture.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/SomethingWentWrongTab.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

namespace {

// Most tests use this type, as it picks the terms that start with
// "genericErrorScreen_authentication_"; only the test of the terms opens another type beside it.
constexpr auto kAuthentication = ErrorScreensTab::ErrorTypes::Authentication;

// A Facebook identity held by another account, moved to this device's: the game then waits for a restart.
class ErrorScreensTabTest : public FacebookAccountsTest {
protected:
    // Runs before each test, so the tests that never touch Facebook also start with the hub in
    // place. The screens are registered before the hub is created, and the identity goes to the
    // other account last, which leaves a conflict for the next connect to find.
    void SetUp() override {
        FacebookAccountsTest::SetUp();
        RegisterUIScreens();
        UIController::CreateInstance();
        OtherAccountHoldsTheIdentity();
    }
    // Null has two causes: the hub keeps no such tab, or the tab is there without a generic error
    // on it. An expected null therefore also holds before the tab was ever opened. The hub itself
    // must exist, which SetUp sees to.
    static ErrorScreensTab* ErrorShown() {
        ErrorScreensTab* tab = UIController::Instance()->Kept<ErrorScreensTab>(kErrorScreensTab);
        return tab != nullptr && tab->GenericErrorShown() ? tab : nullptr;
    }
    // The same lookup for the restart screen. It looks again at each call, so a tab pointer taken
    // earlier says nothing about what is shown now.
    static ErrorScreensTab* Shown() {
        ErrorScreensTab* tab = UIController::Instance()->Kept<ErrorScreensTab>(kErrorScreensTab);
        return tab != nullptr && tab->RestartToContinueShown() ? tab : nullptr;
    }
};

TEST_F(ErrorScreensTabTest, AMovedIdentityBlocksTheGameUntilTheRestartButtonRestartsIt) {
    // Connecting only finds the conflict: OtherAccountId gets a value and the login stops there.
    // The restart screen must wait until one of the two accounts has been chosen.
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    ASSERT_TRUE(facebook_.OtherAccountId().has_value()) << "the accounts are compared";
    EXPECT_EQ(Shown(), nullptr) << "nothing has moved yet";
    facebook_.MoveLoginToCurrentAccount();
    Settle();
    ErrorScreensTab* tab = Shown();
    ASSERT_NE(tab, nullptr);
    // The count catches what the picture cannot: a move that opened the screen twice would look
    // the same but give 2.
    EXPECT_EQ(tab->RestartToContinueShowCount(), 1);
    EXPECT_EQ(tab->transform()->parent(), UIController::Instance()->transform()) << "under the UI hub";
    host_.Frames(30);
    EXPECT_NE(Shown(), nullptr) << "it cannot be dismissed";
    // Read before the press, so that the quit seen after it can only come from the button and not
    // from the move or the frames that passed.
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(tab->m_RestartButton);
    EXPECT_TRUE(tab->m_RestartButton->Press());
    EXPECT_TRUE(engine::Application::quitRequested()) << "a restart here quits the application";
}

TEST_F(ErrorScreensTabTest, TakingTheOtherAccountAlsoEndsInTheRestartScreen) {
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    // The opposite choice to MoveLoginToCurrentAccount in the conflict. Either choice changes
    // which account belongs to this device, so both have to end in the same screen, opened once.
    facebook_.MoveCurrentAccountToOtherDevice();
    Settle();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->RestartToContinueShowCount(), 1);
}

TEST_F(ErrorScreensTabTest, AFailedMoveShowsNoRestartScreen) {
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    // Queued only after the connect has settled, so that the single failure falls on the move and
    // not on the connect before it. The error recorded is then the game's own code, "1010", and
    // not the service's 1123 or 503.
    sdk::playfab::PlayFabClientTesting::Logins().FailNext(1, {"ServiceUnavailable", "down", 1123, 503});
    facebook_.MoveLoginToCurrentAccount();
    Settle();
    EXPECT_EQ(facebook_.LastErrorCode(), "1010");
    EXPECT_EQ(Shown(), nullptr);
}

// The code selects which failure the loop provokes and is also the text expected on the screen;
// restarts tells whether closing that screen should request a quit.
struct CloseCase {
    const char* code;
    bool restarts;
};

// Closing an error screen does nothing but hide it, except after a failed Facebook sign-in, which restarts.
TEST_F(ErrorScreensTabTest, ClosingAnErrorScreenRestartsOnlyAfterAFailedFacebookSignIn) {
    // The case that quits stands last. The quit request is read after each case and is not cleared
    // in between, so with "1016" first the false expected for "1013" would be read after a quit
    // had been asked for.
    const CloseCase cases[] = {{"1013", false}, {"1016", true}};
    GoogleLoginManager google;
    for (const auto& c : cases) {
        // Neither error is opened by hand: "1016" comes from a Facebook sign-in told to fail once,
        // "1013" from a Google logout without a linked account. This way the close action under
        // test is the one the login managers pass along.
        if (std::string(c.code) == "1016") {
            sdk::signin::PlatformSignInTesting::SignIns().FailNext(1, {false, "network"});
            facebook_.ConnectDeviceToPlatform(nullptr);
        } else {
            google.Logout(true);  // nothing is linked to unlink
        }
        Settle();
        ErrorScreensTab* tab = ErrorShown();
        ASSERT_NE(tab, nullptr) << c.code;
        ASSERT_TRUE(tab->m_SomethingWentWrongTab->ErrorCode);
        EXPECT_EQ(tab->m_SomethingWentWrongTab->ErrorCode->text(), c.code);
        host_.Frames(10);
        EXPECT_NE(ErrorShown(), nullptr) << "it waits for the player";
        ASSERT_TRUE(tab->m_SomethingWentWrongTab->CloseButton);
        EXPECT_TRUE(tab->m_SomethingWentWrongTab->CloseButton->Press());
        EXPECT_EQ(ErrorShown(), nullptr) << c.code;
        EXPECT_EQ(engine::Application::quitRequested(), c.restarts) << c.code;
    }
}

// Only the error on screen decides what its close does.
TEST_F(ErrorScreensTabTest, ANewerErrorTakesTheScreenWithItsOwnClose) {
    // The two actions add different amounts, so the total tells which of them ran: 1 is the newer
    // one once, 2 the newer one twice, 100 the older one alone and 101 both.
    int closed = 0;
    ErrorScreensTab* tab = ErrorScreensTab::Load();
    ASSERT_NE(tab, nullptr);
    tab->OpenGenericError("1016", kAuthentication, "network", [&] { closed += 100; });
    // Opened without closing the first error, so it has to replace both the text and the close
    // action. The older action is dropped, not run.
    tab->OpenGenericError("1004", kAuthentication, "refused", [&] { ++closed; });
    ASSERT_TRUE(tab->m_SomethingWentWrongTab->Details);
    EXPECT_EQ(tab->m_SomethingWentWrongTab->Details->text(), "refused");
    tab->CloseGenericError();
    tab->CloseGenericError();
    EXPECT_EQ(closed, 1) << "a closed error closes no more";
    EXPECT_FALSE(tab->GenericErrorShown());
    EXPECT_FALSE(tab->m_ErrorsTab->activeSelf()) << "nothing left to show";

    // Here the error lies over the restart screen. Its close has no action of its own (null is
    // accepted) and must take away the error alone, or the player could get back into a game that
    // is waiting for a restart.
    tab->OpenRestartToContinueError();
    tab->OpenGenericError("1010", kAuthentication, "not moved", nullptr);
    tab->CloseGenericError();
    EXPECT_TRUE(tab->RestartToContinueShown()) << "closing an error never uncovers the game";
}

// The details wait behind their button, which an error without details does not show; the header and
// description stay in the language they opened in.
TEST_F(ErrorScreensTabTest, AnErrorsDetailsOpenBehindTheirButtonWhichOnlyDetailsBring) {
    ErrorScreensTab* tab = ErrorScreensTab::Load();
    ASSERT_NE(tab, nullptr);
    // The tab has one generic panel that each opening fills anew, so this reference serves both
    // cases and the reopening at the end.
    SomethingWentWrongTab& panel = *tab->m_SomethingWentWrongTab;
    // The empty details come first, so the second case also shows that a button hidden by one
    // error returns for the next.
    const struct {
        std::string details;
        bool button;
    } cases[] = {{"", false}, {"refused: 1004", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.details);
        tab->OpenGenericError("1004", kAuthentication, c.details, nullptr);
        EXPECT_EQ(panel.DetailsButton->gameObject()->activeSelf(), c.button);
        // The details button shows even though the overlay is still closed; opening an error never
        // opens its details.
        EXPECT_FALSE(panel.DetailsOverlay->activeSelf());
        EXPECT_EQ(panel.ErrorHeader->text(),
                  loc::Localization::GetTranslation("genericErrorScreen_authentication_header").value_or(""));
        if (c.button) {
            host_.Frames(1);
            ASSERT_TRUE(panel.DetailsButton->Press());
            EXPECT_TRUE(panel.DetailsOverlay->activeSelf());
            EXPECT_EQ(panel.Details->text(), c.details);
            ASSERT_TRUE(panel.CloseDetailsButton->Press());
            EXPECT_FALSE(panel.DetailsOverlay->activeSelf());
        }
        EXPECT_TRUE(panel.IDButton->activeSelf()) << "the signed-in player's id";
        EXPECT_EQ(panel.IDButtonLabel->text(), "ID: " + devicePlayer_);
        tab->CloseGenericError();
    }
    // Changes the stored id after the label has been filled. Reopening the error must not pick it
    // up: the label still reads the device player's id and not "ID: OTHER".
    engine::PlayerPrefs::SetString("Lumvale/RecentPlayFabID", "OTHER");
    tab->OpenGenericError("1004", kAuthentication, "", nullptr);
    EXPECT_EQ(panel.IDButtonLabel->text(), "ID: " + devicePlayer_) << "the first id shown stays";
}

// A tap beside the panel closes it as its button does; the account-lost screen opened afterwards forgets the
// closed error's action, so that nothing the player does on it runs that action again.
TEST_F(ErrorScreensTabTest, AnErrorClosesByItsButtonOrATapBesideItAndTheAccountLostScreenForgetsItsAction) {
    ErrorScreensTab* tab = ErrorScreensTab::Load();
    ASSERT_NE(tab, nullptr);
    const struct {
        const char* closer;
        ui::Button* button;
    } cases[] = {{"close button", tab->m_SomethingWentWrongTab->CloseButton.Get()},
                 {"tap beside the panel", tab->InputBlockerButton.Get()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closer);
        // The action below refers to this counter, which lives for one round only. The action must
        // therefore be gone before the round ends, which the check for a null OnClose confirms.
        int closed = 0;
        // In the second round this opens over the account-lost screen left from the first, as
        // nothing closes that one. The tap then has to act on the error on top.
        tab->OpenGenericError("1015", kAuthentication, "", [&] { ++closed; });
        ASSERT_NE(c.button, nullptr);
        EXPECT_TRUE(c.button->Press());
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(tab->GenericErrorShown());
        tab->OpenAccountLostError("1009.c", "device", "model", "os", "player");
        EXPECT_EQ(tab->m_SomethingWentWrongTab->OnClose, nullptr);
        tab->InputBlockerButton->Press();
        EXPECT_EQ(closed, 1) << "a tap beside the account-lost screen runs nothing";
        EXPECT_TRUE(tab->AccountLostShown());
    }
}

// The type names the header and description terms; only a sign-in error takes the loading blocker away.
TEST_F(ErrorScreensTabTest, EachTypeOfErrorShowsItsOwnTerms) {
    // Each type stands for a prefix to which "header" and "description" are added: Standard, for
    // example, reads "genericErrorScreen_standard_header".
    const struct {
        ErrorScreensTab::ErrorTypes type;
        const char* terms;
    } cases[] = {{kAuthentication, "genericErrorScreen_authentication_"},
                 {ErrorScreensTab::ErrorTypes::Standard, "genericErrorScreen_standard_"}};
    ErrorScreensTab* tab = ErrorScreensTab::Load();
    ASSERT_NE(tab, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terms);
        tab->OpenGenericError("42", c.type, "", nullptr);
        const std::string header = loc::Localization::GetTranslation(std::string(c.terms) + "header").value_or("");
        // A missing term becomes an empty string, and the comparison below would then pass with no
        // header on the screen at all.
        ASSERT_FALSE(header.empty());
        EXPECT_EQ(tab->m_SomethingWentWrongTab->ErrorHeader->text(), header);
        EXPECT_EQ(tab->m_SomethingWentWrongTab->ErrorDescription->text(),
                  loc::Localization::GetTranslation(std::string(c.terms) + "description").value_or(""));
        // The code is printed as it was passed in, whatever the type: "42" in both cases.
        EXPECT_EQ(tab->m_SomethingWentWrongTab->ErrorCode->text(), "42");
        tab->CloseGenericError();
    }
}

// What a player quotes to support stays on the screen: a tap beside it does nothing, and its button opens the
// support conversation.
TEST_F(ErrorScreensTabTest, TheAccountLostScreenShowsWhatToQuoteAndOpensSupport) {
    if (ServicesHandler::Instance() == nullptr) {
        ServicesHandler::CreateInstance();
    }
    ErrorScreensTab* tab = ErrorScreensTab::Load();
    ASSERT_NE(tab, nullptr);
    // Five different values, so that two arguments swapped on their way to the labels would show.
    // Their order is code, device id, model, system, player id.
    tab->OpenAccountLostError("1009.c", "dev-1", "x86_64", "Linux 6.1", "P-1");
    ASSERT_TRUE(tab->AccountLostShown());
    EXPECT_EQ(tab->m_AccountLostErrorCode->text(), "1009.c");
    EXPECT_EQ(tab->m_AccountLostDeviceID->text(), "dev-1");
    EXPECT_EQ(tab->m_AccountLostDeviceModel->text(), "x86_64");
    EXPECT_EQ(tab->m_AccountLostDeviceOS->text(), "Linux 6.1");
    EXPECT_EQ(tab->m_AccountLostPlayFabID->text(), "P-1");
    host_.Frames(1);
    tab->InputBlockerButton->Press();
    EXPECT_TRUE(tab->AccountLostShown()) << "it has no way out";
    // Counted from where the record stands, so conversations opened earlier do not matter; exactly
    // one may be added by the press.
    const std::size_t before = sdk::support::SupportDeskTesting::Record().opened.size();
    ASSERT_TRUE(tab->m_ContactCustomerSupportButton->Press());
    const auto& opened = sdk::support::SupportDeskTesting::Record().opened;
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), "conversation");
    // The same tap that did nothing above now closes something, because a generic error lies on
    // top. It must not reach through to the account-lost screen.
    tab->OpenGenericError("1007", kAuthentication, "", nullptr);
    tab->InputBlockerButton->Press();
    EXPECT_FALSE(tab->GenericErrorShown());
    EXPECT_TRUE(tab->AccountLostShown()) << "an error over it closes alone";
}

// The generic panel fits the screen with room around it, in whichever way the screen is turned, frame by
// frame while AutoScale is on; with it off the panel keeps its scale.
TEST_F(ErrorScreensTabTest, TheGenericPanelKeepsFittingTheScreenWhileItScalesItself) {
    ErrorScreensTab* tab = ErrorScreensTab::Load();
    ASSERT_NE(tab, nullptr);
    SomethingWentWrongTab& panel = *tab->m_SomethingWentWrongTab;
    EXPECT_TRUE(panel.AutoScale()) << "as the layout sets it";
    tab->OpenGenericError("1004", kAuthentication, "", nullptr);
    // A tall, a wide and a square screen, so that neither width nor height can be the only side
    // the panel is fitted to.
    const struct {
        int width;
        int height;
    } screens[] = {{1080, 2400}, {2400, 1080}, {600, 600}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        engine::Screen::SetResolution(screen.width, screen.height);
        // The panel follows a new resolution on the next frame, so its size can be measured only
        // after one has run.
        host_.Frames(1);
        const engine::Rect own = panel.rectTransform->rect();
        // rect() is the size before scaling, and lossyScale() includes the scale of the parents;
        // their product is the size on the screen in pixels.
        const engine::Vector3 drawn = panel.rectTransform->lossyScale();
        const float onScreenWidth = own.width * drawn.x;
        const float onScreenHeight = own.height * drawn.y;
        // The margin is a factor of 1.1: a 600 pixel side leaves the panel at most about 545.5
        // pixels. Half a pixel is allowed for rounding.
        EXPECT_LE(onScreenWidth, static_cast<float>(screen.width) / 1.1f + 0.5f);
        EXPECT_LE(onScreenHeight, static_cast<float>(screen.height) / 1.1f + 0.5f);
        // The two limits above would also accept a panel shrunk to almost nothing. One side has to
        // reach its limit, whichever is the tighter for this screen.
        EXPECT_TRUE(std::abs(onScreenWidth - static_cast<float>(screen.width) / 1.1f) < 0.5f ||
                    std::abs(onScreenHeight - static_cast<float>(screen.height) / 1.1f) < 0.5f)
            << "it fills one side but for the margin";
    }
    panel.SetAutoScale(false);
    const engine::Vector3 kept = panel.rectTransform->localScale();
    engine::Screen::SetResolution(300, 300);
    host_.Frames(1);
    EXPECT_EQ(panel.rectTransform->localScale().x, kept.x);
    // No frame is run after the switch, so SetAutoScale itself must do the fitting. The screen
    // went from 600 to 300 pixels a side, hence a smaller scale than the one kept.
    panel.SetAutoScale(true);
    EXPECT_LT(panel.rectTransform->localScale().x, kept.x) << "switched on, it fits at once";
}

}  // namespace
