/*
 * Builds the template rows for what surrounds the letter ring: hint frame, combo gauge, counters,
 * banner, pin-point prompt and score effects. Each row names a node and its parent, gives a
 * function that adds and lays out the components, and may bind the node to a field of a component
 * elsewhere in the scene. The helpers append to one shared vector, so the order of calls becomes
 * the order of rows, which is also the drawing order. The layout functions run later, when the
 * template is built, and so must own whatever values they capture.
 */
#include "Gameplay/Level/GameplaySceneParts.h"

#include "Gameplay/Combo/ComboGauge.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Effects/LevelCoinCounter.h"
#include "Gameplay/Effects/ScoreManagerNodes.h"
#include "Gameplay/Hints/HintFrame.h"
#include "Gameplay/Level/GameplaySceneNodes.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/Variations/BottomVariationBanner.h"
#include "Gameplay/Variations/InLevelCounter.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/InputUtils.h"
#include "Utilities/Screens/ScreenLayout.h"

using assets::Add;
using assets::Bind;
using layout::HangFromTop;
using layout::Paint;
using layout::Stretch;
using layout::Write;

namespace {

using N = GameplaySceneNode;
using Vector2 = engine::Vector2;

// Backs the hint frame, the counters, the banner and the pin-point info; its alpha of 0.85 lets
// the scene show through slightly.
constexpr engine::Color kPanel{0.08f, 0.10f, 0.18f, 0.85f};
constexpr engine::Color kBarBack{0.05f, 0.06f, 0.10f, 1};
constexpr engine::Color kBadgeBack{0.14f, 0.18f, 0.30f, 1};
constexpr engine::Color kUndo{0.20f, 0.42f, 0.70f, 1};
constexpr engine::Color kClose{0.80f, 0.22f, 0.22f, 1};
constexpr engine::Color kWhite = engine::Color::white();

// The gauge rests this far in from the right edge, between the ring and the right-hand hint buttons' column,
// above their top row; the meter slides it out by its hidden x, wholly off the screen.
constexpr Vector2 kGaugeSize{180, 170};
constexpr float kGaugeInset = 15;
// Measured from the bottom of the screen: with its height of 170 the gauge spans 600 to 770.
constexpr float kGaugeY = 600;
constexpr float kBarHeight = 36;
constexpr float kBadgeSize = 80;
// The counters at the top, under the status line and above the board; the coin counter in the right corner.
constexpr Vector2 kCounterSize{220, 56};
// Both offsets are panel centres counted from the middle of the screen. At a width of 220 the
// collection panel spans -410 to -190 and the token panel -150 to 70, which leaves 40 between
// them; a wider counter needs new offsets.
constexpr float kCollectionCounterX = -300;
constexpr float kTokenCounterX = -40;
constexpr Vector2 kCoinCounterSize{240, 50};
// The pin-point hint's info stands over the ring's middle, its close button below it.
constexpr Vector2 kPinPointInfoSize{820, 120};
// Both heights are bottom edges: the info spans 330 to 450 and the close button 140 to 240, so 90
// stay free between them.
constexpr float kPinPointInfoY = 330;
constexpr Vector2 kCloseSize{260, 100};
constexpr float kCloseY = 140;

// A rectangle of `size` at its anchor (a point of the parent, a fraction of it), its pivot there moved by `at`.
void Place(ui::RectTransform& rect, Vector2 anchor, Vector2 pivot, Vector2 size, Vector2 at) {
    // With both anchors on one point, the size delta is the full size of the rectangle. Anchors
    // set apart would add the parent's stretch to it.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
}

// A stage of the bar, filled from its left end as far as its right anchor reaches.
void FromLeftEnd(ui::RectTransform& rect) {
    // Both anchors start at the left edge with no extra size, so the stage begins with zero width
    // at full height. Moving the right anchor's x to 0.4 on the bar of 180 makes it 72 wide, with
    // no size to recompute.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

// A coloured rectangle that fills its parent unless given another shape. The shape is a plain
// function pointer, so a lambda passed here must capture nothing; rows that need a captured value,
// such as the counter panels, call Add themselves.
auto Plate(engine::Color color, void (*shape)(ui::RectTransform&) = Stretch) {
    return Add<ui::RectTransform, ui::Image>([color, shape](ui::RectTransform& rect, ui::Image& image) {
        shape(rect);
        Paint(image, color);
    });
}

// Captures the pointer and not the characters, so the words must outlive the template; string
// literals do. Labels that start empty or with a placeholder get their text at run time.
auto Label(const char* words, float fontSize, engine::Color color) {
    return Add<ui::RectTransform, ui::Text>([words, fontSize, color](ui::RectTransform& rect, ui::Text& text) {
        Stretch(rect);
        Write(text, words, fontSize, color);
    });
}

// Appends in the given order, which the drawing order relies on.
void AddRows(std::vector<assets::TemplateNode>& rows, std::initializer_list<assets::TemplateNode> more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

void HintFrameRows(std::vector<assets::TemplateNode>& rows) {
    AddRows(rows, {
        {.id = N::HintFrame,
         .name = "HintFrame",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, HintFrame>([](ui::RectTransform& rect, ui::Image& image, HintFrame&) {
             // Spans 880 to 980 from the bottom, clear of the gauge that ends at 770.
             Place(rect, {0.5f, 0}, {0.5f, 0}, {700, 100}, {0, 880});
             Paint(image, kPanel);
         }),
         .active = false,
         .binds = {Bind<&WordManager::m_HintFrame>(N::WordPlay)}},
        {.id = N::HintFrameLabel, .name = "Label", .parent = N::HintFrame, .make = Label("", 40, kWhite)},
    });
}

// The ComboGauge component sits on an outer node that stays active, while all that is visible
// hangs from the inactive Gauge child bound as its meter. The component can therefore show and
// hide the gauge without switching itself off.
void ComboGaugeRows(std::vector<assets::TemplateNode>& rows) {
    using G = ComboGauge;
    // Siblings are drawn in row order: the rainbow stage comes after the green one and covers it
    // where both are filled, and each glow lies over its own stage.
    AddRows(rows, {
        {.id = N::ComboGauge,
         .name = "ComboGauge",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ComboGauge>([](ui::RectTransform& rect, ComboGauge&) {
             // The pivot lies outside the rectangle, at 1 + 15/180 of its width. With that point
             // on the right screen edge and x at 0, the gauge's own right edge rests 15 further
             // in, so the resting position is simply x = 0.
             Place(rect, {1, 0}, {1 + kGaugeInset / kGaugeSize.x, 0}, kGaugeSize, {0, kGaugeY});
         })},
        {.id = N::Gauge,
         .name = "Gauge",
         .parent = N::ComboGauge,
         .make = Add<ui::RectTransform>(Stretch),
         .active = false,
         .binds = {Bind<&G::m_ComboMeter>(N::ComboGauge)}},
        {.id = N::GaugeTitle,
         .name = "Title",
         .parent = N::Gauge,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             HangFromTop(rect, {kGaugeSize.x, 36}, 0);
             Write(text, "Combo", 28, kWhite);
         })},
        {.id = N::GaugeBar,
         .name = "Bar",
         .parent = N::Gauge,
         .make = Plate(kBarBack, [](ui::RectTransform& rect) {
             // Stretches across the gauge's width and keeps a fixed height, so that the stages
             // inside can be set as fractions of it.
             rect.SetAnchorMin({0, 0});
             rect.SetAnchorMax({1, 0});
             rect.SetPivot({0.5f, 0});
             rect.SetSizeDelta({0, kBarHeight});
             rect.SetAnchoredPosition({0, 0});
         })},
        {.id = N::GaugeGreen, .name = "FillGreen", .parent = N::GaugeBar, .make = Plate(ComboGauge::kGreen, FromLeftEnd),
         .binds = {Bind<&G::m_FillGreen>(N::ComboGauge)}},
        {.id = N::GaugeGreenGlow, .name = "FillGreenGlow", .parent = N::GaugeBar, .make = Plate(kWhite, FromLeftEnd),
         .binds = {Bind<&G::m_FillGreenGlow>(N::ComboGauge)}},
        {.id = N::GaugeRainbow, .name = "FillRainbow", .parent = N::GaugeBar, .make = Plate(ComboGauge::kRainbow, FromLeftEnd),
         .binds = {Bind<&G::m_FillRainbow>(N::ComboGauge)}},
        {.id = N::GaugeRainbowGlow, .name = "FillRainbowGlow", .parent = N::GaugeBar, .make = Plate(kWhite, FromLeftEnd),
         .binds = {Bind<&G::m_FillRainbowGlow>(N::ComboGauge)}},
        {.id = N::GaugeBadge,
         .name = "Badge",
         .parent = N::Gauge,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
             // Starts 8 above the bar: 36 + 8 = 44, and with a size of 80 it ends at 124. The
             // title takes the top 36 of 170, from 134 up, which leaves 10 between them; a larger
             // badge or bar uses up that gap.
             Place(rect, {0, 0}, {0, 0}, {kBadgeSize, kBadgeSize}, {0, kBarHeight + 8});
         }),
         .binds = {Bind<&G::m_TopBg>(N::ComboGauge)}},
        {.id = N::GaugeBadgeBack, .name = "Back", .parent = N::GaugeBadge, .make = Plate(kBadgeBack)},
        {.id = N::GaugeRainbowFx,
         .name = "RainbowFx",
         .parent = N::GaugeBadge,
         .make = Plate(ComboGauge::kRainbowFx, [](ui::RectTransform& rect) {
             // At nine tenths of the badge this is 72 wide, centred with 4 left on each side.
             Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {kBadgeSize * 0.9f, kBadgeSize * 0.9f}, {0, 0});
         }),
         .binds = {Bind<&G::m_TopRainbowFX>(N::ComboGauge)}},
        {.id = N::GaugeBadgeGreen, .name = "TopFillGreen", .parent = N::GaugeBadge, .make = Plate(ComboGauge::kGreen),
         .binds = {Bind<&G::m_TopFillGreen>(N::ComboGauge)}},
        {.id = N::GaugeBadgeRainbow, .name = "TopFillRainbow", .parent = N::GaugeBadge, .make = Plate(ComboGauge::kRainbow),
         .binds = {Bind<&G::m_TopFillRainbow>(N::ComboGauge)}},
        {.id = N::GaugeMultiplier, .name = "Multiplier", .parent = N::GaugeBadge, .make = Label("1x", 36, kWhite),
         .binds = {Bind<&G::m_ComboMultiplier>(N::ComboGauge)}},
        {.id = N::GaugeCoin,
         .name = "Coin",
         .parent = N::GaugeBadge,
         .make = Plate(layout::kCoinColour, [](ui::RectTransform& rect) {
             Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {kBadgeSize / 2, kBadgeSize / 2}, {0, 0});
         }),
         .active = false,
         .binds = {Bind<&G::m_ComboCoin>(N::ComboGauge)}},
        {.id = N::GaugeUndo,
         .name = "UndoHint",
         .parent = N::Gauge,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, LevelSideButton>(
             [](ui::RectTransform& rect, ui::Image& image, ui::Button&, LevelSideButton& side) {
                 // Mirrors the badge at the right end of the gauge, at the same height. Two
                 // squares of 80 in a width of 180 leave 20 between them.
                 Place(rect, {1, 0}, {1, 0}, {kBadgeSize, kBadgeSize}, {0, kBarHeight + 8});
                 image.SetColor(kUndo);
                 // Of the nodes laid out here, those with a Button are put on the UI layer: this
                 // one and the pin-point close button.
                 rect.gameObject()->SetLayer(InputUtils::kUILayer);
                 // The button has its hint type from the start, and the row also binds the node's
                 // own Button into its LevelSideButton.
                 side.CarryHint(ComboMeter::kUndoHintType);
             }),
         .active = false,
         .binds = {Bind<&G::m_UndoHintButton>(N::ComboGauge), Bind<&LevelSideButton::m_Button>(N::GaugeUndo)}},
        {.id = N::GaugeUndoLabel, .name = "Label", .parent = N::GaugeUndo, .make = Label("Undo", 26, kWhite)},
    });
}

