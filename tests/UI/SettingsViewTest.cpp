// The settings screen as the hub opens it ("prefabs/SettingsTab"): its open and close states, the switches and
// sliders on the stored settings, the report of what changed, the languages and the back key inside.
#include "UI/SettingsView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HubFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "PlayFab/PlayFabManager.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Player/UserData.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"

namespace {

using S = SettingsController;
using State = SettingsView::AnimationState;

// Opens the settings screen through the hub before each test and gives the tests helpers to close
// it, press its buttons and read the keys of a report.
class SettingsViewTest : public uitest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        hub_->UI__ShowSettingsTab();
        Advance(0.5F);
        ASSERT_NE(hub_->SettingsTab(), nullptr);
        view_ = hub_->SettingsTab()->m_view.Get();
        ASSERT_NE(view_, nullptr);
        // Half a second has to be enough for the opening animation. Each test relies on starting
        // from Open, not from Opening.
        ASSERT_EQ(view_->m_MenuState, State::Open);
    }

    // Waits out the closing animation as well, so the state and the settings_changed events can be
    // checked right after it returns.
    void Close() {
        hub_->SettingsTab()->ClosePressed();
        Advance(0.5F);
    }

    // Runs the button's click listeners directly instead of going through ui::Click. ASSERT_TRUE
    // leaves only this helper, so after an empty reference the calling test still runs on, already
    // marked as failed.
    static void Press(const engine::Ref<ui::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick().Invoke();
    }

    // Keeps the order in which the event holds its parameters, so a comparison with the result
    // checks the order as well as the set of keys.
    static std::vector<std::string> Keys(const sdk::analytics::LoggedEvent& event) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.parameters) {
            keys.push_back(key);
        }
        return keys;
    }

    SettingsView* view_ = nullptr;
};

TEST_F(SettingsViewTest, OpeningAndClosingWithNothingChangedReportsNothing) {
    EXPECT_TRUE(S::IsShowing());
    Close();
    EXPECT_FALSE(S::IsShowing());
    EXPECT_EQ(view_->m_MenuState, State::Closed);
    EXPECT_TRUE(Events("settings_changed").empty());
}

TEST_F(SettingsViewTest, AVolumeMovedAndBroughtBackBeforeClosingReportsNothing) {
    view_->m_MusicSlider->SetValue(0.5F);
    EXPECT_EQ(S::MusicVolume(), 0.5F) << "the slider stores at once";
    view_->m_MusicSlider->SetValue(1.0F);
    Close();
    EXPECT_TRUE(Events("settings_changed").empty());
}

// Dark mode starts off and vibrations start on, so one press each gives true and false. Both the
// stored values and the look of the buttons must follow.
TEST_F(SettingsViewTest, TwoSwitchesFlippedAreReportedOnceWithExactlyTheirKeys) {
    Press(view_->m_DarkModeButton);
    Press(view_->m_VibrationButton);
    EXPECT_TRUE(S::DarkMode());
    EXPECT_FALSE(S::Vibrations());
    EXPECT_TRUE(UIController::IsToggleButtonOn(*view_->m_DarkModeButton.Get()));
    EXPECT_FALSE(UIController::IsToggleButtonOn(*view_->m_VibrationButton.Get()));
    Close();
    const auto reports = Events("settings_changed");
    ASSERT_EQ(reports.size(), 1U);
    // Dark mode was pressed first but stands second: the order of the keys does not follow the
    // order of the presses.
    EXPECT_EQ(Keys(reports[0]), (std::vector<std::string>{"vibrations", "dark_mode"}));
    // The attribution service takes every value as text.
    EXPECT_EQ(reports[0].parameters.at("dark_mode"), sdk::analytics::ParameterValue(std::string("true")));
    EXPECT_EQ(reports[0].parameters.at("vibrations"), sdk::analytics::ParameterValue(std::string("false")));
    // A second opening and closing with nothing touched must leave the count at 1. Measured
    // against the values of the first opening, both switches would be reported again.
    hub_->UI__ShowSettingsTab();
    Advance(0.5F);
    Close();
    EXPECT_EQ(Events("settings_changed").size(), 1U) << "the next opening starts from what is stored";
}

