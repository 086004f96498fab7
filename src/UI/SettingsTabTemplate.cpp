#include <array>
#include <string>
#include <vector>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "UI/SettingsController.h"
#include "UI/SettingsTabNodes.h"
#include "UI/SettingsView.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = SettingsTabNode;
using assets::Add;
using assets::Bind;
using assets::BindTemplate;
using V = SettingsView;

constexpr engine::Color kBlocker{0.0F, 0.0F, 0.0F, 0.0F};
constexpr engine::Color kPanel{0.16F, 0.22F, 0.36F, 1.0F};
constexpr engine::Color kButton{0.20F, 0.42F, 0.70F, 1.0F};
constexpr engine::Color kTrack{0.08F, 0.10F, 0.18F, 1.0F};
constexpr engine::Color kFill{0.30F, 0.62F, 0.28F, 1.0F};
constexpr engine::Color kOn{0.55F, 0.90F, 0.45F, 1.0F};
constexpr engine::Color kOff{0.80F, 0.80F, 0.80F, 1.0F};
constexpr engine::Color kInk{1.0F, 1.0F, 1.0F, 1.0F};
constexpr engine::Vector2 kPanelSize{1000.0F, 1800.0F};
constexpr engine::Vector2 kListButton{640.0F, 130.0F};
constexpr engine::Vector2 kRow{880.0F, 84.0F};
constexpr float kRowStep = 96.0F;
constexpr float kFirstRow = -170.0F;

N Row(N first, int offset) { return static_cast<N>(static_cast<int>(first) + offset); }

auto PanelMake() {
    return Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
        layout::Pin(rect, {0.5F, 0.5F}, kPanelSize);
        layout::Block(image, kPanel);
    });
}

auto Title(std::string term) {
    return Add<ui::RectTransform, ui::Text>([term = std::move(term)](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, {kPanelSize.x - 80.0F, 110.0F}, -30.0F);
        layout::WriteTerm(text, term, 58.0F, kInk);
    });
}

auto Label(std::string term, float fontSize = 40.0F) {
    return Add<ui::RectTransform, ui::Text>([term = std::move(term), fontSize](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        layout::WriteTerm(text, term, fontSize, kInk);
    });
}

// A button hanging from its panel's top at `y`, `x` off the middle.
auto ButtonAt(engine::Vector2 size, float y, float x = 0.0F) {
    return Add<ui::RectTransform, ui::Image, ui::Button>([size, x, y](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        layout::HangFromTop(rect, size, y);
        rect.SetAnchoredPosition({x, y});
        layout::Block(image, kButton);
    });
}

// A button along the foot of its panel.
auto FootButton() {
    return Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        layout::Pin(rect, {0.5F, 0.0F}, {360.0F, 110.0F}, {0.0F, 90.0F});
        layout::Block(image, kButton);
    });
}

// The label of a switch at its left, "On" or "Off" at its right.
auto SwitchLabel(std::string term) {
    return Add<ui::RectTransform, ui::Text>([term = std::move(term)](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        rect.SetAnchorMax({0.75F, 1.0F});
        layout::WriteTerm(text, term, 36.0F, kInk);
    });
}

auto SwitchState(const char* term, engine::Color color) {
    return Add<ui::RectTransform, ui::Text>([term, color](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        rect.SetAnchorMin({0.75F, 0.0F});
        layout::WriteTerm(text, term, 36.0F, color);
    });
}

struct Switch {
    const char* name;
    const char* term;
    assets::Binding bind;
    float x;
    float width;
    int row;
};

struct SliderRow {
    const char* name;
    const char* term;
    assets::Binding bind;
};

