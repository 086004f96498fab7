/*
 * Describes the hub's whole interface as one static table of rows, from which its canvas and
 * everything on it are built. The helpers return callbacks that add components and lay them out,
 * so sprites are loaded when an object is made, not when the table is. Binds then connect the
 * objects to the hub on the root, to the top bar and its widgets, or to the safe area. A bind may
 * name a node of a later row, as the root does when it hands its canvas to the safe area. Row
 * order matters, because later siblings are drawn over earlier ones.
 */
#include <memory>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/NotificationCircle.h"
#include "UI/SafeArea.h"
#include "UI/TextFloaterNodes.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "Utilities/FrameAnimation.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/LocalizeCallback.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = MainUIWidgetsNode;
using assets::Add;
using assets::Bind;
using assets::BindTemplate;
using layout::Block;
using layout::Paint;
using layout::Pin;
using layout::Stretch;
using layout::Write;
using layout::WriteTerm;

// Drawn over the scenes' own canvases.
constexpr int kHubSortingOrder = 10;
// The info button takes its distance from the top from this as well, so it stays below the bar
// when the height changes.
constexpr float kBarHeight = 130;
constexpr engine::Color kBar{0.07F, 0.09F, 0.17F, 0.92F};
constexpr engine::Color kWidget{0.14F, 0.18F, 0.30F, 1};
constexpr engine::Color kButton{0.20F, 0.42F, 0.70F, 1};
constexpr engine::Color kBadge{0.90F, 0.20F, 0.20F, 1};
constexpr engine::Color kDiamond{0.40F, 0.80F, 0.95F, 1};
constexpr engine::Color kXPBadge{0.56F, 0.32F, 0.80F, 1};
constexpr engine::Color kXPBar{0.40F, 0.80F, 0.35F, 1};
constexpr engine::Color kShine{1, 1, 1, 0.35F};
// Half transparent, so the screen stays visible but dimmed while an operation runs.
constexpr engine::Color kBlockerShade{0, 0, 0, 0.45F};
// For a blocker that takes touches without being seen.
constexpr engine::Color kClear{0, 0, 0, 0};

// The bar's pieces stand on its lower edge, their centres this high: the XP widget's place, where the hub
// puts it back whenever the bar hides.
constexpr float kPieceY = 45;
// With centres at 45, pieces of this height cover 0 to 90 of the bar's 130 and leave 40 free above
// them. It is also the width of the square buttons and of the level icon.
constexpr float kPieceHeight = 90;
// Anchors as fractions of the parent: offsets from the left corner run to the right, and those
// from the right corner have to be negative to stay inside the bar.
constexpr engine::Vector2 kBarLeft{0, 0};
constexpr engine::Vector2 kBarRight{1, 0};
constexpr engine::Vector2 kLeftMiddle{0, 0.5F};

// The sprites of the HUD, where the content has them.
engine::Ref<ui::Sprite> Sprite(const char* address) { return LVAddressables::LoadAssetSprite(address, false); }

auto BarButton(float x, engine::Vector2 anchor) {
    return Add<ui::RectTransform, ui::Image, ui::Button>([x, anchor](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        // x is the distance of the button's centre from the anchor. With -65 at the right corner,
        // a button 90 wide covers 20 to 110 units in from the edge.
        Pin(rect, anchor, {kPieceHeight, kPieceHeight}, {x, kPieceY});
        Block(image, kButton);
    });
}

auto ButtonLabel(const char* term, float size) {
    // The callback keeps the bare pointer and not a copy of the text, so the term has to outlive
    // the table. String literals do.
    return Add<ui::RectTransform, ui::Text>([term, size](ui::RectTransform& rect, ui::Text& text) {
        Stretch(rect);
        WriteTerm(text, term, size, engine::Color::white());
    });
}