// With no stored key, -1 lights High and writes nothing. 7 is above the range and is stored as 2,
// and pressing Low then moves the setting down.
TEST_F(SettingsViewTest, AQualityOutOfRangeIsClampedAndMinusOneOnlyReads) {
    engine::PlayerPrefs::DeleteKey("graphicsQuality");
    view_->GraphicsQualityValueCheck(-1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("graphicsQuality"));
    EXPECT_TRUE(UIController::IsToggleButtonOn(*view_->m_GfxHighButton.Get()));
    view_->GraphicsQualityValueCheck(7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("graphicsQuality", -1), 2);
    Press(view_->m_GfxLowButton);
    EXPECT_EQ(S::GFXQuality(), GraphicsQuality::Low);
    // All three buttons are read after the press, to show that lighting Low also puts out High.
    const bool lit[] = {UIController::IsToggleButtonOn(*view_->m_GfxLowButton.Get()),
                        UIController::IsToggleButtonOn(*view_->m_GfxMedButton.Get()),
                        UIController::IsToggleButtonOn(*view_->m_GfxHighButton.Get())};
    EXPECT_TRUE(lit[0]);
    EXPECT_FALSE(lit[1]);
    EXPECT_FALSE(lit[2]);
}

// Changes one control of each kind, a switch, a slider and the quality choice, so that the reset
// is checked on the stored value and on the control for all three.
TEST_F(SettingsViewTest, ResetPutsEverySettingBackAndTheControlsWithIt) {
    Press(view_->m_CalmModeButton);
    view_->m_SoundFXSlider->SetValue(0.2F);
    view_->GraphicsQualityValueCheck(0);
    Press(view_->m_ResetButton);
    EXPECT_FALSE(S::CalmMode());
    EXPECT_EQ(S::SoundFXVolume(), 1.0F);
    EXPECT_EQ(S::GFXQuality(), GraphicsQuality::High);
    EXPECT_FALSE(UIController::IsToggleButtonOn(*view_->m_CalmModeButton.Get()));
    EXPECT_EQ(view_->m_SoundFXSlider->value(), 1.0F);
    EXPECT_TRUE(UIController::IsToggleButtonOn(*view_->m_GfxHighButton.Get()));
}

TEST_F(SettingsViewTest, ACloseWhileClosingAndAnOpenWhileOpeningChangeNothing) {
    hub_->SettingsTab()->ClosePressed();
    // Two frames are enough to enter Closing but not to finish it, so the second ClosePressed
    // arrives in the middle of the animation.
    Frames(2);
    EXPECT_EQ(view_->m_MenuState, State::Closing);
    hub_->SettingsTab()->ClosePressed();
    Advance(0.5F);
    EXPECT_EQ(view_->m_MenuState, State::Closed);
    hub_->UI__ShowSettingsTab();
    // No time passes between the two calls, so the second one meets a screen that is still
    // opening.
    hub_->UI__ShowSettingsTab();
    EXPECT_EQ(view_->m_MenuState, State::Opening);
    Advance(0.5F);
    EXPECT_EQ(view_->m_MenuState, State::Open);
    // SetUp showed the screen once and this test asked twice, which makes 3: a call during the
    // opening is counted although the state stays Opening.
    EXPECT_EQ(hub_->SettingsTab()->TimesShown(), 3);
}

