// The settings screen in the game: opened by the top bar's button on the main menu, its preferences changed
// through the front end's steps and found again by the next start; its languages change every text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "FrontEndFixture.h"
#include "GameLoop.h"
#include "Data/Economy/Resource.h"
#include "Data/Player/UserData.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Consent/ConsentManager.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/Application.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PointerDriver.h"
#include "ScreenListing.h"
#include "ScriptSession.h"
#include "Platform/Store/StoreTesting.h"
#include "Platform/UI/InputField.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/UIController.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class SettingsInTheGameTest : public apptest::BootedGameTest {
protected:
    // A finger's tap at the centre of the pressable button of that label.
    void TapOn(const std::string& label) {
        ui::Button* button = ScreenListing::OfCurrentScreens().ButtonLabelled(label);
        ASSERT_NE(button, nullptr) << label << " is not pressable:\n" << Lines();
        PointerDriver::EnsureEventSystem();
        pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
        for (int frame = 0; frame < 3; ++frame) {
            pointer_.BeforeFrame();
            Frames(1);
        }
        Advance(0.5F);
    }

    static std::string Lines() { return ScreenListing::OfCurrentScreens().Lines(); }

    // Replays the checked-in session of that name; whether every step passed (the transcript tells).
    bool Replay(const std::string& name) {
        std::string error;
        auto steps = ScriptSession::Load(std::string(RINGWORD_SESSIONS_DIR "/") + name + ".session", error);
        if (!error.empty()) {
            ADD_FAILURE() << error;
            return false;
        }
        ScriptSession session(std::move(steps), transcript_.file());
        GameLoop::Run({.frames = 3000, .pacer = nullptr, .host = &session});
        return !session.failed();
    }

    apptest::MemoryTranscript transcript_;
};

TEST_F(SettingsInTheGameTest, AVolumeAndASwitchChangedInTheSessionAreKeptByTheNextStart) {
    ASSERT_TRUE(Replay("settings")) << transcript_.Text();
    EXPECT_EQ(SettingsController::MusicVolume(), 0.5F);
    EXPECT_TRUE(SettingsController::CalmMode());

    ASSERT_TRUE(QuitAndBootAgain());
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    TapOn("Preferences");
    const std::string lines = Lines();
    EXPECT_THAT(lines, HasSubstr("Music [slider 0.5]\n"));
    EXPECT_THAT(lines, HasSubstr("] Calm mode On\n"));
    EXPECT_THAT(lines, HasSubstr("Sound effects [slider 1]\n"));
    EXPECT_THAT(lines, HasSubstr("] Vibration On\n"));
}

// The back key's chain hands the key to the screen while it shows (`OnEscapePressed`).
TEST_F(SettingsInTheGameTest, TheTopBarsButtonOpensTheListAndTheBackKeyWalksOutOfIt) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    ASSERT_TRUE(SettingsController::IsShowing());
    EXPECT_THAT(Lines(), HasSubstr("] Preferences\n"));
    EXPECT_THAT(Lines(), Not(HasSubstr("Quit the level"))) << "no level at play on the main menu";
    TapOn("Preferences");
    EXPECT_THAT(Lines(), HasSubstr("] Dark mode Off\n"));
    UIController::Instance()->SettingsTab()->OnEscapePressed();
    Advance(0.5F);
    EXPECT_TRUE(SettingsController::IsShowing());
    EXPECT_THAT(Lines(), Not(HasSubstr("Dark mode"))) << "the preferences slid away first";
    UIController::Instance()->SettingsTab()->OnEscapePressed();
    Advance(0.5F);
    EXPECT_FALSE(SettingsController::IsShowing());
}

// The sample content offers English and French: choosing French on the main menu turns the screen's texts and
// the top bar's into French at once, the chosen language lit.
TEST_F(SettingsInTheGameTest, ChoosingFrenchTurnsEveryTextFrench) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    TapOn("Languages");
    EXPECT_THAT(Lines(), HasSubstr("] English On\n"));
    TapOn("Français Off");
    const std::string lines = Lines();
    EXPECT_THAT(lines, HasSubstr("] Français Oui\n"));
    EXPECT_THAT(lines, HasSubstr("] English Non\n"));
    EXPECT_THAT(lines, HasSubstr("Langues\n"));
    EXPECT_THAT(lines, HasSubstr("] Réglages ·"));
    EXPECT_THAT(lines, Not(HasSubstr("Languages")));
}

// Asked twice and declined the second time: nothing is reset, the privacy panel is back.
TEST_F(SettingsInTheGameTest, AResetAskedTwiceAndDeclinedResetsNothing) {
    EXPECT_TRUE(Replay("reset")) << transcript_.Text();
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        EXPECT_NE(event.name, "reset_player");
    }
}

// Yes to both questions sends the reset; the backend's answer is told in a message.
TEST_F(SettingsInTheGameTest, AResetConfirmedTwiceGoesToTheBackendAndItsAnswerIsTold) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    TapOn("Privacy");
    TapOn("Reset progress");
    TapOn("Yes");
    TapOn("Yes");
    Advance(2.0F);
    bool sent = false;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        sent = sent || (event.name == "reset_player" &&
                        event.parameters.at("reset_type") == sdk::analytics::ParameterValue(std::string("reset_progress")));
    }
    EXPECT_TRUE(sent);
    const std::string lines = Lines();
    EXPECT_TRUE(lines.find("Your progress was reset.") != std::string::npos ||
                lines.find("The progress could not be reset.") != std::string::npos)
        << lines;
}

