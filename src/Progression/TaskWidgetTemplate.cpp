/*
 * Describes the task row and its two ribbons as tables of nodes from which live objects are made.
 * A node gives its parent, the components it needs with a setup function for them, and the binds
 * that tie what is made to members of TaskWidget or VizurLevelTaskRibbon. Small helpers return the
 * setup for the common kinds of node, and one shared function lists the nodes of both ribbons.
 * Each public function builds its table on the first call and returns that same table on later
 * ones.
 */
#include <vector>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/RotateSticker.h"
#include "Progression/TaskListSection.h"
#include "Progression/TaskWidget.h"
#include "Progression/TaskWidgetNodes.h"
#include "Progression/VizurLevelTaskRibbon.h"
#include "UI/TextFloater.h"
#include "UI/TextFloaterNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;
using assets::BindTemplate;

constexpr engine::Color kRow{0.27f, 0.38f, 0.50f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.20f, 0.15f, 1.0f};
constexpr engine::Color kBar{0.15f, 0.20f, 0.27f, 1.0f};
constexpr engine::Color kFill{0.36f, 0.66f, 0.35f, 1.0f};
constexpr engine::Color kPlay{0.30f, 0.62f, 0.28f, 1.0f};
constexpr engine::Color kStatus{0.62f, 0.78f, 0.90f, 1.0f};
constexpr engine::Color kPlate{0.42f, 0.36f, 0.30f, 1.0f};
constexpr engine::Color kStamp{0.78f, 0.22f, 0.18f, 1.0f};
constexpr engine::Color kStar{0.98f, 0.78f, 0.20f, 1.0f};
constexpr engine::Color kStarShadow{0.0f, 0.0f, 0.0f, 0.35f};
// At 0.96 alpha both bands let only a trace of the row show through, so what they lie across is as
// good as hidden.
constexpr engine::Color kXPBand{0.36f, 0.28f, 0.55f, 0.96f};
constexpr engine::Color kLockBand{0.45f, 0.40f, 0.36f, 0.96f};
constexpr engine::Color kRibbonIcon{0.95f, 0.80f, 0.35f, 1.0f};
constexpr engine::Color kShine{1.0f, 1.0f, 1.0f, 0.6f};
// Parts are pinned to either the left or the right edge, so this width sets the gap between the
// two groups. At 960 the levels counter ends at 660 + 45 = 705 and the play button starts at 960 -
// 140 - 110 = 710, which leaves 5 units. TaskWidget::SwipeWidth and SwooshFromX are fixed numbers
// that do not follow a change made here.
constexpr float kRowWidth = 960.0f;
// Only a faint white tint, as it lies over the whole row while the swipe has to stay visible
// beneath it.
constexpr engine::Color kSwipeMask{1.0f, 1.0f, 1.0f, 0.12f};
// Half of this lies on each side of the swoosh's position. Starting at SwooshFromX, 1045, it spans
// 1015 to 1075, wholly past the right edge of a 960 wide row.
constexpr float kSwooshWidth = 60.0f;

// The setup runs after this helper has returned, so the lambda captures its arguments by value;
// references would dangle. The same holds for the other helpers.
auto Label(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 at, float fontSize, engine::Color colour) {
    return Add<ui::RectTransform, ui::Text>([=](ui::RectTransform& rect, ui::Text& text) {
        layout::Pin(rect, anchor, size, at);
        layout::Write(text, "", fontSize, colour);
    });
}

// A label as large as its parent: it takes no size of its own and follows the parent's when that
// is changed.
auto FullLabel(float fontSize, engine::Color colour) {
    return Add<ui::RectTransform, ui::Text>([=](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        layout::Write(text, "", fontSize, colour);
    });
}

// An image of fixed size held to a point of its parent. `anchor` is a fraction of the parent, {1,
// 0.5} being the middle of its right edge, and `at` is the offset from there, so parts on the
// right have a negative x.
auto Picture(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 at, engine::Color colour) {
    return Add<ui::RectTransform, ui::Image>([=](ui::RectTransform& rect, ui::Image& image) {
        layout::Pin(rect, anchor, size, at);
        layout::Paint(image, colour);
    });
}

// A node that draws nothing and only gives its children a common frame, so that they can be moved
// or hidden together.
auto Area(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 at) {
    return Add<ui::RectTransform>([=](ui::RectTransform& rect) { layout::Pin(rect, anchor, size, at); });
}

// The new star and its shadow, which turn.
auto Star(engine::Vector2 at, engine::Color colour) {
    // The setup function takes one reference for each component added, in the same order.
    // RotateSticker needs no setup here but still has its parameter.
    return Add<ui::RectTransform, ui::Image, RotateSticker>([=](ui::RectTransform& rect, ui::Image& image,
                                                                RotateSticker&) {
        layout::Pin(rect, {0.5f, 0.5f}, {80.0f, 80.0f}, at);
        layout::Paint(image, colour);
    });
}

