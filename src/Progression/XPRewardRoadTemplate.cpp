/*
 * Describes the node trees of the reward roads, their items and panels, and the level-up screens
 * as static tables, each built the first time its function is called. A node names its parent,
 * adds and places its components in make, and uses binds to connect them to fields of the script
 * on the tree's root. Trees refer to one another by address: a road names its item and level-up
 * screens, and an item its instructions and VIP panel. The Vizur and friends variants share
 * templates and differ in the addresses passed in and, for the instructions, in a few rows changed
 * afterwards.
 */
#include <vector>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Progression/XPLevelUpScreen.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadInstructions.h"
#include "Progression/XPRewardRoadItem.h"
#include "Progression/XPRewardRoadNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;
using assets::BindTemplate;

constexpr engine::Color kRoad{0.20f, 0.24f, 0.36f, 1.0f};
constexpr engine::Color kBar{0.12f, 0.14f, 0.22f, 1.0f};
constexpr engine::Color kFill{0.55f, 0.38f, 0.85f, 1.0f};
// Background of the instruction card, and also the colour of an item's sub text.
constexpr engine::Color kCard{0.93f, 0.88f, 0.78f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.20f, 0.15f, 1.0f};
// Shared by the level badge, the instruction panels' character and the big level on the level-up
// screens.
constexpr engine::Color kBadge{0.36f, 0.28f, 0.55f, 1.0f};
constexpr engine::Color kClaim{0.30f, 0.62f, 0.28f, 1.0f};
// Also the text colour of the friends panel's heart values, so a change here shows there too.
constexpr engine::Color kClose{0.62f, 0.25f, 0.22f, 1.0f};
// Fully transparent: an item's root carries an image without drawing a background.
constexpr engine::Color kNone{0.0f, 0.0f, 0.0f, 0.0f};

// Starts empty because the script bound to it writes the text at run time. The arguments are
// captured by value, since the returned maker runs after this call has ended.
auto Label(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 at, float fontSize, engine::Color colour) {
    return Add<ui::RectTransform, ui::Text>([=](ui::RectTransform& rect, ui::Text& text) {
        layout::Pin(rect, anchor, size, at);
        layout::Write(text, "", fontSize, colour);
    });
}

// For fixed captions that no script field is bound to or rewrites. The term is kept as a pointer,
// so it must outlive the table; string literals do.
auto TermLabel(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 at, float fontSize, const char* term) {
    return Add<ui::RectTransform, ui::Text>([=](ui::RectTransform& rect, ui::Text& text) {
        layout::Pin(rect, anchor, size, at);
        layout::WriteTerm(text, term, fontSize, engine::Color::white());
    });
}

// Sets a colour and no sprite. Of the images made here, RewardIcon is given its sprite later, by
// the item's ConfigureLevel.
auto Picture(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 at, engine::Color colour) {
    return Add<ui::RectTransform, ui::Image>([=](ui::RectTransform& rect, ui::Image& image) {
        layout::Pin(rect, anchor, size, at);
        layout::Paint(image, colour);
    });
}

// A bar that grows from its left end: the road sets its x and width.
auto LeftBar(float height, engine::Color colour) {
    return Add<ui::RectTransform, ui::Image>([=](ui::RectTransform& rect, ui::Image& image) {
        // With both anchors and the pivot on the left edge, a wider size extends only to the right
        // and the left end stays in place.
        rect.SetAnchorMin({0.0f, 0.5f});
        rect.SetAnchorMax({0.0f, 0.5f});
        rect.SetPivot({0.0f, 0.5f});
        // No width until a script sets one, so nothing is drawn before the first update of the
        // progress.
        rect.SetSizeDelta({0.0f, height});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        layout::Paint(image, colour);
    });
}