// The redeem session, then a code typed with blanks around it and longer than the field: the backend gets it
// held to the field's limit and trimmed, and its refusal is told.
TEST_F(SettingsInTheGameTest, ACodeGoesToTheBackendTrimmedAndHeldToTheFieldsLimit) {
    ASSERT_TRUE(Replay("redeem")) << transcript_.Text();
    ASSERT_TRUE(QuitAndBootAgain());
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    TapOn("Redeem a code");
    SettingsView* view = UIController::Instance()->SettingsTab()->m_view.Get();
    const std::string longCode(SettingsView::kRedeemCodeLimit + 8, 'k');
    view->m_RedeemInputfield->SetText(" \t" + longCode + "  ");
    TapOn("Use");
    std::vector<sdk::analytics::LoggedEvent> reports;
    for (int step = 0; step < 100 && reports.empty(); ++step) {
        Advance(0.1F);
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.name == "coupon_code") {
                reports.push_back(event);
            }
        }
    }
    ASSERT_EQ(reports.size(), 1U);
    // The field kept its limit of what was typed, the two blanks in front among it; they do not go out.
    EXPECT_EQ(reports[0].parameters.at("code"),
              sdk::analytics::ParameterValue(std::string(SettingsView::kRedeemCodeLimit - 2, 'k')));
    EXPECT_EQ(reports[0].parameters.at("result"), sdk::analytics::ParameterValue(std::string("UnknownCouponCode")));
    EXPECT_THAT(Lines(), HasSubstr("This code is not known.\n"));
}

// The profile session names the player and copies the id; an avatar the player owns is then chosen. The next
// start finds both, from the backend: the name in the profile's field, the avatar lit in the chooser.
TEST_F(SettingsInTheGameTest, TheNameAndTheAvatarChosenInTheProfileAreKeptByTheNextStart) {
    ASSERT_TRUE(Replay("profile")) << transcript_.Text();
    EXPECT_THAT(transcript_.Text(), HasSubstr("copied to the clipboard: " + UserData::Instance().PlayFabId + "\n"));
    EXPECT_EQ(engine::Clipboard::Text(), UserData::Instance().PlayFabId);
    ASSERT_TRUE(QuitAndBootAgain());
    ASSERT_TRUE(RunUntilTheMainMenu());
    Resource::Make(ResType::CatalogItem, 1, "avatar_conductor")->Grant("test", "test", false);
    TapOn("Settings");
    // The new avatar is counted on the way to the chooser.
    TapOn("Profile 1");
    EXPECT_THAT(Lines(), HasSubstr("] Ada\n"));
    TapOn("Change avatar 1");
    EXPECT_THAT(Lines(), HasSubstr("] Conductor\n"));
    TapOn("Conductor");
    EXPECT_THAT(Lines(), HasSubstr("] Conductor Chosen\n"));
    TapOn("Back");
    TapOn("Back");
    TapOn("Close");
    ASSERT_TRUE(QuitAndBootAgain());
    ASSERT_TRUE(RunUntilTheMainMenu());
    EXPECT_EQ(UserData::Instance().GetDisplayName(), "Ada");
    EXPECT_EQ(UserData::Instance().PlayerProfile->AvatarUrl, "avatar_conductor");
    TapOn("Settings");
    TapOn("Profile");
    TapOn("Change avatar");
    EXPECT_THAT(Lines(), HasSubstr("Conductor Chosen\n"));
}

// The privacy panel's consent button, with the framework's text, opens the framework's form.
TEST_F(SettingsInTheGameTest, TheConsentButtonOpensTheFrameworksForm) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    TapOn("Privacy");
    TapOn("Privacy settings");
    EXPECT_EQ(sdk::consent::ConsentTesting::FormsShown(), 1);
    EXPECT_THAT(Lines(), HasSubstr("] Privacy settings\n")) << "nothing left blocking the panel";
}

// A store that fails every restore is asked four times in all, and the player is told once.
TEST_F(SettingsInTheGameTest, ARestoreTheStoreKeepsRefusingIsTriedFourTimesAndToldOnce) {
    sdk::store::StoreTesting::FailRestores("the store is offline");
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    TapOn("Preferences");
    TapOn("Restore purchases");
    Advance(2.0F);
    EXPECT_EQ(sdk::store::StoreTesting::Restores(), 4);
    const std::string lines = Lines();
    const std::string told = "Your purchases could not be restored: the store is offline\n";
    ASSERT_THAT(lines, HasSubstr(told));
    EXPECT_EQ(lines.find(told), lines.rfind(told)) << "told once";
    TapOn("OK");
    EXPECT_THAT(Lines(), Not(HasSubstr(told)));
    EXPECT_EQ(sdk::store::StoreTesting::Restores(), 4);
}

}  // namespace