// Each press of the back key takes away one layer. The first hides the settings panel and leaves
// the screen showing, and the second closes the screen.
TEST_F(SettingsViewTest, TheBackKeyClosesThePanelInFrontFirstThenTheScreen) {
    Press(view_->m_SettingsButton);
    Advance(0.5F);
    ASSERT_TRUE(view_->m_SettingsPanel->gameObject()->activeSelf());
    EXPECT_EQ(view_->m_SettingsPanel->anchoredPosition().x, 0.0F) << "slid in";
    hub_->SettingsTab()->OnEscapePressed();
    Advance(0.5F);
    EXPECT_FALSE(view_->m_SettingsPanel->gameObject()->activeSelf());
    EXPECT_TRUE(S::IsShowing());
    hub_->SettingsTab()->OnEscapePressed();
    Advance(0.5F);
    EXPECT_FALSE(S::IsShowing());
}

// Adds title data with four languages, of which de-DE is not enabled, so the tests expect three
// buttons. The data is set in the constructor because SetUp, which opens the screen, runs after
// it.
class SettingsLanguagesTest : public SettingsViewTest {
protected:
    SettingsLanguagesTest() : backend_(PlayFabManager::CreateInstance()) {
        backend_.TitleData().InitializeTitleData(
            nullptr,
            {{"server", R"({"languages": [{"id": "en-US", "isEnabled": true, "isDefault": true},
                                          {"id": "de-DE", "isEnabled": false},
                                          {"id": "fr-FR", "isEnabled": true},
                                          {"id": "es-ES", "isEnabled": true}]})"}},
            nullptr);
    }

    // Reads the direct children of the content in their order there. The tests call it again after
    // each change instead of keeping the pointers, because showing the panel makes the list anew.
    std::vector<engine::GameObject*> LanguageButtons() const {
        std::vector<engine::GameObject*> buttons;
        engine::Transform* content = view_->m_LanguagesContent->transform();
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            buttons.push_back(content->GetChild(i)->gameObject());
        }
        return buttons;
    }

    PlayFabManager& backend_;
};

TEST_F(SettingsLanguagesTest, TheEnabledLanguagesStandAHundredAndFiftyApartThePlayersLit) {
    view_->ShowLanguagesPanel();
    Advance(0.5F);
    const std::vector<engine::GameObject*> buttons = LanguageButtons();
    ASSERT_EQ(buttons.size(), 3U);
    const char* ids[] = {"en-US", "fr-FR", "es-ES"};
    // The first button stands at -100 and each next one 150 lower: -100, -250, -400. The content's
    // height of 450 checked below is 3 buttons times 150.
    const float ys[] = {-100.0F, -250.0F, -400.0F};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->name(), ids[i]);
        EXPECT_EQ(buttons[i]->GetComponent<ui::RectTransform>()->anchoredPosition().y, ys[i]);
        EXPECT_EQ(UIController::IsToggleButtonOn(*buttons[i]->GetComponent<ui::Button>()), i == 0);
    }
    EXPECT_EQ(view_->m_LanguagesContent->sizeDelta().y, 450.0F);
}

TEST_F(SettingsLanguagesTest, ChoosingAnotherLanguageOutsideALevelChangesItAndLightsItsButton) {
    view_->ShowLanguagesPanel();
    Advance(0.5F);
    // Choosing the language already in use is tried first and must leave it as it is.
    view_->OnLanguageButtonClick(UserData::Language());
    EXPECT_EQ(UserData::Language(), "en-US");
    // Index 1 is fr-FR, not de-DE, because a language that is not enabled gets no button.
    LanguageButtons()[1]->GetComponent<ui::Button>()->onClick().Invoke();
    EXPECT_EQ(UserData::Language(), "fr-FR");
    EXPECT_FALSE(UIController::IsToggleButtonOn(*LanguageButtons()[0]->GetComponent<ui::Button>()));
    EXPECT_TRUE(UIController::IsToggleButtonOn(*LanguageButtons()[1]->GetComponent<ui::Button>()));
    view_->ShowLanguagesPanel();
    Frames(1);
    // Adding to the old list instead of replacing it would give 6 buttons here.
    EXPECT_EQ(LanguageButtons().size(), 3U) << "the list is made again, not added to";
}

}  // namespace