// Both roads are the one road screen, each under its own address with its own item.
template <const ScreenDesc& Road, const ScreenDesc& Item>
const assets::TemplateTable& RoadTable() {
    using N = XPRewardRoadNode;
    // Each pair of descriptions makes its own instance of this function and so its own static
    // nodes and table. The rows follow the order of XPRewardRoadNode, with parents ahead of their
    // children.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::CanvasGroup, XPRewardRoad>([](ui::RectTransform& rect, ui::CanvasGroup&,
                                                                          XPRewardRoad&) { layout::Stretch(rect); }),
         .active = false,
         .binds = {Bind<&XPRewardRoad::m_Fader>(),
                   BindTemplate<&XPRewardRoad::m_RewardRoadItemPrefab>(Item.address),
                   BindTemplate<&XPRewardRoad::m_LevelUpPrefab>(kXPLevelUpScreen.address),
                   BindTemplate<&XPRewardRoad::m_VIPXPChestScreenPrefab>(kVIPXPChestScreen.address)}},
        {.id = N::Contents,
         .name = "Contents",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Covers the whole root, with the scroll view inside it. The title and close button
             // hang from the root instead, so they stay put while the road scrolls.
             layout::Stretch(rect);
             layout::Block(image, kRoad);
         }),
         .binds = {Bind<&XPRewardRoad::m_Contents>()}},
        {.id = N::ScrollView,
         .name = "ScrollView",
         .parent = N::Contents,
         .make = Add<ui::RectTransform, ui::ScrollRect>([](ui::RectTransform& rect, ui::ScrollRect& scroll) {
             layout::Stretch(rect);
             // The road moves sideways only, and clamped movement stops it at its ends without
             // overshoot.
             scroll.SetVertical(false);
             scroll.SetMovementType(ui::ScrollRect::MovementType::Clamped);
         }),
         .binds = {Bind<&XPRewardRoad::m_ScrollView>()}},
        // Hung from the view's right edge: its anchored x is how far the road has scrolled past the view.
        {.id = N::ScrollContents,
         .name = "ScrollContents",
         .parent = N::ScrollView,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
             // Anchored to the full height of the right edge with the pivot on its own left side.
             // At x 0 the content begins just outside the view, and at minus the view's width its
             // start meets the left edge. The item's Layout counts on this when it adds half the
             // canvas to find the distance from the middle.
             rect.SetAnchorMin({1.0f, 0.0f});
             rect.SetAnchorMax({1.0f, 1.0f});
             rect.SetPivot({0.0f, 0.5f});
             // Height 0 here means exactly the view's height, because the anchors stretch; the
             // width starts at nothing.
             rect.SetSizeDelta({0.0f, 0.0f});
         }),
         .binds = {Bind<&XPRewardRoad::m_ScrollContents>()}},
        {.id = N::Bar,
         .name = "Bar",
         .parent = N::ScrollContents,
         .make = LeftBar(40.0f, kBar),
         .binds = {Bind<&XPRewardRoad::m_Bar>()}},
        {.id = N::BarFilling,
         .name = "BarFilling",
         .parent = N::ScrollContents,
         .make = LeftBar(28.0f, kFill),
         .binds = {Bind<&XPRewardRoad::m_BarFilling>()}},
        {.id = N::CurrentXPIndicator,
         .name = "CurrentXPIndicator",
         .parent = N::ScrollContents,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
             // Measured from the content's left end like the two bars, so one x means the same
             // place for all three. It sits 70 above their middle line.
             rect.SetAnchorMin({0.0f, 0.5f});
             rect.SetAnchorMax({0.0f, 0.5f});
             rect.SetSizeDelta({300.0f, 60.0f});
             rect.SetAnchoredPosition({0.0f, 70.0f});
         }),
         .binds = {Bind<&XPRewardRoad::m_CurrentXPIndicator>()}},
        {.id = N::CurrentXP,
         .name = "CurrentXP",
         .parent = N::CurrentXPIndicator,
         .make = Label({0.5f, 0.5f}, {300.0f, 60.0f}, {}, 40.0f, engine::Color::white()),
         .binds = {Bind<&XPRewardRoad::m_CurrentXP>()}},
        {.id = N::ItemsParent,
         .name = "Items",
         .parent = N::ScrollContents,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .binds = {Bind<&XPRewardRoad::m_ItemsParent>()}},
        {.id = N::Title,
         .name = "Title",
         .parent = N::Root,
         .make = Label({0.5f, 1.0f}, {900.0f, 100.0f}, {0.0f, -260.0f}, 64.0f, engine::Color::white()),
         .binds = {Bind<&XPRewardRoad::m_Title>()}},
        {.id = N::CloseButton,
         .name = "CloseButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image,
                                                                  ui::Button&) {
             // Held to the bottom middle of the root and lifted 200, so its place doesn't depend
             // on the screen's height.
             layout::Pin(rect, {0.5f, 0.0f}, {360.0f, 120.0f}, {0.0f, 200.0f});
             layout::Block(image, kClose);
         }),
         .binds = {Bind<&XPRewardRoad::m_CloseButton>()}},
        {.id = N::CloseLabel,
         .name = "Label",
         .parent = N::CloseButton,
         .make = TermLabel({0.5f, 0.5f}, {360.0f, 120.0f}, {}, 48.0f, "UI/close")},
    };
    // Declared after the nodes it takes; both are static, so the reference handed out stays valid
    // for the rest of the run.
    static const assets::TemplateTable table{.address = Road.address, .nodes = nodes};
    return table;
}

