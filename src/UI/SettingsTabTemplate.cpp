/*
 * Builds the node tables from which the settings screen, its language buttons and its avatar
 * buttons are made. A row gives a node's id, name and parent, the function that dresses its game
 * object, and the fields that take its components. Makers such as ButtonAt and Label return those
 * functions, and the Add... functions append rows to one vector. SettingsTabTemplate runs them
 * once, in the order of SettingsTabNode, and keeps the result in statics. Parents come before
 * their children, which some makers need because they look up a component on the parent object.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "UI/AvatarSelectButton.h"
#include "UI/FriendsList.h"
#include "UI/NotificationCircle.h"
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

// Alpha 0: the blocker covers what lies behind without being seen.
constexpr engine::Color kBlocker{0.0F, 0.0F, 0.0F, 0.0F};
constexpr engine::Color kPanel{0.16F, 0.22F, 0.36F, 1.0F};
constexpr engine::Color kButton{0.20F, 0.42F, 0.70F, 1.0F};
constexpr engine::Color kTrack{0.08F, 0.10F, 0.18F, 1.0F};
constexpr engine::Color kFill{0.30F, 0.62F, 0.28F, 1.0F};
// Green for what is on, accepted, chosen or new; kOff's grey below serves the opposite states and
// the name field's placeholder.
constexpr engine::Color kOn{0.55F, 0.90F, 0.45F, 1.0F};
constexpr engine::Color kOff{0.80F, 0.80F, 0.80F, 1.0F};
constexpr engine::Color kInk{1.0F, 1.0F, 1.0F, 1.0F};
constexpr engine::Color kBadge{0.90F, 0.20F, 0.20F, 1.0F};
// Nearly opaque, so the profile shows only faintly behind the sign-out question.
constexpr engine::Color kCover{0.05F, 0.07F, 0.12F, 0.96F};
// Shared by the sliding panels and the main one. Widths elsewhere are derived from its x, so the
// titles follow a change here, but the vertical positions are fixed numbers and do not.
constexpr engine::Vector2 kPanelSize{1000.0F, 1800.0F};
// The main list places its buttons 170 apart; at this height of 130 that leaves a gap of 40.
constexpr engine::Vector2 kListButton{640.0F, 130.0F};
constexpr engine::Vector2 kRow{880.0F, 84.0F};
// Distance from one preference row to the next. With kRow 84 high, 12 units stay free between
// rows.
constexpr float kRowStep = 96.0F;
// Position of row 0; row n lies at kFirstRow - n * kRowStep, so row 10 is at -170 - 960 = -1130.
// Numbers grow downwards into the negative because positions count from the panel's top.
constexpr float kFirstRow = -170.0F;

// Steps through consecutive enumerators, for the node groups that have just a first and last name
// in the enum. There is no range check: an offset too large lands on the id of another node.
// Row(N::FirstSwitch, 5) is the label of the second switch, as 5 = 1 * 4 + 1.
N Row(N first, int offset) { return static_cast<N>(static_cast<int>(first) + offset); }

// Pins the panel to the middle of its parent at full size. The image goes through layout::Block,
// as the panels, buttons, sliders and input fields here do, while pure decoration goes through
// layout::Paint.
auto PanelMake() {
    return Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
        layout::Pin(rect, {0.5F, 0.5F}, kPanelSize);
        layout::Block(image, kPanel);
    });
}

// The heading of a panel, written as a localisation term. The term is moved into the returned
// function, which runs later, when a screen is built, and so must own its text.
auto Title(std::string term) {
    return Add<ui::RectTransform, ui::Text>([term = std::move(term)](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, {kPanelSize.x - 80.0F, 110.0F}, -30.0F);
        layout::WriteTerm(text, term, 58.0F, kInk);
    });
}

// Fills its parent, so it takes the size of whatever button or slider it is a child of and needs
// no numbers of its own.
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
        // HangFromTop takes no x, so the sideways shift is set afterwards, with y repeated because
        // both coordinates are replaced together.
        rect.SetAnchoredPosition({x, y});
        layout::Block(image, kButton);
    });
}

// A button along the foot of its panel.
auto FootButton() {
    // Pinned to the panel's bottom edge rather than hung from its top, so it keeps its place at
    // the foot should the panel's height change.
    return Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        layout::Pin(rect, {0.5F, 0.0F}, {360.0F, 110.0F}, {0.0F, 90.0F});
        layout::Block(image, kButton);
    });
}

// The label of a switch at its left, "On" or "Off" at its right.
auto SwitchLabel(std::string term) {
    return Add<ui::RectTransform, ui::Text>([term = std::move(term)](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        // Overrides one anchor of the stretched rect, so this has to follow Stretch. The label
        // ends at three quarters of the width, where SwitchState begins; the two fractions must
        // agree or the texts overlap.
        rect.SetAnchorMax({0.75F, 1.0F});
        layout::WriteTerm(text, term, 36.0F, kInk);
    });
}

// Keeps the bare pointer, not a copy, so `term` has to live as long as the template: pass string
// literals, as the callers do. The "On" and "Off" of one switch lie in the same right-hand
// quarter, which is why one of them starts inactive.
auto SwitchState(const char* term, engine::Color color) {
    return Add<ui::RectTransform, ui::Text>([term, color](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        rect.SetAnchorMin({0.75F, 0.0F});
        layout::WriteTerm(text, term, 36.0F, color);
    });
}

// One switch of the preferences panel. `row` sets the height and is separate from the place in the
// list, so several switches can stand side by side in one row, told apart by `x` (offset from the
// middle) and `width`.
struct Switch {
    const char* name;
    const char* term;
    assets::Binding bind;
    float x;
    float width;
    int row;
};

// One slider of the preferences panel. Its row follows from its place in the list, so it carries
// no position.
struct SliderRow {
    const char* name;
    const char* term;
    assets::Binding bind;
};

// Appends four nodes for a switch: the button and its label, "On" and "Off". The list's order
// fixes the ids, since the switch at index i takes FirstSwitch + 4 * i up to FirstSwitch + 4 * i +
// 3; inserting or moving an entry moves the ids of those after it.
void AddSwitches(std::vector<assets::TemplateNode>& rows) {
    // A row of 880 less two gaps of 20 leaves 840, so a third is 280. The outer buttons are
    // shifted by 300: the left one covers -440 to -160, the middle one -140 to 140 and the right
    // one 160 to 440, which fills the row exactly.
    const float third = (kRow.x - 40.0F) / 3.0F;
    // The size is tied to the 13 * 4 ids reserved in SettingsTabNode; one more switch needs both
    // numbers raised. The three graphics buttons share row 10, so the 13 switches take 11 rows.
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
        // The last switch, i = 12, starts at offset 48 and ends at 51, which is N::LastSwitch.
        const N button = Row(N::FirstSwitch, i * 4);
        rows.push_back({.id = button,
                        .name = s.name,
                        .parent = N::SettingsPanel,
                        .make = ButtonAt({s.width, kRow.y}, kFirstRow - kRowStep * static_cast<float>(s.row), s.x),
                        .binds = {s.bind}});
        rows.push_back({.id = Row(button, 1), .name = "Label", .parent = button, .make = SwitchLabel(s.term)});
        // "On" starts active and "Off" inactive, so a new screen shows one state before the
        // player's settings are applied.
        rows.push_back({.id = Row(button, 2), .name = "On", .parent = button, .make = SwitchState("UI/toggle_on", kOn)});
        rows.push_back(
            {.id = Row(button, 3), .name = "Off", .parent = button, .make = SwitchState("UI/toggle_off", kOff), .active = false});
        ++i;
    }
}

// Appends three nodes for a slider: the slider itself, its fill and its label. The ids step by 3
// from FirstSlider, with the fill at offset 1 and the label at offset 2.
void AddSliders(std::vector<assets::TemplateNode>& rows) {
    const std::array<SliderRow, 3> sliders{{{"MusicSlider", "UI/settings_music", Bind<&V::m_MusicSlider>()},
                                            {"AmbientSlider", "UI/settings_ambient", Bind<&V::m_AmbientSlider>()},
                                            {"SoundFXSlider", "UI/settings_sound_fx", Bind<&V::m_SoundFXSlider>()}}};
    int i = 0;
    for (const SliderRow& s : sliders) {
        const N slider = Row(N::FirstSlider, i * 3);
        // The switches use rows 0 to 10, so the sliders continue with 11 to 13: -1226, -1322 and
        // -1418. Another row of switches means raising this 11 and the row numbers of the reset
        // and restore buttons.
        const float y = kFirstRow - kRowStep * static_cast<float>(11 + i);
        rows.push_back({.id = slider,
                        .name = s.name,
                        .parent = N::SettingsPanel,
                        .make = Add<ui::RectTransform, ui::Image, ui::Slider>(
                            [y](ui::RectTransform& rect, ui::Image& image, ui::Slider& bar) {
                                layout::HangFromTop(rect, kRow, y);
                                layout::Block(image, kTrack);
                                // The range is 0 to 1, so the slider's value can be read as a
                                // fraction.
                                bar.SetMinValue(0.0F);
                                bar.SetMaxValue(1.0F);
                            }),
                        .binds = {s.bind}});
        // Comes before the label, so that the two rows stand in the order of their ids.
        rows.push_back({.id = Row(slider, 1), .name = "Fill", .parent = slider,
                        .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
                            layout::Stretch(rect);
                            layout::Paint(image, kFill);
                            // The slider is on the parent object, which therefore has to be built
                            // before this row. Linking happens from the child because the fill
                            // does not exist yet while the slider is being made.
                            if (auto* bar = rect.gameObject()->ParentObject()->GetComponent<ui::Slider>()) {
                                bar->SetFillRect(engine::Ref<ui::RectTransform>(&rect));
                            }
                        })});
        rows.push_back({.id = Row(slider, 2), .name = "Label", .parent = slider, .make = Label(s.term, 36.0F)});
        ++i;
    }
}

// Appended first: the root, the blocker, the main panel and the preferences panel, which the later
// functions name as parents. Controller and view sit together on the root, where the controller's
// m_view is bound to its neighbour. Blocker and quit-level button start inactive; the latter is
// offered through ShowCloseGameButton while a level is being played.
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
             // Stretches over the whole root, outside RootPanel, so it does not move with the
             // panels.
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

// Completes the preferences panel with its reset button and adds the languages panel. Both hang
// from nodes of RootRows, so this has to run after it.
void AddTheRest(std::vector<assets::TemplateNode>& rows) {
    // Row 14, the first below the sliders: -170 - 96 * 14 = -1514.
    rows.push_back({.id = N::ResetButton, .name = "ResetButton", .parent = N::SettingsPanel,
                    .make = ButtonAt(kRow, kFirstRow - kRowStep * 14.0F), .binds = {Bind<&V::m_ResetButton>()}});
    rows.push_back({.id = N::ResetLabel, .name = "Label", .parent = N::ResetButton, .make = Label("UI/settings_reset", 36.0F)});
    rows.push_back({.id = N::LanguagesPanel, .name = "LanguagesPanel", .parent = N::RootPanel, .make = PanelMake(),
                    .binds = {Bind<&V::m_LanguagesPanel>()}});
    rows.push_back({.id = N::LanguagesTitle, .name = "Title", .parent = N::LanguagesPanel, .make = Title("UI/settings_languages")});
    // Written without a term; the text comes through m_LanguagesExplanation.
    rows.push_back({.id = N::LanguagesExplanation, .name = "Explanation", .parent = N::LanguagesPanel,
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        layout::HangFromTop(rect, {kPanelSize.x - 100.0F, 200.0F}, -150.0F);
                        layout::Write(text, "", 34.0F, kInk);
                    }),
                    .binds = {Bind<&V::m_LanguagesExplanation>()}});
    // An empty holder of zero height. The language buttons are not part of this table: the view
    // gets the address of their template along with the holder and fills it itself.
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

// Appends the privacy button of the main list and its panel. The panel's consent button is missing
// here because its ids come much later in the enum; SettingsTabTemplate adds it at -540, the next
// step after the two at -200 and -370.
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

// A line of text below the redeem button, at a fixed height. The accepted and the invalid marker
// share this place, so no more than one should be active at a time; both begin inactive.
auto Marker(std::string term, engine::Color color) {
    return Add<ui::RectTransform, ui::Text>([term = std::move(term), color](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, {kPanelSize.x - 100.0F, 120.0F}, -560.0F);
        layout::WriteTerm(text, term, 40.0F, color);
    });
}

// Appends the redeem button, its panel and the code's field. The button in the main list and the
// one that sends the code start inactive and are made visible through their bound fields.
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
                            // The limit is enforced by the field itself, so the controller can
                            // send what the field shows without checking the length again.
                            field.SetCharacterLimit(SettingsView::kRedeemCodeLimit);
                        }),
                    .binds = {Bind<&V::m_RedeemInputfield>()}});
    // The field draws through a text component on a child object, which this row supplies.
    rows.push_back({.id = N::RedeemInputText, .name = "Text", .parent = N::RedeemInput,
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        layout::Stretch(rect);
                        layout::Write(text, "", 44.0F, kInk);
                        // Looked up on the parent at build time, so this row has to stay a direct
                        // child of the field. If the parent has no input field the text is simply
                        // left unconnected.
                        if (auto* field = rect.gameObject()->ParentObject()->GetComponent<ui::InputField>()) {
                            field->SetTextComponent(engine::Ref<ui::Text>(&text));
                        }
                    })});
    // Inactive until there is a reason to offer it; the controller then just toggles whether it
    // can be pressed while a code is being checked.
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

// A text hanging from its panel's top at `y`, `x` off the middle.
auto TextAt(engine::Vector2 size, float y, float fontSize, float x = 0.0F) {
    return Add<ui::RectTransform, ui::Text>([size, y, fontSize, x](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, size, y);
        rect.SetAnchoredPosition({x, y});
        layout::Write(text, "", fontSize, kInk);
    });
}

// A plain picture with a tint. kInk is white, the neutral tint, so a sprite assigned later keeps
// its own colours.
auto ImageAt(engine::Vector2 size, float y, float x, engine::Color color) {
    return Add<ui::RectTransform, ui::Image>([size, y, x, color](ui::RectTransform& rect, ui::Image& image) {
        layout::HangFromTop(rect, size, y);
        rect.SetAnchoredPosition({x, y});
        layout::Paint(image, color);
    });
}

// A labelled button: its row and its label's.
void AddButton(std::vector<assets::TemplateNode>& rows, N id, const char* name, N parent, std::function<void(engine::GameObject&)> make,
               const char* term, assets::Binding bind, float fontSize = 40.0F) {
    // `make` is taken by value and moved into the row, which avoids copying the captured state.
    // Just the button is bound; its label is not reached from the view.
    rows.push_back({.id = id, .name = name, .parent = parent, .make = std::move(make), .binds = {bind}});
    // The label's id is the one right after the button's, so in SettingsTabNode the label has to
    // follow its button directly. ProfileButton and ProfileLabel are such a pair.
    rows.push_back({.id = Row(id, 1), .name = "Label", .parent = id, .make = Label(term, fontSize)});
}

// One sign-in or sign-out button of the profile. It carries its own `y`, because the height cannot
// be derived from the index when two entries share a place.
struct SignInRow {
    const char* name;
    const char* term;
    assets::Binding bind;
    float y;
};

// Appends eight buttons in pairs, sign-in before sign-out. All of them start active here, so the
// view has to choose within each pair before the profile is shown; HandleLoginButtons passes it
// the connection states.
void AddSignIns(std::vector<assets::TemplateNode>& rows) {
    // A service's sign-in and sign-out share their place: one of them shows.
    const std::array<SignInRow, 8> signIns{{
        {"FacebookLoginButton", "UI/settings_login_facebook", Bind<&V::m_FacebookLoginButton>(), -930.0F},
        {"FacebookLogoutButton", "UI/settings_logout_facebook", Bind<&V::m_FacebookLogoutButton>(), -930.0F},
        {"GoogleLoginButton", "UI/settings_login_google", Bind<&V::m_GoogleLoginButton>(), -1070.0F},
        {"GoogleLogoutButton", "UI/settings_logout_google", Bind<&V::m_GoogleLogoutButton>(), -1070.0F},
        {"AppleLoginButton", "UI/settings_login_apple", Bind<&V::m_AppleLoginButton>(), -1210.0F},
        {"AppleLogoutButton", "UI/settings_logout_apple_button", Bind<&V::m_AppleLogoutButton>(), -1210.0F},
        {"TestLoginButton", "UI/settings_login_test", Bind<&V::m_TestLoginButton>(), -1350.0F},
        {"TestLogoutButton", "UI/settings_logout_test", Bind<&V::m_TestLogoutButton>(), -1350.0F},
    }};
    int i = 0;
    for (const SignInRow& row : signIns) {
        // Two ids for a button: entry i takes offsets 2 * i and 2 * i + 1, so the last label has
        // offset 15, which is N::LastSignIn.
        AddButton(rows, Row(N::FirstSignIn, i * 2), row.name, N::ProfilePanel, ButtonAt(kListButton, row.y), row.term,
                  row.bind);
        ++i;
    }
}

// Appends the profile button and the profile panel from top to bottom: avatar, name, backend id,
// version lines, statistics, sign-ins. The order of the rows follows the enum, so AddSignIns is
// called in the middle, before the panel's close button.
void AddProfile(std::vector<assets::TemplateNode>& rows) {
    AddButton(rows, N::ProfileButton, "ProfileButton", N::MainPanel, ButtonAt(kListButton, -1050.0F),
              "UI/settings_profile", Bind<&V::m_ProfileButton>(), 48.0F);
    rows.push_back({.id = N::ProfilePanel, .name = "ProfilePanel", .parent = N::RootPanel, .make = PanelMake(),
                    .binds = {Bind<&V::m_PlayerProfilePanel>()}});
    rows.push_back({.id = N::ProfileTitle, .name = "Title", .parent = N::ProfilePanel, .make = Title("UI/settings_profile")});
    // Picture and pick button stand side by side: the picture, 200 wide at -280, ends at -180, and
    // the button, 440 wide at 170, begins at -50.
    rows.push_back({.id = N::AvatarImage, .name = "Avatar", .parent = N::ProfilePanel,
                    .make = ImageAt({200.0F, 200.0F}, -160.0F, -280.0F, kInk), .binds = {Bind<&V::m_AvatarImage>()}});
    // A child stretched over the avatar picture, so it follows the picture's size. It starts
    // inactive.
    rows.push_back({.id = N::AvatarOverlay, .name = "Overlay", .parent = N::AvatarImage,
                    .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
                        layout::Stretch(rect);
                        layout::Paint(image, kInk);
                    }),
                    .active = false, .binds = {Bind<&V::m_AvatarOverlay>()}});
    AddButton(rows, N::PickAvatarButton, "PickAvatarButton", N::ProfilePanel, ButtonAt({440.0F, 110.0F}, -205.0F, 170.0F),
              "UI/settings_pick_avatar", Bind<&V::m_PickAvatarButton>());
    // A tap on the field gives it the focus (its button), so that the keys type the name.
    rows.push_back({.id = N::PlayerNameInput, .name = "NameInput", .parent = N::ProfilePanel,
                    .make = Add<ui::RectTransform, ui::Image, ui::InputField, ui::Button>(
                        [](ui::RectTransform& rect, ui::Image& image, ui::InputField& field, ui::Button& button) {
                            layout::HangFromTop(rect, kListButton, -400.0F);
                            layout::Block(image, kTrack);
                            // The listener holds a Ref and tests it, because a button's listeners
                            // could be called after the field is gone. It is added while the
                            // object is made, so each screen built from the template gets its own.
                            button.onClick().AddListener(
                                [ref = engine::Ref<ui::InputField>(&field)] {
                                    if (ref) {
                                        ref->ActivateInputField();
                                    }
                                });
                        }),
                    .binds = {Bind<&V::m_PlayerNameInput>()}});
    rows.push_back({.id = N::PlayerNameText, .name = "Text", .parent = N::PlayerNameInput,
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        layout::Stretch(rect);
                        layout::Write(text, "", 44.0F, kInk);
                        // The same link from child to parent as in the redeem field: the text has
                        // to be a direct child of the input and be built after it.
                        if (auto* field = rect.gameObject()->ParentObject()->GetComponent<ui::InputField>()) {
                            field->SetTextComponent(engine::Ref<ui::Text>(&text));
                        }
                    })});
    // A second text over the same area as the typed one, in the grey of kOff so that it reads as a
    // hint.
    rows.push_back({.id = N::PlayerNamePlaceholder, .name = "Placeholder", .parent = N::PlayerNameInput,
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        layout::Stretch(rect);
                        layout::WriteTerm(text, "UI/settings_name_placeholder", 40.0F, kOff);
                        // Handed over as a Graphic, the base the placeholder is accepted as,
                        // whereas the typed text has to be a Text.
                        if (auto* field = rect.gameObject()->ParentObject()->GetComponent<ui::InputField>()) {
                            field->SetPlaceholder(engine::Ref<ui::Graphic>(&text));
                        }
                    })});
    // Id and copy button share one line: the text, 560 wide at -150, covers -430 to 130, and the
    // button, 260 wide at 300, covers 170 to 430, which leaves 40 between them.
    rows.push_back({.id = N::PlayFabIdText, .name = "PlayerId", .parent = N::ProfilePanel,
                    .make = TextAt({560.0F, 90.0F}, -560.0F, 32.0F, -150.0F), .binds = {Bind<&V::m_PlayFabIdText>()}});
    AddButton(rows, N::CopyIdButton, "CopyIdButton", N::ProfilePanel, ButtonAt({260.0F, 90.0F}, -560.0F, 300.0F),
              "UI/settings_copy_id", Bind<&V::m_CopyIdButton>(), 36.0F);
    // Takes the whole row's width, as does the version below it; both are written empty and filled
    // through their bound fields.
    rows.push_back({.id = N::VariationIdText, .name = "Variants", .parent = N::ProfilePanel,
                    .make = TextAt({kRow.x, 70.0F}, -670.0F, 30.0F), .binds = {Bind<&V::m_VariationIdText>()}});
    rows.push_back({.id = N::VersionText, .name = "Version", .parent = N::ProfilePanel,
                    .make = TextAt({kRow.x, 70.0F}, -740.0F, 30.0F), .binds = {Bind<&V::m_VersionText>()}});
    // The sign-ins go on from here in steps of 140: -790, then -930, -1070, -1210 and -1350. With
    // buttons 130 high that leaves gaps of 10.
    AddButton(rows, N::StatisticsButton, "StatisticsButton", N::ProfilePanel, ButtonAt(kListButton, -790.0F),
              "UI/settings_statistics", Bind<&V::m_StatisticsButton>());
    AddSignIns(rows);
    rows.push_back({.id = N::CloseProfileButton, .name = "CloseButton", .parent = N::ProfilePanel, .make = FootButton(),
                    .binds = {Bind<&V::m_CloseProfileButton>()}});
    rows.push_back({.id = N::CloseProfileLabel, .name = "Label", .parent = N::CloseProfileButton,
                    .make = Label("UI/button_back", 44.0F)});
}

// One line of the statistics panel. The name is a fixed term, so it is not bound; `bind` belongs
// to the amount, the part that changes.
struct StatRow {
    const char* name;
    const char* amountName;
    const char* term;
    assets::Binding bind;
};

// The statistics slide over the profile, inside it: whatever hides the profile hides them too.
void AddStats(std::vector<assets::TemplateNode>& rows) {
    // The parent is the profile panel, not RootPanel as for the other panels, so this has to run
    // after AddProfile.
    rows.push_back({.id = N::StatsPanel, .name = "StatsPanel", .parent = N::ProfilePanel, .make = PanelMake(),
                    .binds = {Bind<&V::m_PlayerStatsPanel>()}});
    rows.push_back({.id = N::StatsTitle, .name = "Title", .parent = N::StatsPanel, .make = Title("UI/settings_statistics")});
    const std::array<StatRow, 5> stats{{
        {"XPLevel", "XPLevelAmount", "UI/stats_xp_level", Bind<&V::m_VizurLevelAmount>()},
        {"CompletedLevels", "CompletedLevelsAmount", "UI/stats_completed_levels", Bind<&V::m_CompletedLevelsAmount>()},
        {"MilesTraveled", "MilesTraveledAmount", "UI/stats_miles_traveled", Bind<&V::m_MilesTraveledAmount>()},
        {"LongestStreak", "LongestStreakAmount", "UI/stats_longest_streak", Bind<&V::m_MaxDovevaStreakAmount>()},
        {"AlphabetLevel", "AlphabetLevelAmount", "UI/stats_alphabet_level", Bind<&V::m_AlphabetLevelAmount>()},
    }};
    int i = 0;
    for (const StatRow& stat : stats) {
        // The two nodes of a line are siblings under the panel, not parent and child, and so both
        // have to be positioned. Line i takes the offsets 2 * i and 2 * i + 1.
        const N name = Row(N::FirstStat, i * 2);
        // The same step as the preference rows but starting at -200, so the five lines lie at
        // -200, -296, -392, -488 and -584.
        const float y = -200.0F - kRowStep * static_cast<float>(i);
        rows.push_back({.id = name, .name = stat.name, .parent = N::StatsPanel,
                        .make = Add<ui::RectTransform, ui::Text>([term = stat.term, y](ui::RectTransform& rect, ui::Text& text) {
                            layout::HangFromTop(rect, {600.0F, kRow.y}, y);
                            // The name covers -440 to 160 (600 wide at -140) and the amount below
                            // 200 to 440 (240 wide at 320). They stay within a row's 880 and do
                            // not touch.
                            rect.SetAnchoredPosition({-140.0F, y});
                            layout::WriteTerm(text, term, 36.0F, kInk);
                        })});
        rows.push_back({.id = Row(name, 1), .name = stat.amountName, .parent = N::StatsPanel,
                        .make = TextAt({240.0F, kRow.y}, y, 36.0F, 320.0F), .binds = {stat.bind}});
        ++i;
    }
    rows.push_back({.id = N::CloseStatsButton, .name = "CloseButton", .parent = N::StatsPanel, .make = FootButton(),
                    .binds = {Bind<&V::m_CloseProfileStatsButton>()}});
    rows.push_back({.id = N::CloseStatsLabel, .name = "Label", .parent = N::CloseStatsButton,
                    .make = Label("UI/button_back", 44.0F)});
}

// Appends the avatar chooser: a panel whose content holder starts empty, and the marker for the
// highlighted avatar.
void AddAvatars(std::vector<assets::TemplateNode>& rows) {
    rows.push_back({.id = N::AvatarPanel, .name = "AvatarPanel", .parent = N::RootPanel, .make = PanelMake(),
                    .binds = {Bind<&V::m_AvatarPanel>()}});
    rows.push_back({.id = N::AvatarTitle, .name = "Title", .parent = N::AvatarPanel, .make = Title("UI/settings_pick_avatar")});
    // Zero height, as with the languages: the holder marks where the buttons begin, and the view
    // makes them from the template whose address is bound here. It is as wide as the panel, with
    // no margin taken off.
    rows.push_back({.id = N::AvatarContent, .name = "Content", .parent = N::AvatarPanel,
                    .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
                        layout::HangFromTop(rect, {kPanelSize.x, 0.0F}, -150.0F);
                    }),
                    .binds = {Bind<&V::m_AvatarScroll>(),
                              BindTemplate<&V::m_AvatarButtonPrefab>(kSettingsAvatarButton.address)}});
    // Moves under the highlighted avatar, keeping its place at the button's foot.
    rows.push_back({.id = N::SelectedAvatar, .name = "Selected", .parent = N::AvatarContent,
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        // Anchored to the middle of the parent's bottom edge, so the same numbers
                        // put it at the foot of whichever button becomes its parent.
                        layout::Pin(rect, {0.5F, 0.0F}, {280.0F, 60.0F}, {0.0F, 30.0F});
                        layout::WriteTerm(text, "UI/avatar_chosen", 30.0F, kOn);
                    }),
                    .active = false, .binds = {Bind<&V::m_SelectedAvatar>()}});
    rows.push_back({.id = N::CloseAvatarButton, .name = "CloseButton", .parent = N::AvatarPanel, .make = FootButton(),
                    .binds = {Bind<&V::m_CloseAvatarButton>()}});
    rows.push_back({.id = N::CloseAvatarLabel, .name = "Label", .parent = N::CloseAvatarButton,
                    .make = Label("UI/button_back", 44.0F)});
}

// The friends, support and news buttons of the root's list (the last two side by side), and the friends panel.
void AddServices(std::vector<assets::TemplateNode>& rows) {
    // The next place in the main list: its buttons go down in steps of 170 from -200, which makes
    // this one -1220 and the pair below -1390.
    AddButton(rows, N::FriendsButton, "FriendsButton", N::MainPanel, ButtonAt(kListButton, -1220.0F),
              "UI/settings_friends", Bind<&V::m_FriendsButton>(), 48.0F);
    // Two halves with a gap of 20 make up one list button: (640 - 20) / 2 = 310.
    const engine::Vector2 half{(kListButton.x - 20.0F) * 0.5F, kListButton.y};
    // Half of a button plus half of the gap, (310 + 20) / 2 = 165. The left button then covers
    // -320 to -10 and the right one 10 to 320, flush with the buttons above.
    const float offset = (half.x + 20.0F) * 0.5F;
    AddButton(rows, N::SupportButton, "SupportButton", N::MainPanel, ButtonAt(half, -1390.0F, -offset),
              "UI/settings_support", Bind<&V::m_SupportButton>(), 44.0F);
    AddButton(rows, N::NewsUpdatesButton, "NewsUpdatesButton", N::MainPanel, ButtonAt(half, -1390.0F, offset),
              "UI/settings_news", Bind<&V::m_NewsUpdatesButton>(), 44.0F);
    // Does by hand what PanelMake does, because the object also carries a FriendsList component,
    // which is what the view's field is bound to.
    rows.push_back({.id = N::FriendsPanel, .name = "FriendsPanel", .parent = N::RootPanel,
                    .make = Add<ui::RectTransform, ui::Image, FriendsList>([](ui::RectTransform& rect, ui::Image& image, FriendsList&) {
                        layout::Pin(rect, {0.5F, 0.5F}, kPanelSize);
                        layout::Block(image, kPanel);
                    }),
                    .binds = {Bind<&V::m_FriendsPanel>()}});
    rows.push_back({.id = N::FriendsTitle, .name = "Title", .parent = N::FriendsPanel, .make = Title("UI/settings_friends")});
    // This field belongs to the FriendsList, not to the view on the root, so the binding names the
    // node that holds the component. SettingsView::BindServices then attaches the tap.
    rows.push_back({.id = N::CloseFriendsButton, .name = "CloseButton", .parent = N::FriendsPanel, .make = FootButton(),
                    .binds = {Bind<&FriendsList::m_BackButton>(N::FriendsPanel)}});
    rows.push_back({.id = N::CloseFriendsLabel, .name = "Label", .parent = N::CloseFriendsButton,
                    .make = Label("UI/button_back", 44.0F)});
}

// A count badge at the top right corner of the button `parent`, its number on it.
void AddCircle(std::vector<assets::TemplateNode>& rows, N id, N parent, assets::Binding bind) {
    // The first binding puts the circle into the view's field; the second fills a field of the
    // circle itself, hence the id of its own node.
    rows.push_back({.id = id, .name = "Notification", .parent = parent,
                    .make = Add<ui::RectTransform, ui::Image, NotificationCircle>(
                        [](ui::RectTransform& rect, ui::Image& image, NotificationCircle&) {
                            // Anchored to the parent's top right corner and moved 10 inwards both
                            // ways, so it fits buttons of any size.
                            layout::Pin(rect, {1.0F, 1.0F}, {64.0F, 64.0F}, {-10.0F, -10.0F});
                            layout::Paint(image, kBadge);
                        }),
                    .binds = {bind, Bind<&NotificationCircle::RectTransform>(id)}});
    // The number's id has to follow the circle's in the enum, as with AddButton's labels. It is
    // written empty, and the circle fills it through its Value field.
    rows.push_back({.id = Row(id, 1), .name = "Value", .parent = id,
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        layout::Stretch(rect);
                        layout::Write(text, "", 36.0F, kInk);
                    }),
                    .binds = {Bind<&NotificationCircle::Value>(id)}});
}

// Has to run after AddProfile and AddServices, which append the three buttons these circles sit
// on. The view gives the circles their counts in HearServices.
void AddCircles(std::vector<assets::TemplateNode>& rows) {
    AddCircle(rows, N::ProfileNotification, N::ProfileButton, Bind<&V::m_ProfileButtonNotification>());
    AddCircle(rows, N::SupportNotification, N::SupportButton, Bind<&V::m_SupportButtonNotification>());
    AddCircle(rows, N::NewAvatarsNotification, N::PickAvatarButton, Bind<&V::m_NewAvatarsNotification>());
}

// Covers the whole profile, so that nothing behind the question takes a tap.
void AddLogoutTab(std::vector<assets::TemplateNode>& rows) {
    // Starts inactive and is a child of the profile panel, so it moves and hides with it. It is
    // added after the panel's other rows, as it has to lie over them.
    rows.push_back({.id = N::LogoutTab, .name = "LogoutTab", .parent = N::ProfilePanel,
                    .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
                        layout::Stretch(rect);
                        layout::Block(image, kCover);
                    }),
                    .active = false, .binds = {Bind<&V::m_LogoutAreYourSureTab>()}});
    // Text at -560 and the icon at -300: the icon stands above the question although its row comes
    // second. The term is the same for any service, so the icon tells which one is meant.
    rows.push_back({.id = N::LogoutTabText, .name = "Question", .parent = N::LogoutTab,
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        layout::HangFromTop(rect, {kPanelSize.x - 100.0F, 200.0F}, -560.0F);
                        layout::WriteTerm(text, "UI/settings_logout_sure", 44.0F, kInk);
                    })});
    rows.push_back({.id = N::LogoutServiceIcon, .name = "ServiceIcon", .parent = N::LogoutTab,
                    .make = ImageAt({200.0F, 200.0F}, -300.0F, 0.0F, kInk), .binds = {Bind<&V::m_LogoutAreYouSureServiceIcon>()}});
    // Neither button carries an action here; the view attaches both through its bound fields.
    AddButton(rows, N::LogoutConfirmButton, "ConfirmButton", N::LogoutTab, ButtonAt(kListButton, -820.0F),
              "UI/settings_logout_confirm", Bind<&V::m_LogoutConfirmButton>(), 44.0F);
    AddButton(rows, N::LogoutCancelButton, "CancelButton", N::LogoutTab, ButtonAt(kListButton, -990.0F),
              "UI/button_cancel", Bind<&V::m_LogoutCancelButton>(), 44.0F);
}

}  // namespace

// The table for the whole screen. The statics are built at the first call and shared by later
// ones, so rows must not depend on the player or on the moment: whatever varies goes through the
// bound fields.
const assets::TemplateTable& SettingsTabTemplate() {
    static const std::vector<assets::TemplateNode> nodes = [] {
        // The calls below follow SettingsTabNode from start to end, so a row's index in the vector
        // equals its id: RootRows gives 17 rows, 0 to 16, and the first switch is number 17. A new
        // node should be inserted at the same place in both. This is also why some rows are
        // appended here instead of beside their panel's others.
        std::vector<assets::TemplateNode> rows = RootRows();
        AddSwitches(rows);
        AddSliders(rows);
        AddTheRest(rows);
        AddPrivacy(rows);
        AddRedeem(rows);
        // Belongs to the preferences panel, in row 15 below the reset button (-170 - 96 * 15 =
        // -1610), but its ids follow those of the redeem panel.
        rows.push_back({.id = N::RestoreButton, .name = "RestoreButton", .parent = N::SettingsPanel,
                        .make = ButtonAt(kRow, kFirstRow - kRowStep * 15.0F), .binds = {Bind<&V::m_RestoreButton>()}});
        rows.push_back({.id = N::RestoreLabel, .name = "Label", .parent = N::RestoreButton,
                        .make = Label("UI/settings_restore_purchases", 36.0F)});
        AddProfile(rows);
        AddStats(rows);
        AddAvatars(rows);
        // The privacy panel's third button. Its label is bound to the view, unlike most labels,
        // because its text is set while the game runs; AddButton could not be used for that
        // reason.
        rows.push_back({.id = N::PolicyButton, .name = "PolicyButton", .parent = N::PrivacyPanel,
                        .make = ButtonAt(kListButton, -540.0F), .binds = {Bind<&V::m_PolicyButton>()}});
        // The framework's own text, in its own language: no term.
        rows.push_back({.id = N::PolicyLabel, .name = "Label", .parent = N::PolicyButton,
                        .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                            layout::Stretch(rect);
                            layout::Write(text, "", 44.0F, kInk);
                        }),
                        .binds = {Bind<&V::m_ConsentButtonText>()}});
        // Services before circles, circles before the question: the circles need the support
        // button as a parent.
        AddServices(rows);
        AddCircles(rows);
        AddLogoutTab(rows);
        return rows;
    }();
    // Static like the nodes it is given, so a reference returned from here stays good until the
    // program ends.
    static const assets::TemplateTable table{.address = kSettingsTab.address, .nodes = nodes};
    return table;
}

// The table for one language button, a small tree separate from the screen's so that the view can
// make as many copies as there are languages. It has no bindings: the parts are to be found by
// their names, so "Label", "flag", "On" and "Off" have to stay as they are.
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
             // Pinned to the middle of the left edge, 70 inwards; the button's height does not
             // matter to it.
             layout::Pin(rect, {0.0F, 0.5F}, {90.0F, 60.0F}, {70.0F, 0.0F});
             layout::Paint(image, kInk);
         })},
        {.id = L::On, .name = "On", .parent = L::Root, .make = SwitchState("UI/toggle_on", kOn)},
        {.id = L::Off, .name = "Off", .parent = L::Root, .make = SwitchState("UI/toggle_off", kOff), .active = false},
    };
    static const assets::TemplateTable table{.address = kSettingsLanguageButton.address, .nodes = nodes};
    return table;
}

// The table for one avatar button. Here the parts are bound to the AvatarSelectButton on the root,
// which is the default holder, so the bindings name no node.
const assets::TemplateTable& SettingsAvatarButtonTemplate() {
    using A = SettingsAvatarButtonNode;
    static const assets::TemplateNode nodes[] = {
        {.id = A::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, AvatarSelectButton>(
             [](ui::RectTransform& rect, ui::Image& image, ui::Button&, AvatarSelectButton&) {
                 // 40 short of the cell both ways, which leaves that much between neighbours laid
                 // out cell by cell. Taking the size from the view's constant keeps the button in
                 // step with its grid.
                 layout::HangFromTop(rect, {SettingsView::kAvatarCell - 40.0F, SettingsView::kAvatarCell - 40.0F}, 0.0F);
                 rect.SetPivot({0.5F, 0.5F});
                 layout::Block(image, kButton);
             }),
         .binds = {Bind<&AvatarSelectButton::Button>()}},
        {.id = A::Label, .name = "Label", .parent = A::Root, .make = Label("", 40.0F)},
        {.id = A::Shine, .name = "Shine", .parent = A::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Sits at the top right corner, 40 inwards, and starts inactive, so an avatar has to
             // be marked as new for it to appear.
             layout::Pin(rect, {1.0F, 1.0F}, {60.0F, 60.0F}, {-40.0F, -40.0F});
             layout::Paint(image, kOn);
         }),
         .active = false, .binds = {Bind<&AvatarSelectButton::m_Shine>()}},
    };
    static const assets::TemplateTable table{.address = kSettingsAvatarButton.address, .nodes = nodes};
    return table;
}