// Describes one counter, so that the collection and token counters share the same rows. The four
// node ids have one type and are filled by position, so swapping two of them compiles but ties the
// wrong nodes together.
struct CounterNodes {
    N holder;
    N panel;
    N icon;
    N value;
    const char* name;
    // Where the panel rests beside the other counter.
    float x;
    // Binds the holder to its WordManager field. It is passed in ready-made because Bind takes the
    // field as a template argument, which cannot be chosen at run time.
    assets::Binding toWords;
};

// A counter's holder stays active at the top of the screen, so that its view runs while the panel is out.
void CounterRows(std::vector<assets::TemplateNode>& rows, const CounterNodes& nodes) {
    // The holder has no size, so anchors inside it all fall on the top centre of the screen, and
    // the panel's x counts from there.
    AddRows(rows, {
        {.id = nodes.holder,
         .name = nodes.name,
         .parent = N::Root,
         .make = Add<ui::RectTransform, InLevelCounter>([](ui::RectTransform& rect, InLevelCounter&) { HangFromTop(rect, {0, 0}, 0); }),
         .binds = {nodes.toWords}},
        {.id = nodes.panel,
         .name = "Panel",
         .parent = nodes.holder,
         .make = Add<ui::RectTransform, ui::Image>([x = nodes.x](ui::RectTransform& rect, ui::Image& image) {
             // The offset is copied into the lambda because `nodes` refers to a temporary of the
             // caller that is gone when the template is built. The panel starts at its hidden
             // height and inactive, so it can slide in from there.
             Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, kCounterSize, {x, InLevelCounter::kHiddenY});
             Paint(image, kPanel);
         }),
         .active = false,
         .binds = {Bind<&InLevelCounter::m_Panel>(nodes.holder)}},
        {.id = nodes.icon,
         .name = "Icon",
         .parent = nodes.panel,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // A square of 44 set 8 in from the left, with 6 left above and below in a panel 56
             // high. The value label stretches over the whole panel, icon included, so its text is
             // laid out on the full width.
             Place(rect, {0, 0.5f}, {0, 0.5f}, {44, 44}, {8, 0});
             Paint(image, layout::kCoinColour);
         }),
         .binds = {Bind<&InLevelCounter::m_Icon>(nodes.holder)}},
        {.id = nodes.value, .name = "Value", .parent = nodes.panel, .make = Label("0", 34, kWhite),
         .binds = {Bind<&InLevelCounter::m_ValueLabel>(nodes.holder)}},
    });
}