// One item layout for both roads. The instructions prefab is a parameter because each road has its
// own panel, while the VIP panel is the same address for both.
template <const ScreenDesc& Item, const ScreenDesc& Instructions>
const assets::TemplateTable& ItemTable() {
    using N = XPRewardRoadItemNode;
    using I = XPRewardRoadItem;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, I>([](ui::RectTransform& rect, ui::Image& image,
                                                                     ui::Button&, I&) {
             // Anchored to the left end of the items' parent, so the x that Layout writes counts
             // from the start of the road. Layout keeps the y given here.
             layout::Pin(rect, {0.0f, 0.5f}, {400.0f, 900.0f}, {});
             layout::Block(image, kNone);
         }),
         .active = false,
         .binds = {BindTemplate<&I::m_InstructionsPrefab>(Instructions.address),
                   BindTemplate<&I::m_VIPPrefab>(kVizurXPRewardRoadVIP.address)}},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::CanvasGroup>([](ui::RectTransform& rect, ui::CanvasGroup&) {
             // The name and sub text are children of this group, so Layout fades and shrinks them
             // together through one alpha and one scale.
             layout::Pin(rect, {0.5f, 0.5f}, {400.0f, 200.0f}, {0.0f, 330.0f});
         }),
         .binds = {Bind<&I::m_Header>()}},
        {.id = N::RewardName,
         .name = "RewardName",
         .parent = N::Header,
         .make = Label({0.5f, 0.5f}, {400.0f, 100.0f}, {0.0f, 40.0f}, 44.0f, engine::Color::white()),
         .binds = {Bind<&I::m_RewardName>()}},
        {.id = N::SubText,
         .name = "SubText",
         .parent = N::Header,
         .make = Label({0.5f, 0.5f}, {400.0f, 70.0f}, {0.0f, -50.0f}, 36.0f, kCard),
         .binds = {Bind<&I::m_SubText>()}},
        {.id = N::IconParent,
         .name = "IconParent",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
             // Holds the reward icon and also receives the copied instructions or VIP panel, so
             // Layout's scale applies to either. The 260 wide icon goes from 338 in the middle of
             // the view to 208 at the far end of the scaling.
             layout::Pin(rect, {0.5f, 0.5f}, {300.0f, 300.0f}, {0.0f, 60.0f});
         }),
         .binds = {Bind<&I::m_ItemIconParent>()}},
        {.id = N::RewardIcon,
         .name = "RewardIcon",
         .parent = N::IconParent,
         .make = Picture({0.5f, 0.5f}, {260.0f, 260.0f}, {}, engine::Color::white()),
         .binds = {Bind<&I::m_RewardIcon>()}},
        {.id = N::LevelBadge,
         .name = "LevelBadge",
         .parent = N::Root,
         .make = Picture({0.5f, 0.5f}, {110.0f, 110.0f}, {0.0f, -160.0f}, kBadge),
         .binds = {Bind<&I::m_XPLevelIcon>()}},
        {.id = N::LevelNumber,
         .name = "LevelNumber",
         .parent = N::LevelBadge,
         .make = Label({0.5f, 0.5f}, {110.0f, 110.0f}, {}, 48.0f, engine::Color::white()),
         .binds = {Bind<&I::m_LevelNumber>()}},
        {.id = N::ClaimButton,
         .name = "ClaimButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image,
                                                                  ui::Button&) {
             // Starts inactive and stays so until UpdateClaimable finds that the level can be
             // claimed.
             layout::Pin(rect, {0.5f, 0.5f}, {260.0f, 100.0f}, {0.0f, -300.0f});
             layout::Block(image, kClaim);
         }),
         .active = false,
         .binds = {Bind<&I::m_ClaimButton>()}},
        {.id = N::ClaimLabel,
         .name = "Label",
         .parent = N::ClaimButton,
         .make = TermLabel({0.5f, 0.5f}, {260.0f, 100.0f}, {}, 44.0f, "UI/claim")},
    };
    static const assets::TemplateTable table{.address = Item.address, .nodes = nodes};
    return table;
}