auto Number(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 at, float fontSize) {
    return Add<ui::RectTransform, ui::Text>([=](ui::RectTransform& rect, ui::Text& text) {
        Pin(rect, anchor, size, at);
        // A placeholder until the owning widget writes its value through the bound member.
        Write(text, "0", fontSize, engine::Color::white());
    });
}

// A currency widget: its panel, its icon at the left and its number beside it.
auto CurrencyWidget(const char* resource, const char* floaterTerm, float x, float width) {
    return Add<ui::RectTransform, ui::Image, TopBarCurrencyWidget>(
        [=](ui::RectTransform& rect, ui::Image& image, TopBarCurrencyWidget& widget) {
            // x is the panel's centre. Coins at 615 and 250 wide cover 490 to 740, diamonds at 870
            // and 220 wide cover 760 to 980, which leaves a gap of 20. Widening one means moving
            // its neighbour.
            Pin(rect, kBarLeft, {width, kPieceHeight}, {x, kPieceY});
            Paint(image, kWidget);
            // Both strings are kept as pointers in the callback until a widget is made, so pass
            // literals here. The resource tells apart widgets that otherwise share this whole
            // setup.
            widget.ResourceID = resource;
            widget.m_FloaterTerm = floaterTerm;
        });
}

auto CurrencyIcon(const char* sprite, engine::Color color) {
    return Add<ui::RectTransform, ui::Image>([sprite, color](ui::RectTransform& rect, ui::Image& image) {
        // Covers 9 to 79 from the panel's left edge. The numbers beside it start at 80: 160 - 160
        // / 2 for coins and 145 - 130 / 2 for diamonds.
        Pin(rect, kLeftMiddle, {70, 70}, {44, 0});
        Paint(image, color);
        // The sprite may be missing from the content; the colour is painted separately and does
        // not depend on it.
        image.SetSprite(Sprite(sprite));
    });
}

// An empty layer as large as its parent. Without an image it shows nothing itself and just gives
// its children a place in the drawing order.
auto Holder() {
    return Add<ui::RectTransform>([](ui::RectTransform& rect) { Stretch(rect); });
}

// The glow that plays on the XP bar once the next level is reached.
std::shared_ptr<IFrameProvider> BarGlowFrames() {
    // The result is never null, but it has no frames when none of the sprites is found.
    auto frames = std::make_shared<FrameAnimation>();
    frames->SetName("xp_bar_glow");
    for (const char* address : {"ui/xp_bar_glow_1", "ui/xp_bar_glow_2", "ui/xp_bar_glow_3"}) {
        // A missing sprite is skipped, so the list holds no null frames and keeps the order of the
        // rest: with the second one absent, the first is followed by the third.
        if (const engine::Ref<ui::Sprite> frame = Sprite(address)) {
            frames->m_Frames.push_back(frame);
        }
    }
    return frames;
}

}  // namespace

