/*
 * Describes the main menu, its tab button and its side buttons as static tables of rows, from
 * which the game objects are built. A row names its node and parent, adds components through a
 * callback that lays them out, and lists the members that are to refer to them. A bind without a
 * node goes to a component on the table's root, a bind with a node to a component on that node.
 * Tab and event buttons have tables of their own, which the menu reaches by address through
 * BindTemplate.
 */
#include <string>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ClickFeedback.h"
#include "UI/EventSideButton.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/MainMenuNodes.h"
#include "UI/MainMenuPlayButton.h"
#include "UI/NotificationCircle.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;
using assets::BindTemplate;

constexpr engine::Color kPlay{0.30F, 0.62F, 0.28F, 1.0F};
constexpr engine::Color kTasks{0.20F, 0.42F, 0.70F, 1.0F};
constexpr engine::Color kRow{0.07F, 0.09F, 0.17F, 0.92F};
constexpr engine::Color kTab{0.14F, 0.18F, 0.30F, 1.0F};
constexpr engine::Color kSide{0.56F, 0.32F, 0.80F, 1.0F};
constexpr engine::Color kBadge{0.90F, 0.20F, 0.20F, 1.0F};
// The alpha below 1 lets the tab's face show through the glow, which is stretched over the whole
// of it.
constexpr engine::Color kGlow{1.0F, 0.85F, 0.30F, 0.45F};
constexpr engine::Color kShine{1.0F, 1.0F, 0.9F, 0.35F};
constexpr engine::Color kInk{1.0F, 1.0F, 1.0F, 1.0F};
constexpr engine::Color kLockedInk{0.85F, 0.85F, 0.85F, 1.0F};
// The tabs take this height less 20, so a change here resizes the row and its tabs together.
constexpr float kRowHeight = 200.0F;
// Shared by the play and tasks buttons; the shine that crosses the play button takes its height
// from here too.
constexpr engine::Vector2 kPlaySize{420.0F, 160.0F};
// The width also serves the columns and the timer strip of a side button, so these change
// together.
constexpr engine::Vector2 kSideSize{200.0F, 150.0F};
// The columns stand above the play button; their buttons stack upwards from there.
constexpr float kColumnY = 560.0F;
// The menu stands above the status line along the foot of the screen.
constexpr float kAboveTheStatusLine = 90.0F;

// The callback owns the term, moved into it, because the table keeps the callback after the
// caller's string is gone. The text fills its parent and so follows the size of whatever it
// labels.
auto Label(std::string term, float fontSize, engine::Color color = kInk) {
    return Add<ui::RectTransform, ui::Text>([term = std::move(term), fontSize, color](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        layout::WriteTerm(text, term, fontSize, color);
    });
}

// A button that gives way under the finger, with any further parts it carries.
template <class... Parts>
auto Button(engine::Color color) {
    // The callback takes one reference for each added component, in the order of the Add list, so
    // Parts has to close both lists. The extra parts are added but not set up here.
    return Add<ui::RectTransform, ui::Image, ui::Button, ClickFeedback, Parts...>(
        [color](ui::RectTransform& rect, ui::Image& image, ui::Button&, ClickFeedback&, Parts&...) {
        layout::Pin(rect, {0.5F, 0.0F}, kPlaySize);
        // With the pivot on the lower edge the button rises from its anchor: 160 high, it covers 0
        // to 160 above the parent's foot, where a centred pivot would give -80 to 80.
        rect.SetPivot({0.5F, 0.0F});
        layout::Block(image, color);
    });
}

auto Column(engine::Vector2 anchor) {
    return Add<ui::RectTransform>([anchor](ui::RectTransform& rect) {
        layout::Pin(rect, anchor, {kSideSize.x, 0.0F}, {0.0F, kColumnY});
        rect.SetPivot({0.5F, 0.0F});
    });
}

auto Badge() {
    return Add<ui::RectTransform, ui::Image, NotificationCircle>([](ui::RectTransform& rect, ui::Image& image, NotificationCircle&) {
        // Hangs on the parent's upper right corner. With a centred pivot the badge reaches 28 - 24
        // = 4 units past both edges.
        layout::Pin(rect, {1.0F, 1.0F}, {56.0F, 56.0F}, {-24.0F, -24.0F});
        layout::Paint(image, kBadge);
    });
}

auto BadgeValue() {
    return Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        // Starts empty; the amount is written later through the member that the badge's row binds.
        layout::Write(text, "", 30.0F, kInk);
    });
}

}  // namespace