void AddSwitches(std::vector<assets::TemplateNode>& rows) {
    const float third = (kRow.x - 40.0F) / 3.0F;
    const std::array<Switch, 13> switches{{
        {"FrameRateButton", "UI/settings_frame_rate", Bind<&V::m_FrameRateButton>(), 0, kRow.x, 0},
        {"VibrationButton", "UI/settings_vibration", Bind<&V::m_VibrationButton>(), 0, kRow.x, 1},
        {"ConfirmDiamondSpendButton", "UI/settings_confirm_diamonds", Bind<&V::m_ConfirmDiamondSpendButton>(), 0, kRow.x, 2},
        {"DarkModeButton", "UI/settings_dark_mode", Bind<&V::m_DarkModeButton>(), 0, kRow.x, 3},
        {"DyslexiaModeButton", "UI/settings_dyslexia_mode", Bind<&V::m_DyslexiaModeButton>(), 0, kRow.x, 4},
        {"WaitForTipsButton", "UI/settings_wait_for_tips", Bind<&V::m_WaitForTipsButton>(), 0, kRow.x, 5},
        {"CalmModeButton", "UI/settings_calm_mode", Bind<&V::m_CalmModeButton>(), 0, kRow.x, 6},
        {"StoryTextSpeedButton", "UI/settings_slow_text", Bind<&V::m_StoryTextSpeedButton>(), 0, kRow.x, 7},
        {"HoldToHint", "UI/settings_hold_to_hint", Bind<&V::m_HoldToHint>(), 0, kRow.x, 8},
        {"DontShowHintHandButton", "UI/settings_hide_hint_hand", Bind<&V::m_DontShowHintHandButton>(), 0, kRow.x, 9},
        {"GfxLowButton", "UI/settings_gfx_low", Bind<&V::m_GfxLowButton>(), -(third + 20.0F), third, 10},
        {"GfxMedButton", "UI/settings_gfx_medium", Bind<&V::m_GfxMedButton>(), 0, third, 10},
        {"GfxHighButton", "UI/settings_gfx_high", Bind<&V::m_GfxHighButton>(), third + 20.0F, third, 10},
    }};
    int i = 0;
    for (const Switch& s : switches) {
        const N button = Row(N::FirstSwitch, i * 4);
        rows.push_back({.id = button,
                        .name = s.name,
                        .parent = N::SettingsPanel,
                        .make = ButtonAt({s.width, kRow.y}, kFirstRow - kRowStep * static_cast<float>(s.row), s.x),
                        .binds = {s.bind}});
        rows.push_back({.id = Row(button, 1), .name = "Label", .parent = button, .make = SwitchLabel(s.term)});
        rows.push_back({.id = Row(button, 2), .name = "On", .parent = button, .make = SwitchState("UI/toggle_on", kOn)});
        rows.push_back(
            {.id = Row(button, 3), .name = "Off", .parent = button, .make = SwitchState("UI/toggle_off", kOff), .active = false});
        ++i;
    }
}

void AddSliders(std::vector<assets::TemplateNode>& rows) {
    const std::array<SliderRow, 3> sliders{{{"MusicSlider", "UI/settings_music", Bind<&V::m_MusicSlider>()},
                                            {"AmbientSlider", "UI/settings_ambient", Bind<&V::m_AmbientSlider>()},
                                            {"SoundFXSlider", "UI/settings_sound_fx", Bind<&V::m_SoundFXSlider>()}}};
    int i = 0;
    for (const SliderRow& s : sliders) {
        const N slider = Row(N::FirstSlider, i * 3);
        const float y = kFirstRow - kRowStep * static_cast<float>(11 + i);
        rows.push_back({.id = slider,
                        .name = s.name,
                        .parent = N::SettingsPanel,
                        .make = Add<ui::RectTransform, ui::Image, ui::Slider>(
                            [y](ui::RectTransform& rect, ui::Image& image, ui::Slider& bar) {
                                layout::HangFromTop(rect, kRow, y);
                                layout::Block(image, kTrack);
                                bar.SetMinValue(0.0F);
                                bar.SetMaxValue(1.0F);
                            }),
                        .binds = {s.bind}});
        rows.push_back({.id = Row(slider, 1), .name = "Fill", .parent = slider,
                        .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
                            layout::Stretch(rect);
                            layout::Paint(image, kFill);
                            if (auto* bar = rect.gameObject()->ParentObject()->GetComponent<ui::Slider>()) {
                                bar->SetFillRect(engine::Ref<ui::RectTransform>(&rect));
                            }
                        })});
        rows.push_back({.id = Row(slider, 2), .name = "Label", .parent = slider, .make = Label(s.term, 36.0F)});
        ++i;
    }
}