// Where the character and the card stand on a tall phone and on a wide one.
std::vector<LayoutConfig> CharacterLayout() {
    // LayoutConfig::Get blends these two records for ratios between them and keeps the nearer one
    // outside. At 0.5 the character's x is about -68.9 and its multiplier about 0.24.
    return {{.ratio = 0.45f, .scale = 0.8f, .multiplier = 0.2f, .position = {-60.0f, 320.0f}},
            {.ratio = 0.5625f, .scale = 1.0f, .multiplier = 0.3f, .position = {-80.0f, 320.0f}}};
}
std::vector<LayoutConfig> CardLayout() {
    // The multipliers are half the character's, so the card slides half as far and the character
    // seems nearer. At ratio 0.5625 a panel 200 off the middle moves the character by 60 and the
    // card by 30.
    return {{.ratio = 0.45f, .scale = 0.8f, .multiplier = 0.1f, .position = {60.0f, -40.0f}},
            {.ratio = 0.5625f, .scale = 1.0f, .multiplier = 0.15f, .position = {80.0f, -40.0f}}};
}

// Rows common to both instruction panels. The panel type must have m_Card, m_CardLayout, m_Line1
// and m_Line2. The result is a vector by value, not a static table, because the callers still
// change and extend it.
template <class Panel>
std::vector<assets::TemplateNode> InstructionNodes(const char* character) {
    using N = XPRewardRoadInstructionsNode;
    // The callers reach into this list by position: row 0 is the root and row 2 the character. A
    // row put in front of either would send their changes to the wrong node. The character has no
    // binding here because its field has a different name in each panel. The places given to the
    // card and character hold only until the panel's first Update, which overwrites both position
    // and scale.
    std::vector<assets::TemplateNode> nodes = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, Panel>([](ui::RectTransform& rect, Panel& panel) {
             layout::Pin(rect, {0.5f, 0.5f}, {400.0f, 600.0f}, {});
             panel.m_CardLayout = CardLayout();
         })},
        {.id = N::Card,
         .name = "Card",
         .parent = N::Root,
         .make = Picture({0.5f, 0.5f}, {380.0f, 420.0f}, {}, kCard),
         .binds = {Bind<&Panel::m_Card>()}},
        {.id = N::Character,
         .name = character,
         .parent = N::Root,
         .make = Picture({0.5f, 0.5f}, {160.0f, 160.0f}, {0.0f, 240.0f}, kBadge)},
        {.id = N::Line1,
         .name = "Line1",
         .parent = N::Card,
         .make = Label({0.5f, 0.5f}, {360.0f, 120.0f}, {0.0f, 130.0f}, 32.0f, kInk),
         .binds = {Bind<&Panel::m_Line1>()}},
        {.id = N::Line2,
         .name = "Line2",
         .parent = N::Card,
         .make = Label({0.5f, 0.5f}, {360.0f, 120.0f}, {0.0f, 0.0f}, 32.0f, kInk),
         .binds = {Bind<&Panel::m_Line2>()}},
    };
    return nodes;
}

}  // namespace

// The road and item descriptions passed here must belong together: the item's address is what the
// road's prefab field is bound to.
const assets::TemplateTable& VizurXPRewardRoadTemplate() {
    return RoadTable<kVizurXPRewardRoad, kVizurXPRewardRoadItem>();
}
const assets::TemplateTable& FriendsXPRewardRoadTemplate() {
    return RoadTable<kFriendsXPRewardRoad, kFriendsXPRewardRoadItem>();
}
const assets::TemplateTable& VizurXPRewardRoadItemTemplate() {
    return ItemTable<kVizurXPRewardRoadItem, kVizurXPRewardRoadInstructions>();
}
// Differs from the Vizur item only in its own address and in the instructions panel it copies.
const assets::TemplateTable& FriendsXPRewardRoadItemTemplate() {
    return ItemTable<kFriendsXPRewardRoadItem, kFriendXPRewardRoadInstructions>();
}