const assets::TemplateTable& MainMenuTemplate() {
    using N = MainMenuNode;
    // Built on the first call and kept for the whole run, since the table refers to these rows and
    // does not own them.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, MainMenu>([](ui::RectTransform& rect, MainMenu&) {
             layout::Stretch(rect);
             // Applied after the stretch, so that it moves just the lower edge. Children anchored
             // at y 0 rise by the same 90 units.
             rect.SetOffsetMin({0.0F, kAboveTheStatusLine});
         }),
         .active = false},
        {.id = N::LeftColumn,
         .name = "LeftColumn",
         .parent = N::Root,
         .make = Column({0.0F, 0.0F}),
         .binds = {Bind<&MainMenu::m_LeftColumn>()}},
        {.id = N::RightColumn,
         .name = "RightColumn",
         .parent = N::Root,
         .make = Column({1.0F, 0.0F}),
         .binds = {Bind<&MainMenu::m_RightColumn>(), BindTemplate<&MainMenu::m_EventButtonPrefab>(kEventSideButton.address)}},
        {.id = N::PlayButton,
         .name = "PlayButton",
         .parent = N::Root,
         .make = Button<MainMenuPlayButton, ui::RectMask2D>(kPlay),
         .binds = {Bind<&MainMenu::PlayButton>(), Bind<&MainMenuPlayButton::Button>(N::PlayButton)}},
        {.id = N::PlayShine,
         .name = "Shine",
         .parent = N::PlayButton,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Starts at ShineFromX, measured from the button's centre. The RectMask2D on the play
             // button clips the band to the button's rectangle, and the label's row comes later,
             // so the text is drawn over the shine.
             layout::Pin(rect, {0.5F, 0.5F}, {120.0F, kPlaySize.y}, {MainMenuPlayButton::ShineFromX, 0.0F});
             layout::Paint(image, kShine);
         }),
         .binds = {Bind<&MainMenuPlayButton::ShineImage>(N::PlayButton)}},
        {.id = N::PlayLabel, .name = "Label", .parent = N::PlayButton, .make = Label("UI/play", 64.0F)},
        {.id = N::TasksButton,
         .name = "TasksButton",
         .parent = N::Root,
         .make = Button(kTasks),
         .binds = {Bind<&MainMenu::TasksButton>()}},
        {.id = N::TasksLabel, .name = "Label", .parent = N::TasksButton, .make = Label("UI/tasks_button", 64.0F)},
        {.id = N::BottomMenu,
         .name = "BottomMenu",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup, MainMenuBottomMenu>(
             [](ui::RectTransform& rect, ui::Image& image, ui::CanvasGroup&, MainMenuBottomMenu&) {
                 rect.SetAnchorMin({0.0F, 0.0F});
                 rect.SetAnchorMax({1.0F, 0.0F});
                 rect.SetPivot({0.5F, 0.0F});
                 // The anchors already span the root's width, so a size delta of 0 in x means
                 // exactly as wide as the root, while y is the plain height.
                 rect.SetSizeDelta({0.0F, kRowHeight});
                 layout::Paint(image, kRow);
             }),
         .binds = {Bind<&MainMenu::BottomButtons>(), Bind<&MainMenuBottomMenu::Group>(N::BottomMenu),
                   BindTemplate<&MainMenuBottomMenu::MainMenuTabButtonPrefab>(kMainMenuTabButton.address, N::BottomMenu)}},
        {.id = N::BottomButtons,
         .name = "Buttons",
         .parent = N::BottomMenu,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .binds = {Bind<&MainMenuBottomMenu::ButtonsParent>(N::BottomMenu)}},
    };
    static const assets::TemplateTable table{.address = kMainMenu.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& MainMenuTabButtonTemplate() {
    using N = MainMenuTabButtonNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, ClickFeedback, MainMenuTabButton>(
             [](ui::RectTransform& rect, ui::Image& image, ui::Button&, ClickFeedback&, MainMenuTabButton&) {
                 // A tab is 200 - 20 = 180 high, which leaves 10 units above and below it when it
                 // is centred in the row.
                 layout::Pin(rect, {0.5F, 0.5F}, {200.0F, kRowHeight - 20.0F});
                 layout::Block(image, kTab);
             }),
         .binds = {Bind<&MainMenuTabButton::rectTransform>(), Bind<&MainMenuTabButton::Button>()}},
        {.id = N::Glow,
         .name = "Glow",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // The row stands before the icon and the texts, so the glow lies behind them. It
             // starts inactive.
             layout::Stretch(rect);
             layout::Paint(image, kGlow);
         }),
         .active = false,
         .binds = {Bind<&MainMenuTabButton::m_NotificationGlow>()}},
        {.id = N::Icon,
         .name = "Icon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.5F, 1.0F}, {90.0F, 90.0F}, {0.0F, -60.0F});
             layout::Paint(image, kInk);
         }),
         .binds = {Bind<&MainMenuTabButton::Icon>()}},
        {.id = N::Label,
         .name = "Label",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Measured from the tab's centre, the label covers -50 to 10 and the locked mark
             // below covers 10 to 50, so the two texts meet without overlapping. The locked mark
             // lies over the icon's area.
             layout::Pin(rect, {0.5F, 0.5F}, {196.0F, 60.0F}, {0.0F, -20.0F});
             layout::Write(text, "", 30.0F, kInk);
         }),
         .binds = {Bind<&MainMenuTabButton::Label>()}},
        {.id = N::LockedMark,
         .name = "Locked",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.5F, 0.5F}, {196.0F, 40.0F}, {0.0F, 30.0F});
             layout::WriteTerm(text, "UI/locked", 26.0F, kLockedInk);
         }),
         .binds = {Bind<&MainMenuTabButton::m_LockedMark>()}},
        {.id = N::Notification,
         .name = "Notification",
         .parent = N::Root,
         .make = Badge(),
         .binds = {Bind<&MainMenuTabButton::m_Notification>(), Bind<&NotificationCircle::RectTransform>(N::Notification)}},
        {.id = N::NotificationValue,
         .name = "Value",
         .parent = N::Notification,
         .make = BadgeValue(),
         .binds = {Bind<&NotificationCircle::Value>(N::Notification)}},
    };
    static const assets::TemplateTable table{.address = kMainMenuTabButton.address, .nodes = nodes};
    return table;
}