// Both ribbons: a band over the row's play button that takes the taps, its icon and its label; only the
// XP-level one shows the level on its icon.
std::vector<assets::TemplateNode> RibbonNodes(engine::Color band, bool withLevel) {
    using N = TaskRibbonNode;
    // Not const, because the level's node may still be appended below.
    std::vector<assets::TemplateNode> nodes = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, VizurLevelTaskRibbon>([](ui::RectTransform& rect, VizurLevelTaskRibbon&) {
             // With its centre 175 in from the row's right edge, the band spans 5 to 345 units
             // from that edge, which takes in the play button's 30 to 250.
             layout::Pin(rect, {1.0f, 0.5f}, {340.0f, 150.0f}, {-175.0f, 0.0f});
         }),
         .binds = {BindTemplate<&VizurLevelTaskRibbon::m_FloaterPrefab>(kTextFloater.address)}},
        {.id = N::Band,
         .name = "Ribbon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([band](ui::RectTransform& rect, ui::Image& image) {
             // The band has to catch taps meant for the button beneath it, so it is drawn with
             // Block, as the button is, where plain pictures use Paint.
             layout::Stretch(rect);
             layout::Block(image, band);
         }),
         .binds = {Bind<&VizurLevelTaskRibbon::Ribbon>()}},
        {.id = N::Icon,
         .name = "XPIcon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Mask>([](ui::RectTransform& rect, ui::Image& image, ui::Mask&) {
             // The mask clips the icon's children to the icon's picture. The shine is 30 wide and
             // rests at -290, far outside the icon's half width of 48, so it stays invisible until
             // it is moved across. In the ribbon the icon spans 14 to 110, and the label, 220 wide
             // around 220, begins right at 110.
             layout::Pin(rect, {0.0f, 0.5f}, {96.0f, 96.0f}, {62.0f, 0.0f});
             layout::Block(image, kRibbonIcon);
         }),
         .binds = {Bind<&VizurLevelTaskRibbon::XPIcon>()}},
        {.id = N::IconShine,
         .name = "IconShine",
         .parent = N::Icon,
         .make = Picture({0.5f, 0.5f}, {30.0f, 120.0f}, {-290.0f, 0.0f}, kShine),
         .binds = {Bind<&VizurLevelTaskRibbon::m_IconShine>()}},
        {.id = N::TimerLabel,
         .name = "TimerLabel",
         .parent = N::Root,
         .make = Label({0.5f, 0.5f}, {220.0f, 70.0f}, {50.0f, 0.0f}, 36.0f, engine::Color::white()),
         .binds = {Bind<&VizurLevelTaskRibbon::m_TimerLabel>()}},
    };
    // Without this node m_VizurLevel stays unbound, so code shared by both ribbons must not count
    // on it. The node goes last, after its parent Icon.
    if (withLevel) {
        nodes.push_back({.id = N::Level,
                         .name = "Level",
                         .parent = N::Icon,
                         .make = FullLabel(48.0f, kInk),
                         .binds = {Bind<&VizurLevelTaskRibbon::m_VizurLevel>()}});
    }
    return nodes;
}

}  // namespace