// The holder stretches over the screen so that the panel can hang from its top right corner, 20 in
// and 70 down. Unlike the other counters this one starts active, and it is bound only within its
// own component.
void CoinCounterRows(std::vector<assets::TemplateNode>& rows) {
    AddRows(rows, {
        {.id = N::CoinCounter,
         .name = "CoinCounter",
         .parent = N::Root,
         .make = Add<ui::RectTransform, LevelCoinCounter>([](ui::RectTransform& rect, LevelCoinCounter&) { Stretch(rect); })},
        {.id = N::CoinPanel,
         .name = "Panel",
         .parent = N::CoinCounter,
         .make = Plate(kPanel, [](ui::RectTransform& rect) { Place(rect, {1, 1}, {1, 1}, kCoinCounterSize, {-20, -70}); }),
         .binds = {Bind<&LevelCoinCounter::m_Panel>(N::CoinCounter)}},
        {.id = N::CoinLabel, .name = "Label", .parent = N::CoinPanel, .make = Label("", 34, layout::kCoinColour),
         .binds = {Bind<&LevelCoinCounter::m_Label>(N::CoinCounter)}},
    });
}

// Apart from the score effects, these parts start inactive and are bound to WordManager, which can
// reach them while they are off. The info and the close button are separate children of the root,
// so each has to be switched on and off by itself.
void BannerAndPinPointRows(std::vector<assets::TemplateNode>& rows) {
    AddRows(rows, {
        {.id = N::VariationBanner,
         .name = "VariationBanner",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, BottomVariationBanner>(
             [](ui::RectTransform& rect, ui::Image& image, BottomVariationBanner&) {
                 // Rests on the bottom edge and reaches up to 90, below the close button that
                 // starts at 140.
                 Place(rect, {0.5f, 0}, {0.5f, 0}, {700, 90}, {0, 0});
                 Paint(image, kPanel);
             }),
         .active = false,
         .binds = {Bind<&WordManager::m_BottomVariationBanner>(N::WordPlay)}},
        {.id = N::VariationLabel, .name = "Label", .parent = N::VariationBanner, .make = Label("", 36, kWhite),
         .binds = {Bind<&BottomVariationBanner::m_Label>(N::VariationBanner)}},
        {.id = N::PinPointInfo,
         .name = "PinPointInfo",
         .parent = N::Root,
         .make = Plate(kPanel, [](ui::RectTransform& rect) {
             Place(rect, {0.5f, 0}, {0.5f, 0}, kPinPointInfoSize, {0, kPinPointInfoY});
         }),
         .active = false,
         .binds = {Bind<&WordManager::m_PinPointHintInfoDialog>(N::WordPlay)}},
        {.id = N::PinPointInfoText, .name = "Text", .parent = N::PinPointInfo, .make = Label("Tap a tile to reveal its letter", 40, kWhite)},
        {.id = N::PinPointClose,
         .name = "PinPointClose",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             Place(rect, {0.5f, 0}, {0.5f, 0}, kCloseSize, {0, kCloseY});
             image.SetColor(kClose);
             rect.gameObject()->SetLayer(InputUtils::kUILayer);
         }),
         .active = false,
         .binds = {Bind<&WordManager::m_PinPointHintCloseButton>(N::WordPlay)}},
        {.id = N::PinPointCloseLabel, .name = "Label", .parent = N::PinPointClose, .make = Label("Close", 36, kWhite)},
        // Made as the score effects' own template, so that the coins it flies are drawn over everything.
        {.id = N::ScoreEffects,
         .name = "ScoreManager",
         .parent = N::Root,
         .make = [](engine::GameObject& node) { assets::TemplateBuilder::Build(kScoreManager.table(), node); }},
    });
}

}  // namespace

// The rows name Root and WordPlay as parent or bind target but do not create them, so they work
// only in a table that has both nodes. The calls follow the order of the GameplaySceneNode values;
// moving one changes what is drawn over what, and the score effects must stay last.
std::vector<assets::TemplateNode> GameplaySceneAroundRows() {
    std::vector<assets::TemplateNode> rows;
    HintFrameRows(rows);
    ComboGaugeRows(rows);
    // The ids go in as holder, panel, icon and value, the order of the fields in CounterNodes.
    CounterRows(rows, {N::CollectionCounter, N::CollectionPanel, N::CollectionIcon, N::CollectionValue,
                       "CollectionCounter", kCollectionCounterX,
                       Bind<&WordManager::m_CollectionCurrencyWidget>(N::WordPlay)});
    CounterRows(rows, {N::TokenCounter, N::TokenPanel, N::TokenIcon, N::TokenValue, "EventTokenCounter", kTokenCounterX,
                       Bind<&WordManager::m_EventTokenWidget>(N::WordPlay)});
    CoinCounterRows(rows);
    BannerAndPinPointRows(rows);
    return rows;
}