std::vector<assets::TemplateNode> RootRows() {
    return {
        {.id = N::Root,
         .make = Add<ui::RectTransform, SettingsController, SettingsView>(
             [](ui::RectTransform& rect, SettingsController&, SettingsView&) { layout::Stretch(rect); }),
         .binds = {Bind<&SettingsController::m_view>(), Bind<&V::m_AllTabsArea>()}},
        {.id = N::InputBlocker,
         .name = "InputBlocker",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             layout::Stretch(rect);
             layout::Block(image, kBlocker);
         }),
         .active = false,
         .binds = {Bind<&V::m_InputBlockerButton>()}},
        {.id = N::RootPanel,
         .name = "RootPanel",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .binds = {Bind<&V::m_RootPanel>()}},
        {.id = N::MainPanel, .name = "MainPanel", .parent = N::RootPanel, .make = PanelMake(), .binds = {Bind<&V::m_MainPanel>()}},
        {.id = N::Title, .name = "Title", .parent = N::MainPanel, .make = Title("UI/settings_title")},
        {.id = N::SettingsButton, .name = "SettingsButton", .parent = N::MainPanel, .make = ButtonAt(kListButton, -200.0F),
         .binds = {Bind<&V::m_SettingsButton>()}},
        {.id = N::SettingsLabel, .name = "Label", .parent = N::SettingsButton, .make = Label("UI/settings_preferences", 48.0F)},
        {.id = N::LanguagesButton, .name = "LanguagesButton", .parent = N::MainPanel, .make = ButtonAt(kListButton, -370.0F),
         .binds = {Bind<&V::m_LanguagesButton>()}},
        {.id = N::LanguagesLabel, .name = "Label", .parent = N::LanguagesButton, .make = Label("UI/settings_languages", 48.0F)},
        {.id = N::QuitLevelButton, .name = "QuitLevelButton", .parent = N::MainPanel, .make = ButtonAt(kListButton, -540.0F),
         .active = false, .binds = {Bind<&V::m_QuitLevelButton>()}},
        {.id = N::QuitLevelLabel, .name = "Label", .parent = N::QuitLevelButton, .make = Label("UI/settings_quit_level", 48.0F)},
        {.id = N::CloseButton, .name = "CloseButton", .parent = N::MainPanel, .make = FootButton(), .binds = {Bind<&V::m_CloseButton>()}},
        {.id = N::CloseLabel, .name = "Label", .parent = N::CloseButton, .make = Label("UI/button_close", 44.0F)},
        {.id = N::SettingsPanel, .name = "SettingsPanel", .parent = N::RootPanel, .make = PanelMake(), .binds = {Bind<&V::m_SettingsPanel>()}},
        {.id = N::SettingsTitle, .name = "Title", .parent = N::SettingsPanel, .make = Title("UI/settings_preferences")},
        {.id = N::CloseSettingsButton, .name = "CloseButton", .parent = N::SettingsPanel, .make = FootButton(),
         .binds = {Bind<&V::m_CloseSettingsButton>()}},
        {.id = N::CloseSettingsLabel, .name = "Label", .parent = N::CloseSettingsButton, .make = Label("UI/button_back", 44.0F)},
    };
}

void AddTheRest(std::vector<assets::TemplateNode>& rows) {
    rows.push_back({.id = N::ResetButton, .name = "ResetButton", .parent = N::SettingsPanel,
                    .make = ButtonAt(kRow, kFirstRow - kRowStep * 14.0F), .binds = {Bind<&V::m_ResetButton>()}});
    rows.push_back({.id = N::ResetLabel, .name = "Label", .parent = N::ResetButton, .make = Label("UI/settings_reset", 36.0F)});
    rows.push_back({.id = N::LanguagesPanel, .name = "LanguagesPanel", .parent = N::RootPanel, .make = PanelMake(),
                    .binds = {Bind<&V::m_LanguagesPanel>()}});
    rows.push_back({.id = N::LanguagesTitle, .name = "Title", .parent = N::LanguagesPanel, .make = Title("UI/settings_languages")});
    rows.push_back({.id = N::LanguagesExplanation, .name = "Explanation", .parent = N::LanguagesPanel,
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        layout::HangFromTop(rect, {kPanelSize.x - 100.0F, 200.0F}, -150.0F);
                        layout::Write(text, "", 34.0F, kInk);
                    }),
                    .binds = {Bind<&V::m_LanguagesExplanation>()}});
    rows.push_back({.id = N::LanguagesContent, .name = "Content", .parent = N::LanguagesPanel,
                    .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
                        layout::HangFromTop(rect, {kPanelSize.x - 100.0F, 0.0F}, -380.0F);
                    }),
                    .binds = {Bind<&V::m_LanguagesContent>(),
                              BindTemplate<&V::m_LanguageButtonPrefab>(kSettingsLanguageButton.address)}});
    rows.push_back({.id = N::CloseLanguagesButton, .name = "CloseButton", .parent = N::LanguagesPanel, .make = FootButton(),
                    .binds = {Bind<&V::m_CloseLanguagesButton>()}});
    rows.push_back({.id = N::CloseLanguagesLabel, .name = "Label", .parent = N::CloseLanguagesButton,
                    .make = Label("UI/button_back", 44.0F)});
}