const assets::TemplateTable& MainUIWidgetsTemplate() {
    // Each parent's row stands before those of its children; keep that order, and place a new row
    // according to what it should cover. The rows are static because the table refers to them.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Canvas, ui::CanvasScaler, UIController>(
             [](ui::RectTransform&, ui::Canvas& canvas, ui::CanvasScaler& scaler, UIController&) {
                 canvas.SetSortingOrder(kHubSortingOrder);
                 // Sizes in this table are units of the reference resolution, and the scaler turns
                 // them into pixels for the actual screen.
                 scaler.SetUiScaleMode(ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
                 scaler.SetReferenceResolution({SafeArea::kReferenceWidth, SafeArea::kReferenceHeight});
                 scaler.SetScreenMatchMode(ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
             }),
         .binds = {BindTemplate<&UIController::m_FloaterPrefab>(kTextFloater.address),
                   Bind<&SafeArea::m_Canvas>(N::SafeArea), Bind<&SafeArea::m_CanvasRect>(N::SafeArea)}},
        {.id = N::SafeArea,
         .name = "SafeArea",
         .parent = N::Root,
         .make = Add<ui::RectTransform, SafeArea>([](ui::RectTransform& rect, SafeArea&) { Stretch(rect); }),
         .binds = {Bind<&UIController::m_SafeArea>(), Bind<&SafeArea::rectTransform>(N::SafeArea)}},

        {.id = N::TopBar,
         .name = "TopBar",
         .parent = N::SafeArea,
         .make = Add<ui::RectTransform, ui::Image, TopBar>([](ui::RectTransform& rect, ui::Image& image, TopBar&) {
             rect.SetAnchorMin({0, 1});
             rect.SetAnchorMax({1, 1});
             // The pivot lies on the top edge, so the bar hangs down from the top of the safe
             // area, 130 units high. The anchors give it the full width, hence the 0 in x of the
             // size delta.
             rect.SetPivot({0.5F, 1});
             rect.SetSizeDelta({0, kBarHeight});
             rect.SetAnchoredPosition({0, 0});
             Paint(image, kBar);
         }),
         .binds = {Bind<&UIController::TopBar>(), Bind<&TopBar::rectTransform>(N::TopBar),
                   Bind<&SafeArea::TopBar>(N::SafeArea)}},
        {.id = N::SettingsButton,
         .name = "SettingsButton",
         .parent = N::TopBar,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button& button) {
             Pin(rect, kBarLeft, {kPieceHeight, kPieceHeight}, {65, kPieceY});
             Block(image, kButton);
             // The listener looks the hub up at the moment of the click and captures nothing, so
             // it holds no pointer that could go stale. A click while there is no hub does
             // nothing.
             button.onClick().AddListener([] {
                 if (UIController* hub = UIController::Instance()) {
                     hub->UI__ShowSettingsTab();
                 }
             });
         }),
         .binds = {Bind<&TopBar::m_SettingsButton>(N::TopBar)}},
        {.id = N::SettingsLabel, .name = "Label", .parent = N::SettingsButton, .make = ButtonLabel("UI/settings_button", 19)},
        {.id = N::SettingsNotification,
         .name = "Notification",
         .parent = N::SettingsButton,
         .make = Add<ui::RectTransform, ui::Image, NotificationCircle>(
             [](ui::RectTransform& rect, ui::Image& image, NotificationCircle&) {
                 // The centre lies 8 units inside the button's upper right corner, so a badge 36
                 // across reaches 18 - 8 = 10 units past both edges.
                 Pin(rect, {1, 1}, {36, 36}, {-8, -8});
                 Paint(image, kBadge);
             }),
         .binds = {Bind<&TopBar::m_SettingsNotification>(N::TopBar),
                   Bind<&NotificationCircle::RectTransform>(N::SettingsNotification)}},

        {.id = N::XPWidget,
         .name = "XPWidget",
         .parent = N::TopBar,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, VizurXPTopBarWidget>(
             [](ui::RectTransform& rect, ui::Image& image, ui::Button&, VizurXPTopBarWidget& widget) {
                 // Covers 130 to 450, between the settings button, which ends at 110, and the
                 // coins, which start at 490.
                 Pin(rect, kBarLeft, {320, kPieceHeight}, {290, kPieceY});
                 Block(image, kWidget);
                 // This widget is also a TopBarCurrencyWidget, so it fills that class's members
                 // and joins the top bar's m_CurrencyWidgets. Three rows bind that member, in the
                 // order XP, coins, diamonds.
                 widget.ResourceID = "xp";
                 // The frames and both bar sprites are loaded here, once for each widget made; the
                 // widget gets them ready and needs no addresses of its own.
                 widget.m_ActiveFrames = BarGlowFrames();
                 widget.m_NormalBarSprite = Sprite("ui/xp_bar");
                 widget.m_AtMaxLevelBarSprite = Sprite("ui/xp_bar_max");
             }),
         .binds = {Bind<&TopBar::m_CurrencyWidgets>(N::TopBar), Bind<&VizurXPTopBarWidget::rectTransform>(N::XPWidget),
                   Bind<&VizurXPTopBarWidget::m_Button>(N::XPWidget)}},
        {.id = N::XPLevelIcon,
         .name = "LevelIcon",
         .parent = N::XPWidget,
         .make = Add<ui::RectTransform, ui::Image, ui::Mask>([](ui::RectTransform& rect, ui::Image& image, ui::Mask&) {
             // The mask clips the children of this icon, which are the level, the title and the
             // shine. The shine depends on it to stay unseen outside the icon.
             Pin(rect, kLeftMiddle, {kPieceHeight, kPieceHeight}, {45, 0});
             Paint(image, kXPBadge);
             image.SetSprite(Sprite("ui/xp"));
         }),
         .binds = {Bind<&VizurXPTopBarWidget::m_XPLevelIcon>(N::XPWidget), Bind<&TopBarCurrencyWidget::m_Icon>(N::XPWidget)}},
        {.id = N::XPLevelValue,
         .name = "Level",
         .parent = N::XPLevelIcon,
         .make = Number({0.5F, 0.5F}, {kPieceHeight, 60}, {0, 8}, 44),
         .binds = {Bind<&VizurXPTopBarWidget::m_XPLevelValue>(N::XPWidget)}},
        {.id = N::XPBar,
         .name = "Bar",
         .parent = N::XPWidget,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Covers 100 to 300 of the widget's 320, clear of the icon, which ends at 90. The
             // value's row uses the same rectangle and comes later, so the number is drawn over
             // the bar.
             Pin(rect, kLeftMiddle, {200, 40}, {200, 0});
             Paint(image, kXPBar);
             // A filled image shows a part of itself according to its fill amount, here growing
             // sideways. With a simple image the amount would have no effect and the bar would
             // look full.
             image.SetType(ui::Image::Type::Filled);
             image.SetFillMethod(ui::Image::FillMethod::Horizontal);
         }),
         .binds = {Bind<&VizurXPTopBarWidget::m_Bar>(N::XPWidget)}},
        {.id = N::XPValue,
         .name = "Value",
         .parent = N::XPWidget,
         .make = Number(kLeftMiddle, {200, 40}, {200, 0}, 30),
         .binds = {Bind<&TopBarCurrencyWidget::m_Value>(N::XPWidget)}},
        {.id = N::XPTitle,
         .name = "Title",
         .parent = N::XPLevelIcon,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Takes the lowest strip of the icon, 1 to 27 above its foot. The level number is
             // raised by 8 from the centre to make room, and the title starts inactive.
             Pin(rect, {0.5F, 0}, {kPieceHeight, 26}, {0, 14});
             Write(text, "", 20, engine::Color::white());
         }),
         .active = false,
         .binds = {Bind<&VizurXPTopBarWidget::m_IconTitle>(N::XPWidget)}},
        {.id = N::XPShine,
         .name = "Shine",
         .parent = N::XPLevelIcon,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Parked 240 units left of the icon's centre. The icon reaches 45 to the left and the
             // band is 24 wide, so the mask hides it completely until it is moved.
             Pin(rect, {0.5F, 0.5F}, {24, kPieceHeight}, {-240, 0});
             Paint(image, kShine);
         }),
         .binds = {Bind<&VizurXPTopBarWidget::m_IconShine>(N::XPWidget)}},

        {.id = N::CoinsWidget,
         .name = "CoinsWidget",
         .parent = N::TopBar,
         .make = CurrencyWidget("CO", "UI/not_enough_coins", 615, 250),
         .binds = {Bind<&TopBar::m_CurrencyWidgets>(N::TopBar)}},
        {.id = N::CoinsIcon,
         .name = "Icon",
         .parent = N::CoinsWidget,
         .make = CurrencyIcon("ui/coin", layout::kCoinColour),
         .binds = {Bind<&TopBarCurrencyWidget::m_Icon>(N::CoinsWidget)}},
        {.id = N::CoinsValue,
         .name = "Value",
         .parent = N::CoinsWidget,
         .make = Number(kLeftMiddle, {160, 60}, {160, 0}, 44),
         .binds = {Bind<&TopBarCurrencyWidget::m_Value>(N::CoinsWidget)}},
        {.id = N::DiamondsWidget,
         .name = "DiamondsWidget",
         .parent = N::TopBar,
         .make = CurrencyWidget("DI", "UI/not_enough_diamonds", 870, 220),
         .binds = {Bind<&TopBar::m_CurrencyWidgets>(N::TopBar)}},
        {.id = N::DiamondsIcon,
         .name = "Icon",
         .parent = N::DiamondsWidget,
         .make = CurrencyIcon("ui/diamond", kDiamond),
         .binds = {Bind<&TopBarCurrencyWidget::m_Icon>(N::DiamondsWidget)}},
        {.id = N::DiamondsValue,
         .name = "Value",
         .parent = N::DiamondsWidget,
         .make = Number(kLeftMiddle, {130, 60}, {145, 0}, 44),
         .binds = {Bind<&TopBarCurrencyWidget::m_Value>(N::DiamondsWidget)}},
        {.id = N::DictionaryButton,
         .name = "DictionaryButton",
         .parent = N::TopBar,
         .make = BarButton(-65, kBarRight),
         .binds = {Bind<&TopBar::m_DictionaryButton>(N::TopBar)}},
        {.id = N::DictionaryLabel, .name = "Label", .parent = N::DictionaryButton, .make = ButtonLabel("UI/dictionary_button", 26)},

        {.id = N::InfoButton,
         .name = "InfoButton",
         .parent = N::SafeArea,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // The centre is 130 + 70 = 200 below the top of the safe area. At 90 high the button
             // starts at 155, which leaves 25 units under the bar.
             Pin(rect, {1, 1}, {90, 90}, {-70, -kBarHeight - 70});
             Block(image, kButton);
         }),
         .binds = {Bind<&UIController::InfoButton>()}},
        {.id = N::InfoLabel, .name = "Label", .parent = N::InfoButton, .make = ButtonLabel("UI/info_button", 34)},

        {.id = N::SkipButtonGroup,
         .name = "SkipButton",
         .parent = N::SafeArea,
         .make = Add<ui::RectTransform, ui::CanvasGroup>([](ui::RectTransform& rect, ui::CanvasGroup&) {
             // The group holds the place and the shared alpha, while the button is its child. The
             // button's width can then change without moving the group. It starts inactive.
             Pin(rect, {1, 0}, {220, 100}, {-140, 120});
         }),
         .active = false,
         .binds = {Bind<&UIController::m_SkipButtonCanvasGroup>()}},
        {.id = N::SkipButton,
         .name = "Button",
         .parent = N::SkipButtonGroup,
         // Centred, as wide as its label makes it (`UIController::ConfigureSkipButton`).
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             Pin(rect, {0.5F, 0.5F}, {220, 100});
             Block(image, kButton);
         }),
         .binds = {Bind<&UIController::m_SkipButton>()}},
        {.id = N::SkipButtonLabel,
         .name = "Label",
         .parent = N::SkipButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Starts 60 narrower than the button, which leaves 30 units on each side.
             Pin(rect, {0.5F, 0.5F}, {160, 100});
             Write(text, "", 40, engine::Color::white());
         }),
         .binds = {Bind<&UIController::m_SkipButtonLabel>()}},
        {.id = N::StopStoryButton,
         .name = "StopStoryButton",
         .parent = N::SafeArea,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Mirrors the skip button in the lower left corner, at the same height and inset, so
             // the two can be shown together.
             Pin(rect, {0, 0}, {220, 100}, {140, 120});
             Block(image, kButton);
         }),
         .active = false,
         .binds = {Bind<&UIController::m_StopStoryButton>()}},
        {.id = N::JournalPuzzleSceneUI,
         .name = "JournalPuzzleSceneUI",
         .parent = N::SafeArea,
         .make = Holder(),
         .active = false,
         .binds = {Bind<&UIController::m_JournalPuzzleSceneUI>()}},
        {.id = N::JournalScreenshotButton,
         .name = "ScreenshotButton",
         .parent = N::JournalPuzzleSceneUI,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Covers 240 to 360 above the foot, over the stop button's 70 to 170, so the two do
             // not overlap if both are shown.
             Pin(rect, {0, 0}, {120, 120}, {100, 300});
             Block(image, kButton);
         }),
         .binds = {Bind<&UIController::m_JournalScreenshotButton>()}},
        {.id = N::JournalNextButton,
         .name = "NextButton",
         .parent = N::JournalPuzzleSceneUI,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Stands in line with the skip button but 180 higher: 250 to 350 against 70 to 170.
             Pin(rect, {1, 0}, {220, 100}, {-140, 300});
             Block(image, kButton);
         }),
         .binds = {Bind<&UIController::m_JournalNextButton>()}},
        {.id = N::JournalNextLabel,
         .name = "Label",
         .parent = N::JournalNextButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // The label covers 30 to 150 from the button's left edge. The arrow's place, hung on
             // the right edge, covers 170 to 210 of the 220, so 20 units stay free between them.
             Pin(rect, {0.0F, 0.5F}, {120, 100}, {90, 0});
             Write(text, "", 40, engine::Color::white());
         }),
         .binds = {Bind<&UIController::m_JournalNextLabel>()}},
        {.id = N::JournalNextArrow,
         .name = "Arrow",
         .parent = N::JournalNextButton,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { Pin(rect, {1, 0.5F}, {40, 40}, {-30, 0}); }),
         .binds = {Bind<&UIController::m_JournalNextArrow>()}},

        {.id = N::OnboardingParent,
         .name = "OnboardingParent",
         .parent = N::SafeArea,
         .make = Holder(),
         .binds = {Bind<&UIController::m_OnboardingParent>()}},
        {.id = N::CoinsParent,
         .name = "CoinsParent",
         .parent = N::SafeArea,
         .make = Holder(),
         .binds = {Bind<&UIController::CoinsParent>()}},
        {.id = N::AnimationBlocker,
         .name = "AnimationBlocker",
         .parent = N::SafeArea,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             Stretch(rect);
             // Invisible, but stretched over the safe area and drawn after the controls, so it
             // catches their touches while active. It also carries a Button, which allows a tap on
             // it to be heard.
             Block(image, kClear);
         }),
         .active = false,
         .binds = {Bind<&UIController::m_AnimationBlocker>()}},
        {.id = N::OperationRunningInputBlocker,
         .name = "OperationRunningInputBlocker",
         .parent = N::SafeArea,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             Stretch(rect);
             // Has no Button, unlike the blocker above: touches end here without an action. As the
             // last child of the safe area it covers that blocker too.
             Block(image, kBlockerShade);
         }),
         .active = false,
         .binds = {Bind<&UIController::m_OperationRunningInputBlocker>()}},
        {.id = N::LoadingText,
         .name = "loading_text",
         .parent = N::OperationRunningInputBlocker,
         .make = Add<ui::RectTransform, ui::Text, LocalizeCallback>([](ui::RectTransform& rect, ui::Text& text, LocalizeCallback&) {
             // A child of the blocker, so it appears and disappears with it. The row has no binds,
             // so no member refers to this text, and a LocalizeCallback sits beside it.
             Pin(rect, {0.5F, 0.5F}, {900, 120});
             Write(text, "", 48, engine::Color::white());
         })},
    };
    static const assets::TemplateTable table{.address = kMainUIWidgets.address, .nodes = nodes};
    return table;
}