const assets::TemplateTable& TaskWidgetTemplate() {
    using N = TaskWidgetNode;
    // Parents are listed before their children. Nodes marked inactive stay hidden with all their
    // children until code shows them: showing TimerBackground brings up the countdown, while the
    // skip icon and price have flags of their own and can stay hidden under it. No bind here sets
    // m_Sepia or m_SwipeRowPrefab, so a row needs them from elsewhere.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup, TaskWidget>(
             [](ui::RectTransform& rect, ui::Image& image, ui::CanvasGroup&, TaskWidget&) {
                 layout::HangFromTop(rect, {kRowWidth, TaskListSection::RowHeight - 10.0f}, 0.0f);
                 // Set after HangFromTop so that this pivot is the one that stays: scaling and
                 // turning the row then work about its centre.
                 rect.SetPivot({0.5f, 0.5f});
                 layout::Paint(image, kRow);
             }),
         .binds = {Bind<&TaskWidget::m_CanvasGroup>(),
                   BindTemplate<&TaskWidget::m_VizurLevelRibbonPrefab>(kVizurLevelTaskRibbon.address),
                   BindTemplate<&TaskWidget::m_LockedRibbonPrefab>(kLockedTaskRibbon.address)}},
        {.id = N::StatusIcon,
         .name = "StatusIcon",
         .parent = N::Root,
         .make = Picture({0.0f, 0.5f}, {150.0f, 150.0f}, {100.0f, 0.0f}, kStatus),
         .binds = {Bind<&TaskWidget::m_StatusIcon>()}},
        {.id = N::Title,
         .name = "Title",
         .parent = N::Root,
         .make = Label({0.0f, 1.0f}, {490.0f, 70.0f}, {445.0f, -50.0f}, 42.0f, kInk),
         .binds = {Bind<&TaskWidget::m_Description>()}},
        {.id = N::ProgressBar,
         .name = "ProgressBar",
         .parent = N::Root,
         .make = Area({0.0f, 0.0f}, {380.0f, 56.0f}, {390.0f, 55.0f}),
         .binds = {Bind<&TaskWidget::m_ProgressBar>()}},
        {.id = N::EmptyBar,
         .name = "EmptyBar",
         .parent = N::ProgressBar,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Stretch(rect);
             layout::Paint(image, kBar);
         }),
         .binds = {Bind<&TaskWidget::m_EmptyBar>()}},
        {.id = N::Fill,
         .name = "Fill",
         .parent = N::ProgressBar,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // The fill keeps the full size of the bar; how much of it is drawn is set by the
             // image's fill amount, not by its width.
             layout::Stretch(rect);
             layout::Paint(image, kFill);
             image.SetType(ui::Image::Type::Filled);
             // The fill method counts only for an image of type Filled, set just above.
             image.SetFillMethod(ui::Image::FillMethod::Horizontal);
         }),
         .binds = {Bind<&TaskWidget::m_Fill>()}},
        {.id = N::Progress,
         .name = "Progress",
         .parent = N::ProgressBar,
         .make = FullLabel(38.0f, kInk),
         .binds = {Bind<&TaskWidget::m_Progress>()}},
        {.id = N::RewardItem,
         .name = "RewardItem",
         .parent = N::ProgressBar,
         .make = Picture({1.0f, 0.5f}, {96.0f, 96.0f}, {10.0f, 0.0f}, engine::Color::white()),
         .active = false,
         .binds = {Bind<&TaskWidget::m_RewardItem>()}},
        {.id = N::LevelsBackground,
         .name = "LevelsBackground",
         .parent = N::Root,
         .make = Picture({0.0f, 0.0f}, {90.0f, 56.0f}, {660.0f, 55.0f}, kBar),
         .active = false,
         .binds = {Bind<&TaskWidget::m_LevelsBackground>()}},
        {.id = N::Levels,
         .name = "Levels",
         .parent = N::LevelsBackground,
         .make = FullLabel(38.0f, engine::Color::white()),
         .binds = {Bind<&TaskWidget::m_Levels>()}},
        {.id = N::PlayButton,
         .name = "PlayButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image,
                                                                  ui::Button&) {
             // This one object is bound twice, to the base list's m_Button and to the row's own
             // m_PlayButton, so both must go on naming the same node.
             layout::Pin(rect, {1.0f, 0.5f}, {220.0f, 110.0f}, {-140.0f, -30.0f});
             layout::Block(image, kPlay);
         }),
         .binds = {Bind<&TaskWidget::m_Button>(), Bind<&TaskWidget::m_PlayButton>()}},
        {.id = N::PlayLabel,
         .name = "PlayLabel",
         .parent = N::PlayButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             // A fixed caption is written as a term to be looked up, unlike the labels made with
             // Label, whose text the code supplies.
             layout::WriteTerm(text, "task_list_play", 46.0f, engine::Color::white());
         }),
         .binds = {Bind<&TaskWidget::m_Play>()}},
        {.id = N::TimerPlate,
         .name = "TimerPlate",
         .parent = N::Root,
         .make = Area({1.0f, 0.5f}, {230.0f, 56.0f}, {-140.0f, 62.0f})},
        {.id = N::TimerBackground,
         .name = "TimerBackground",
         .parent = N::TimerPlate,
         .make = Picture({0.5f, 0.5f}, {205.0f, 56.0f}, {0.0f, 0.0f}, kPlate),
         .active = false,
         .binds = {Bind<&TaskWidget::m_TimerBackground>()}},
        {.id = N::Timer,
         .name = "Timer",
         .parent = N::TimerBackground,
         .make = Label({0.5f, 0.5f}, {165.0f, 56.0f}, {0.0f, 6.0f}, 34.0f, engine::Color::white()),
         .binds = {Bind<&TaskWidget::m_Timer>()}},
        {.id = N::SkipIcon,
         .name = "SkipIcon",
         .parent = N::TimerBackground,
         .make = Picture({1.0f, 0.5f}, {44.0f, 44.0f}, {-62.0f, 0.0f}, engine::Color::white()),
         .active = false,
         .binds = {Bind<&TaskWidget::m_SkipIcon>()}},
        {.id = N::SkipCost,
         .name = "SkipCost",
         .parent = N::TimerBackground,
         .make = Label({1.0f, 0.5f}, {50.0f, 56.0f}, {-22.0f, 0.0f}, 30.0f, engine::Color::white()),
         .active = false,
         .binds = {Bind<&TaskWidget::m_SkipCost>()}},
        {.id = N::Stamp,
         .name = "Stamp",
         .parent = N::Root,
         .make = Picture({1.0f, 0.5f}, {200.0f, 110.0f}, {-140.0f, 0.0f}, kStamp),
         .active = false,
         .binds = {Bind<&TaskWidget::m_Stamp>()}},
        {.id = N::StampLabel,
         .name = "StampLabel",
         .parent = N::Stamp,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Nothing is bound to this label: it appears, moves and scales with the stamp as its
             // child.
             layout::Stretch(rect);
             layout::WriteTerm(text, "Tasks/task_done", 44.0f, engine::Color::white());
         })},
        {.id = N::NewSticker,
         .name = "NewSticker",
         .parent = N::Root,
         .make = Area({0.0f, 1.0f}, {90.0f, 90.0f}, {30.0f, -25.0f}),
         .active = false,
         .binds = {Bind<&TaskWidget::m_NewSticker>()}},
        {.id = N::NewStarShadow,
         .name = "NewStarShadow",
         .parent = N::NewSticker,
         .make = Star({4.0f, -4.0f}, kStarShadow),
         .binds = {Bind<&TaskWidget::m_NewStarShadow>()}},
        {.id = N::NewStar,
         .name = "NewStar",
         .parent = N::NewSticker,
         .make = Star({0.0f, 0.0f}, kStar),
         .binds = {Bind<&TaskWidget::m_NewStar>()}},
        {.id = N::NewStarLabel,
         .name = "NewStarLabel",
         .parent = N::NewSticker,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // The label is a sibling of the star, not its child, so it stays upright while the
             // star turns. The shadow is a sibling for a like reason: under the star, its offset
             // of {4, -4} would circle round with it.
             layout::Stretch(rect);
             layout::WriteTerm(text, "Tasks/new_task", 28.0f, engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
         }),
         .binds = {Bind<&TaskWidget::m_NewStarLabel>()}},
        {.id = N::SwipeParent,
         .name = "SwipeParent",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::RectMask2D>([](ui::RectTransform& rect, ui::RectMask2D&) {
             // As tall as the row, so the old look is clipped only at the side. At 1055 it is
             // wider than the 960 row and at first cuts nothing off.
             layout::Pin(rect, {0.0f, 0.5f}, {TaskWidget::SwipeWidth, TaskListSection::RowHeight - 10.0f});
             // With the pivot on the left edge, a change of width moves only the right edge.
             // Narrowing the clip therefore wipes the old look away from the right while the rest
             // of it stays in place.
             rect.SetPivot({0.0f, 0.5f});
         }),
         .active = false,
         .binds = {Bind<&TaskWidget::m_SwipeParent>()}},
        {.id = N::SwipeSwooshMask,
         .name = "SwipeSwooshMask",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // This is a plain image without a mask component: it tints the row but does not clip
             // the swoosh, which can start beyond the row's edge. Hiding it hides the swoosh as
             // well, its child.
             layout::Stretch(rect);
             layout::Paint(image, kSwipeMask);
         }),
         .active = false,
         .binds = {Bind<&TaskWidget::m_SwipeSwooshMask>()}},
        {.id = N::SwipeSwoosh,
         .name = "SwipeSwoosh",
         .parent = N::SwipeSwooshMask,
         .make = Picture({0.0f, 0.5f}, {kSwooshWidth, TaskListSection::RowHeight - 10.0f},
                         {TaskWidget::SwooshFromX, 0.0f}, kShine),
         .binds = {Bind<&TaskWidget::m_SwipeSwoosh>()}},
    };
    // The address comes from the same constant that callers use to ask for the template, so the
    // two cannot drift apart. The nodes are static like the table, which keeps them alive for as
    // long as it can refer to them.
    static const assets::TemplateTable table{.address = kTaskWidget.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& VizurLevelTaskRibbonTemplate() {
    // The XP-level ribbon is the one with the Level node. The list is returned by value, so it is
    // kept in a static of its own for the table.
    static const std::vector<assets::TemplateNode> nodes = RibbonNodes(kXPBand, true);
    static const assets::TemplateTable table{.address = kVizurLevelTaskRibbon.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& LockedTaskRibbonTemplate() {
    // The same layout in the other colour, without the level; the countdown goes in the shared
    // TimerLabel.
    static const std::vector<assets::TemplateNode> nodes = RibbonNodes(kLockBand, false);
    static const assets::TemplateTable table{.address = kLockedTaskRibbon.address, .nodes = nodes};
    return table;
}