void AddPrivacy(std::vector<assets::TemplateNode>& rows) {
    rows.push_back({.id = N::PrivacyButton, .name = "PrivacyButton", .parent = N::MainPanel,
                    .make = ButtonAt(kListButton, -710.0F), .binds = {Bind<&V::m_PrivacyButton>()}});
    rows.push_back({.id = N::PrivacyLabel, .name = "Label", .parent = N::PrivacyButton, .make = Label("UI/settings_privacy", 48.0F)});
    rows.push_back({.id = N::PrivacyPanel, .name = "PrivacyPanel", .parent = N::RootPanel, .make = PanelMake(),
                    .binds = {Bind<&V::m_PrivacyPanel>()}});
    rows.push_back({.id = N::PrivacyTitle, .name = "Title", .parent = N::PrivacyPanel, .make = Title("UI/settings_privacy")});
    rows.push_back({.id = N::ResetProgressButton, .name = "ResetProgressButton", .parent = N::PrivacyPanel,
                    .make = ButtonAt(kListButton, -200.0F), .binds = {Bind<&V::m_ResetProgressButton>()}});
    rows.push_back({.id = N::ResetProgressLabel, .name = "Label", .parent = N::ResetProgressButton,
                    .make = Label("settings_reset_progress_button", 44.0F)});
    rows.push_back({.id = N::DeleteDataButton, .name = "DeleteDataButton", .parent = N::PrivacyPanel,
                    .make = ButtonAt(kListButton, -370.0F), .binds = {Bind<&V::m_DeleteDataButton>()}});
    rows.push_back({.id = N::DeleteDataLabel, .name = "Label", .parent = N::DeleteDataButton,
                    .make = Label("settings_delete_data_button", 44.0F)});
    rows.push_back({.id = N::ClosePrivacyButton, .name = "CloseButton", .parent = N::PrivacyPanel, .make = FootButton(),
                    .binds = {Bind<&V::m_ClosePrivacyButton>()}});
    rows.push_back({.id = N::ClosePrivacyLabel, .name = "Label", .parent = N::ClosePrivacyButton,
                    .make = Label("UI/button_back", 44.0F)});
}

auto Marker(std::string term, engine::Color color) {
    return Add<ui::RectTransform, ui::Text>([term = std::move(term), color](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, {kPanelSize.x - 100.0F, 120.0F}, -560.0F);
        layout::WriteTerm(text, term, 40.0F, color);
    });
}