namespace {

// The rows of a side button of kind T: its face, the name it shows, its timer and its badge.
template <class T>
const assets::TemplateNode* SideButtonRows(std::string labelTerm, engine::Color color) {
    using N = SideButtonNode;
    // These statics exist once for each T and are set by the first call; later calls for the same
    // T ignore their arguments. Two looks therefore need two types.
    static const std::string term = std::move(labelTerm);
    static const engine::Color face = color;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, ClickFeedback, T>(
             [](ui::RectTransform& rect, ui::Image& image, ui::Button&, ClickFeedback&, T&) {
             layout::Pin(rect, {0.5F, 0.0F}, kSideSize);
             rect.SetPivot({0.5F, 0.0F});
             // Reads the static colour, which needs no capture and outlives the call that set it.
             layout::Block(image, face);
         }),
         .binds = {Bind<&T::rectTransform>(), Bind<&T::Button>(), Bind<&T::Background>()}},
        {.id = N::Label, .name = "Label", .parent = N::Root, .make = Label(term, 30.0F)},
        {.id = N::Timer,
         .name = "Timer",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Pin(rect, {0.5F, 0.0F}, {kSideSize.x, 40.0F}); }),
         .binds = {Bind<&T::Timer>()}},
        {.id = N::TimerLabel, .name = "Label", .parent = N::Timer, .make = Label("", 26.0F), .binds = {Bind<&T::TimerLabel>()}},
        {.id = N::Notification,
         .name = "Notification",
         .parent = N::Root,
         .make = Badge(),
         .binds = {Bind<&T::NotificationCircle>()}},
        {.id = N::NotificationValue,
         .name = "Value",
         .parent = N::Notification,
         .make = BadgeValue(),
         .binds = {Bind<&T::NotificationText>()}},
    };
    // The array decays to a pointer here and its length is lost, so the callers state the number
    // of rows themselves.
    return nodes;
}

}  // namespace

const assets::TemplateTable& EventSideButtonTemplate() {
    static const assets::TemplateNode* rows = SideButtonRows<EventSideButton>("", kSide);
    // The 6 is the number of rows in SideButtonRows, from the root to the badge's value. A row
    // added there stays outside the table until this count is raised, here and in the friends
    // button's table.
    static const assets::TemplateTable table{.address = kEventSideButton.address, .nodes = {rows, 6}};
    return table;
}

const assets::TemplateTable& FriendsSideButtonTemplate() {
    static const assets::TemplateNode* rows = SideButtonRows<FriendsSideButton>("UI/friends_button", kSide);
    static const assets::TemplateTable table{.address = kFriendsSideButton.address, .nodes = {rows, 6}};
    return table;
}