// Takes the shared rows, binds the character to m_Vizur and adds the third line. The list is made
// by a lambda called on the spot, so the changes are finished before the static becomes constant
// and are made only once.
const assets::TemplateTable& VizurXPRewardRoadInstructionsTemplate() {
    using N = XPRewardRoadInstructionsNode;
    using P = VizurXPRewardRoadInstructions;
    static const std::vector<assets::TemplateNode> nodes = [] {
        std::vector<assets::TemplateNode> rows = InstructionNodes<P>("Vizur");
        rows[2].binds = {Bind<&P::m_Vizur>()};
        // Replaces the shared maker as a whole, so the size and card layout have to be given again
        // beside the character's layout. Leaving out the card layout would leave its table empty,
        // and Place would then never move the card.
        rows[0].make = Add<ui::RectTransform, P>([](ui::RectTransform& rect, P& panel) {
            layout::Pin(rect, {0.5f, 0.5f}, {400.0f, 600.0f}, {});
            panel.m_CardLayout = CardLayout();
            panel.m_VizurLayout = CharacterLayout();
        });
        // Added last to match its place in the enum. At -130 it continues the spacing of the first
        // two lines, which stand at 130 and 0.
        rows.push_back({.id = N::Line3,
                        .name = "Line3",
                        .parent = N::Card,
                        .make = Label({0.5f, 0.5f}, {360.0f, 120.0f}, {0.0f, -130.0f}, 32.0f, kInk),
                        .binds = {Bind<&P::m_Line3>()}});
        return rows;
    }();
    static const assets::TemplateTable table{.address = kVizurXPRewardRoadInstructions.address, .nodes = nodes};
    return table;
}

// The friends counterpart: the character is bound to m_Zavuz, and two heart values take the place
// of the third line.
const assets::TemplateTable& FriendXPRewardRoadInstructionsTemplate() {
    using N = XPRewardRoadInstructionsNode;
    using P = FriendXPRewardRoadInstructions;
    static const std::vector<assets::TemplateNode> nodes = [] {
        std::vector<assets::TemplateNode> rows = InstructionNodes<P>("Zavuz");
        rows[2].binds = {Bind<&P::m_Zavuz>()};
        // A full replacement of the shared maker, so the card layout is set again next to the
        // character's.
        rows[0].make = Add<ui::RectTransform, P>([](ui::RectTransform& rect, P& panel) {
            layout::Pin(rect, {0.5f, 0.5f}, {400.0f, 600.0f}, {});
            panel.m_CardLayout = CardLayout();
            panel.m_ZavuzLayout = CharacterLayout();
        });
        // Value1 has the same number as Line3, so this row stands where the Vizur panel has its
        // third line. It must be added before Value2 to keep the rows in enum order.
        rows.push_back({.id = N::Value1,
                        .name = "HeartValueLine1",
                        .parent = N::Card,
                        .make = Label({0.5f, 0.5f}, {200.0f, 60.0f}, {0.0f, 70.0f}, 36.0f, kClose),
                        .binds = {Bind<&P::m_HeartValueLine1>()}});
        rows.push_back({.id = N::Value2,
                        .name = "HeartValueLine2",
                        .parent = N::Card,
                        .make = Label({0.5f, 0.5f}, {200.0f, 60.0f}, {0.0f, -70.0f}, 36.0f, kClose),
                        .binds = {Bind<&P::m_HeartValueLine2>()}});
        return rows;
    }();
    static const assets::TemplateTable table{.address = kFriendXPRewardRoadInstructions.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& VizurXPRewardRoadVIPTemplate() {
    using N = VizurXPRewardRoadVIPNode;
    using P = VizurXPRewardRoadVIP;
    // The level label hangs from the root, while the bar and its text hang from the progress
    // group. As the item leaves the middle, Layout therefore fades the progress and not the level,
    // though the whole panel shrinks with the icon parent.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, P>([](ui::RectTransform& rect, P&) {
             // Carries the script that ConfigureVIP looks for on the copy's root; without it there
             // the stats would not be filled in.
             layout::Pin(rect, {0.5f, 0.5f}, {400.0f, 300.0f}, {});
         })},
        {.id = N::VIPLevel,
         .name = "VIPLevel",
         .parent = N::Root,
         .make = Label({0.5f, 0.5f}, {400.0f, 70.0f}, {0.0f, 100.0f}, 40.0f, engine::Color::white()),
         .binds = {Bind<&P::m_VIPLevel>()}},
        {.id = N::ProgressFade,
         .name = "Progress",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::CanvasGroup>([](ui::RectTransform& rect, ui::CanvasGroup&) {
             // UpdateStats sizes the fill from the width of the bar inside this group, 340, so the
             // bar can be resized here without touching the script. The fill is 28 high in a bar
             // of 36, which leaves a rim of 4 above and below.
             layout::Pin(rect, {0.5f, 0.5f}, {360.0f, 120.0f}, {0.0f, -60.0f});
         }),
         .binds = {Bind<&P::ProgressBarFade>()}},
        {.id = N::Bar,
         .name = "Bar",
         .parent = N::ProgressFade,
         .make = Picture({0.5f, 0.5f}, {340.0f, 36.0f}, {}, kBar),
         .binds = {Bind<&P::m_Bar>()}},
        {.id = N::BarFill, .name = "BarFill", .parent = N::Bar, .make = LeftBar(28.0f, kFill),
         .binds = {Bind<&P::m_BarFill>()}},
        {.id = N::ProgressText,
         .name = "ProgressText",
         .parent = N::ProgressFade,
         .make = Label({0.5f, 0.5f}, {340.0f, 50.0f}, {0.0f, -50.0f}, 32.0f, engine::Color::white()),
         .binds = {Bind<&P::m_ProgressText>()}},
    };
    static const assets::TemplateTable table{.address = kVizurXPRewardRoadVIP.address, .nodes = nodes};
    return table;
}