void AddRedeem(std::vector<assets::TemplateNode>& rows) {
    rows.push_back({.id = N::RedeemButton, .name = "RedeemButton", .parent = N::MainPanel,
                    .make = ButtonAt(kListButton, -880.0F), .active = false, .binds = {Bind<&V::m_RedeemButton>()}});
    rows.push_back({.id = N::RedeemLabel, .name = "Label", .parent = N::RedeemButton, .make = Label("UI/settings_redeem", 48.0F)});
    rows.push_back({.id = N::RedeemPanel, .name = "RedeemPanel", .parent = N::RootPanel, .make = PanelMake(),
                    .binds = {Bind<&V::m_RedeemPanel>()}});
    rows.push_back({.id = N::RedeemTitle, .name = "Title", .parent = N::RedeemPanel, .make = Title("UI/settings_redeem")});
    rows.push_back({.id = N::RedeemInput, .name = "Input", .parent = N::RedeemPanel,
                    .make = Add<ui::RectTransform, ui::Image, ui::InputField>(
                        [](ui::RectTransform& rect, ui::Image& image, ui::InputField& field) {
                            layout::HangFromTop(rect, kListButton, -220.0F);
                            layout::Block(image, kTrack);
                            field.SetCharacterLimit(SettingsView::kRedeemCodeLimit);
                        }),
                    .binds = {Bind<&V::m_RedeemInputfield>()}});
    rows.push_back({.id = N::RedeemInputText, .name = "Text", .parent = N::RedeemInput,
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        layout::Stretch(rect);
                        layout::Write(text, "", 44.0F, kInk);
                        if (auto* field = rect.gameObject()->ParentObject()->GetComponent<ui::InputField>()) {
                            field->SetTextComponent(engine::Ref<ui::Text>(&text));
                        }
                    })});
    rows.push_back({.id = N::RedeemUseButton, .name = "UseButton", .parent = N::RedeemPanel,
                    .make = ButtonAt(kListButton, -390.0F), .active = false, .binds = {Bind<&V::m_RedeemUseButton>()}});
    rows.push_back({.id = N::RedeemUseLabel, .name = "Label", .parent = N::RedeemUseButton, .make = Label("UI/redeem_use", 48.0F)});
    rows.push_back({.id = N::RedeemAccepted, .name = "Accepted", .parent = N::RedeemPanel,
                    .make = Marker("UI/coupon_code_ok", kOn), .active = false, .binds = {Bind<&V::m_RedeemAccepted>()}});
    rows.push_back({.id = N::RedeemInvalid, .name = "Invalid", .parent = N::RedeemPanel,
                    .make = Marker("UI/coupon_code_unknown_error", kOff), .active = false,
                    .binds = {Bind<&V::m_RedeemInvalid>()}});
    rows.push_back({.id = N::CloseRedeemButton, .name = "CloseButton", .parent = N::RedeemPanel, .make = FootButton(),
                    .binds = {Bind<&V::m_CloseRedeemButton>()}});
    rows.push_back({.id = N::CloseRedeemLabel, .name = "Label", .parent = N::CloseRedeemButton,
                    .make = Label("UI/button_back", 44.0F)});
}

}  // namespace

const assets::TemplateTable& SettingsTabTemplate() {
    static const std::vector<assets::TemplateNode> nodes = [] {
        std::vector<assets::TemplateNode> rows = RootRows();
        AddSwitches(rows);
        AddSliders(rows);
        AddTheRest(rows);
        AddPrivacy(rows);
        AddRedeem(rows);
        rows.push_back({.id = N::RestoreButton, .name = "RestoreButton", .parent = N::SettingsPanel,
                        .make = ButtonAt(kRow, kFirstRow - kRowStep * 15.0F), .binds = {Bind<&V::m_RestoreButton>()}});
        rows.push_back({.id = N::RestoreLabel, .name = "Label", .parent = N::RestoreButton,
                        .make = Label("UI/settings_restore_purchases", 36.0F)});
        return rows;
    }();
    static const assets::TemplateTable table{.address = kSettingsTab.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& SettingsLanguageButtonTemplate() {
    using L = SettingsLanguageButtonNode;
    static const assets::TemplateNode nodes[] = {
        {.id = L::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             layout::HangFromTop(rect, {kRow.x, 130.0F}, 0.0F);
             rect.SetPivot({0.5F, 0.5F});
             layout::Block(image, kButton);
         })},
        {.id = L::Label, .name = "Label", .parent = L::Root, .make = SwitchLabel("")},
        {.id = L::Flag,
         .name = "flag",
         .parent = L::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.0F, 0.5F}, {90.0F, 60.0F}, {70.0F, 0.0F});
             layout::Paint(image, kInk);
         })},
        {.id = L::On, .name = "On", .parent = L::Root, .make = SwitchState("UI/toggle_on", kOn)},
        {.id = L::Off, .name = "Off", .parent = L::Root, .make = SwitchState("UI/toggle_off", kOff), .active = false},
    };
    static const assets::TemplateTable table{.address = kSettingsLanguageButton.address, .nodes = nodes};
    return table;
}