namespace {

// Both level-up screens share this tree. The flag tells the script which one it is on and switches
// off the "item unlocked" caption for the VIP chest. As the flag is a template argument, each
// screen has its own static table.
template <const ScreenDesc& Screen, bool VIP>
const assets::TemplateTable& LevelUpTable() {
    using N = XPLevelUpScreenNode;
    using S = XPLevelUpScreen;
    // The number is a child of the big level picture, so moving, scaling or hiding the picture
    // takes the number along. The root starts inactive, so a copy shows nothing until it is
    // switched on.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, S>([](ui::RectTransform& rect, S& screen) {
             layout::Stretch(rect);
             // Set while the node is made, so the script knows its kind before the screen is first
             // activated.
             screen.m_IsVIPChestScreen = VIP;
         }),
         .active = false},
        {.id = N::Title,
         .name = "Title",
         .parent = N::Root,
         .make = Label({0.5f, 0.5f}, {900.0f, 120.0f}, {0.0f, 400.0f}, 72.0f, engine::Color::white()),
         .binds = {Bind<&S::m_Title>()}},
        {.id = N::BigLevel,
         .name = "BigLevel",
         .parent = N::Root,
         .make = Picture({0.5f, 0.5f}, {200.0f, 200.0f}, {}, kBadge),
         .binds = {Bind<&S::m_BigLevel>()}},
        {.id = N::BigLevelNumber,
         .name = "BigLevelNumber",
         .parent = N::BigLevel,
         .make = Label({0.5f, 0.5f}, {200.0f, 200.0f}, {}, 96.0f, engine::Color::white()),
         .binds = {Bind<&S::m_BigLevelNumber>()}},
        {.id = N::ItemUnlockedText,
         .name = "ItemUnlockedText",
         .parent = N::Root,
         .make = TermLabel({0.5f, 0.5f}, {600.0f, 80.0f}, {0.0f, -300.0f}, 44.0f, "xp_item_unlocked"),
         .active = !VIP,
         .binds = {Bind<&S::m_ItemUnlockedText>()}},
    };
    static const assets::TemplateTable table{.address = Screen.address, .nodes = nodes};
    return table;
}

}  // namespace

// The address and the flag have to agree: the road binds these two addresses to separate prefab
// fields, one for a normal level-up and one for the VIP chest.
const assets::TemplateTable& XPLevelUpScreenTemplate() { return LevelUpTable<kXPLevelUpScreen, false>(); }
const assets::TemplateTable& VIPXPChestScreenTemplate() { return LevelUpTable<kVIPXPChestScreen, true>(); }
