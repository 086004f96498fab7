/*
 * Describes the gameplay scene as one table of nodes, built on the first request and shared from
 * then on. A row names a node and its parent, adds and lays out its components in a make function,
 * and binds the node into fields of other components, so the level's code finds its parts without
 * searching for them. GameplaySceneRows joins four groups in drawing order: the layers, board and
 * ring area, then the hint slots, then the word play nodes, and last the rows of
 * GameplaySceneAroundRows. Bindings without a node fill fields of the LevelManager on the root;
 * the others name the node whose component takes the reference.
 */
#include <array>
#include <vector>

#include "Gameplay/Combo/ComboGauge.h"
#include "Gameplay/Level/GameplaySceneNodes.h"
#include "Gameplay/Level/GameplaySceneParts.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/BoardCellNodes.h"
#include "Gameplay/Missions/BoardView.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/WordFrame/WordFrameNodes.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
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

// The screen the level is laid out for; a screen of another shape shows all of it, centred.
constexpr engine::Vector2 kReferenceScreen{1080, 1920};
constexpr engine::Color kBackground{0.11f, 0.16f, 0.27f, 1};
// The two mode layers and the pin-point cover are black with an alpha below 1, so they dim what
// lies under them instead of hiding it.
constexpr engine::Color kStoryLayer{0, 0, 0, 0.35f};
constexpr engine::Color kDarkModeLayer{0, 0, 0, 0.3f};
constexpr engine::Color kPinPointCover{0, 0, 0, 0.55f};
constexpr engine::Color kHand{0.98f, 0.80f, 0.62f, 1};
constexpr engine::Vector2 kHandSize{90, 110};
constexpr engine::Color kBoxPanel{1, 1, 1, 0.07f};
// On the 1080 wide reference screen the box leaves 60 units over, 30 on either side when centred.
// The story text is another 120 narrower than the box.
constexpr float kBoxWidth = 1020;
constexpr float kStoryTextWidth = 900;
constexpr float kStoryTextHeight = 200;
// The ring's area rests this high at the bottom of the screen; the ring's centre is in its middle.
constexpr engine::Vector2 kLetterOrbsAreaSize{1080, 760};
// The word frame shows the word being traced in the middle of the ring (the area's resting place is 50 up from
// the bottom), its messages just above.
constexpr float kWordFrameY = 50 + kLetterOrbsAreaSize.y / 2;

constexpr engine::Color kSideButton{0.20f, 0.42f, 0.70f, 1};
constexpr engine::Color kHintsBadge{0.22f, 0.68f, 0.34f, 1};
constexpr engine::Color kAdBadge{0.56f, 0.32f, 0.80f, 1};
constexpr engine::Color kDarkLabel{0.10f, 0.10f, 0.14f, 1};
// The inset is divided by this size to get a pivot, and the row heights are spaced for it: rows
// stand 180 apart, so buttons of 150 leave a gap of 30 between them. A larger size needs new row
// heights too.
constexpr float kSideButtonSize = 150;
constexpr float kBadgeSize = 60;
// The side buttons stand this far in from their edge of the screen while on screen (x = 0), and wholly off
// it at the slide's offscreen x.
constexpr float kSideButtonInset = 15;
// Heights of the side buttons' rows above the bottom of the screen; the shuffle button's is the level's.
constexpr float kSideButtonRowY[] = {150, 330, 510};

// A side button on the left or the right edge, `row` rows up; it slides along x from there.
void PlaceSideButton(ui::RectTransform& rect, bool rightEdge, int row) {
    // Both anchors sit on one point of the screen's bottom edge, at the left or right corner, so
    // the size delta is the button's full size and its position is measured from that corner.
    const float edge = rightEdge ? 1.0f : 0.0f;
    rect.SetAnchorMin({edge, 0});
    rect.SetAnchorMax({edge, 0});
    // A pivot is a fraction of the button's size, so the inset becomes 15 / 150 = 0.1. At the
    // right edge the pivot is 1.1 and the button ends 15 units inside the screen at x = 0; at the
    // left it is -0.1 and the button starts 15 units inside. The slides can therefore use x = 0 as
    // the resting place on both edges, and need to go at least 165 outward to clear the screen.
    const float inset = kSideButtonInset / kSideButtonSize;
    rect.SetPivot({rightEdge ? 1 + inset : -inset, 0.5f});
    rect.SetSizeDelta({kSideButtonSize, kSideButtonSize});
    // The row indexes the heights unchecked, so it must be 0, 1 or 2. With the pivot's y at 0.5
    // the height is that of the button's middle: row 0 covers 75 to 225 above the bottom.
    rect.SetAnchoredPosition({0, kSideButtonRowY[row]});
    rect.gameObject()->SetLayer(InputUtils::kUILayer);
}

// Returns a make function that runs later, when the node is built. It keeps just the pointer to
// the label, so the text must outlive the table; string literals do.
auto SideButtonLabel(const char* label) {
    return Add<ui::RectTransform, ui::Text>([label](ui::RectTransform& rect, ui::Text& text) {
        Stretch(rect);
        Write(text, label, 30, engine::Color::white());
    });
}

// A round badge at the button's upper right corner.
auto Badge(engine::Color color) {
    // Both anchors are the parent's upper right corner, and the offset moves the badge 12 units
    // left and 12 down from it, so it follows the corner if the button's size changes.
    return Add<ui::RectTransform, ui::Image>([color](ui::RectTransform& rect, ui::Image& image) {
        rect.SetAnchorMin({1, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({kBadgeSize, kBadgeSize});
        rect.SetAnchoredPosition({-12, -12});
        Paint(image, color);
    });
}

// The number texts pass empty words here and are bound to the LevelSideButton, while the ad
// badge's text is fixed. As with the labels, the words are kept as a pointer and must outlive the
// table.
auto BadgeText(const char* words, engine::Color color) {
    return Add<ui::RectTransform, ui::Text>([words, color](ui::RectTransform& rect, ui::Text& text) {
        Stretch(rect);
        Write(text, words, 30, color);
    });
}

// Where a hint slot rests and what it carries at first. The row is an index into kSideButtonRowY;
// row 0 at the left edge belongs to the shuffle button, so a slot placed there would cover it.
struct SlotPlace {
    const char* name;
    const char* hintType;
    const char* label;
    bool rightEdge;
    int row;
};

// Slots 0 and 4 hold the types the start sequence gives them, the three between hold the other hints of
// the ring; slots 0, 1 and 4 rest at the right edge, 2 and 3 at the left.
constexpr SlotPlace kSlots[LevelManager::kHintSlots] = {
    {"HintSlot0", LevelManager::kOneHint, "Hint", true, 0},
    {"HintSlot1", "pinPointHint", "Pinpoint", true, 1},
    {"HintSlot2", "multiHint", "Multi", false, 1},
    {"HintSlot3", "wordHint", "Word", false, 2},
    {"HintSlot4", LevelManager::kFriendHint, "Friend", true, 2},
};

// Computes the id from the slot and the part: slot 2 starts two whole blocks of kSideButtonParts
// after HintSlot0. This holds only while the node enum keeps kHintSlots such blocks in a row from
// HintSlot0, with the parts of a block in the order of SideButtonPart.
N SlotNode(std::size_t slot, SideButtonPart part) {
    return static_cast<N>(static_cast<std::size_t>(N::HintSlot0) + slot * kSideButtonParts +
                          static_cast<std::size_t>(part));
}

// A hint slot's rows: the side button carrying its hint type, its label and its badges.
std::array<assets::TemplateNode, kSideButtonParts> HintSlotRows(std::size_t slot) {
    using P = SideButtonPart;
    // Copied, because the make function below captures the place by value and runs after this
    // function has returned. The slot must be below kHintSlots.
    const SlotPlace place = kSlots[slot];
    const N button = SlotNode(slot, P::Button);
    const auto part = [slot](P which) { return SlotNode(slot, which); };
    // The button comes first as the parent of the label and badges. The badges start inactive,
    // which hides the texts under them as well. The five slots bind to the same m_HintButtons,
    // which the level's end reads by slot number, so their order in the table has to match the
    // slot numbers.
    return {{
        {.id = button,
         .name = place.name,
         .parent = N::HintButtons,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, LevelSideButton>(
             [place](ui::RectTransform& rect, ui::Image& image, ui::Button&, LevelSideButton& side) {
                 PlaceSideButton(rect, place.rightEdge, place.row);
                 image.SetColor(kSideButton);
                 side.CarryHint(place.hintType);
             }),
         .binds = {Bind<&LevelManager::m_HintButtons>(), Bind<&LevelSideButton::m_Button>(button)}},
        {.id = part(P::Label), .name = "Label", .parent = button, .make = SideButtonLabel(place.label)},
        {.id = part(P::HintsBadge),
         .name = "HintsBadge",
         .parent = button,
         .make = Badge(kHintsBadge),
         .active = false,
         .binds = {Bind<&LevelSideButton::m_HintsBG>(button)}},
        {.id = part(P::NumHints),
         .name = "NumHints",
         .parent = part(P::HintsBadge),
         .make = BadgeText("", engine::Color::white()),
         .binds = {Bind<&LevelSideButton::m_NumHints>(button)}},
        {.id = part(P::CoinsBadge),
         .name = "CoinsBadge",
         .parent = button,
         .make = Badge(layout::kCoinColour),
         .active = false,
         .binds = {Bind<&LevelSideButton::m_CoinsBG>(button)}},
        {.id = part(P::NumCoins),
         .name = "NumCoins",
         .parent = part(P::CoinsBadge),
         .make = BadgeText("", kDarkLabel),
         .binds = {Bind<&LevelSideButton::m_NumCoins>(button)}},
        {.id = part(P::AdBadge),
         .name = "AdBadge",
         .parent = button,
         .make = Badge(kAdBadge),
         .active = false,
         .binds = {Bind<&LevelSideButton::m_AdBG>(button)}},
        {.id = part(P::AdLabel), .name = "AdLabel", .parent = part(P::AdBadge), .make = BadgeText("AD", engine::Color::white())},
    }};
}

std::vector<assets::TemplateNode> GameplaySceneRows() {
    // Rows placed later under the same parent are drawn over earlier ones, so moving a row changes
    // what covers what. Bindings may point ahead in the table: the root binds its canvas to
    // WordPlay, and PuzzleArea binds to WordFrame, though both of those rows come in the last
    // group below.
    std::vector<assets::TemplateNode> rows = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Canvas, ui::CanvasScaler, LevelManager>(
             [](ui::RectTransform&, ui::Canvas&, ui::CanvasScaler& scaler, LevelManager&) {
                 scaler.SetUiScaleMode(ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
                 scaler.SetReferenceResolution(kReferenceScreen);
                 // Expand scales by the smaller of the two ratios, so the reference screen fits
                 // whole. A 1536 x 2048 screen gives about 1.42 and 1.07; it takes 1.07, and the
                 // canvas becomes 1440 x 1920, with 180 spare units on either side of the layout.
                 scaler.SetScreenMatchMode(ui::CanvasScaler::ScreenMatchMode::Expand);
             }),
         .binds = {Bind<&WordManager::m_Canvas>(N::WordPlay)}},
        {.id = N::Background,
         .name = "Background",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             Stretch(rect);
             Paint(image, kBackground);
         })},
        {.id = N::DarkModeLayer,
         .name = "DarkModeLayer",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             Stretch(rect);
             Paint(image, kDarkModeLayer);
         }),
         .active = false,
         .binds = {Bind<&LevelManager::m_DarkModeLayer>()}},
        {.id = N::StoryModeLayer,
         .name = "StoryModeLayer",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup>([](ui::RectTransform& rect, ui::Image& image, ui::CanvasGroup&) {
             // Unlike the dark mode layer this one starts active. Its CanvasGroup is what the end
             // of a story level fades to 0 through m_StoryModeLayer, so removing the group would
             // leave that fade without a target.
             Stretch(rect);
             Paint(image, kStoryLayer);
         }),
         .binds = {Bind<&LevelManager::m_StoryModeLayer>()}},
        // Under the board, whose tiles stay clear to be tapped while the pin-point hint waits.
        {.id = N::PinPointBackground,
         .name = "PinPointBackground",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Stretched over the whole root and inactive at first; WordManager holds the
             // reference to it. Its row has to stay ahead of the board's, or the cover would lie
             // over the tiles.
             Stretch(rect);
             Paint(image, kPinPointCover);
         }),
         .active = false,
         .binds = {Bind<&WordManager::m_PinPointHintBackground>(N::WordPlay)}},
        {.id = N::Board,
         .name = "Board",
         .parent = N::Root,
         .make = Add<ui::RectTransform, BoardView>([](ui::RectTransform& rect, BoardView&) { Stretch(rect); }),
         .binds = {Bind<&LevelManager::m_BoardView>(),
                   assets::BindTemplate<&BoardView::m_CellPrefab>(kBoardCell.address, N::Board)}},
        {.id = N::MissionBox,
         .name = "MissionBox",
         .parent = N::Board,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup>([](ui::RectTransform& rect, ui::Image& image, ui::CanvasGroup&) {
             // The box starts with a width and no height. The same node is bound twice, as the
             // BoardView's box and as its fader, so its rectangle and its CanvasGroup have to stay
             // together on one node.
             HangFromTop(rect, {kBoxWidth, 0}, MissionWidget::ORIGINAL_WIDGET_Y);
             Paint(image, kBoxPanel);
         }),
         .binds = {Bind<&BoardView::m_Box>(N::Board), Bind<&BoardView::m_Fader>(N::Board)}},
        {.id = N::MissionTitle,
         .name = "Title",
         .parent = N::MissionBox,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // The title takes the strip from 10 to 60 units below the box's top, and the counter
             // follows directly from 60 to 100, so changing one height means moving the other.
             HangFromTop(rect, {kBoxWidth, 50}, -10);
             Write(text, "", 40, engine::Color::white());
         }),
         .binds = {Bind<&BoardView::m_Title>(N::Board)}},
        {.id = N::MissionCounter,
         .name = "Counter",
         .parent = N::MissionBox,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             HangFromTop(rect, {300, 40}, -60);
             Write(text, "", 34, engine::Color::white());
         }),
         .binds = {Bind<&BoardView::m_Counter>(N::Board)}},
        {.id = N::StoryText,
         .name = "StoryText",
         .parent = N::MissionBox,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Starts at the box's top and is 200 high, so it shares its space with the title and
             // the counter. The three texts start empty.
             HangFromTop(rect, {kStoryTextWidth, kStoryTextHeight}, 0);
             Write(text, "", 44, engine::Color::white());
         }),
         .binds = {Bind<&BoardView::m_StoryText>(N::Board)}},
        {.id = N::PuzzleArea,
         .name = "PuzzleArea",
         .parent = N::MissionBox,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { HangFromTop(rect, {0, 0}, 0); }),
         .binds = {Bind<&BoardView::m_PuzzleArea>(N::Board), Bind<&WordFrame::m_TilesArea>(N::WordFrame)}},
        {.id = N::LetterOrbsArea,
         .name = "LetterOrbsArea",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
             // Anchored and pivoted at the bottom middle, so its y is the height of its lower edge
             // above the screen's bottom. That height is not set here, but kWordFrameY counts on a
             // rest at 50, which puts the ring's middle at 50 + 760 / 2 = 430.
             rect.SetAnchorMin({0.5f, 0});
             rect.SetAnchorMax({0.5f, 0});
             rect.SetPivot({0.5f, 0});
             rect.SetSizeDelta(kLetterOrbsAreaSize);
         }),
         .binds = {Bind<&LevelManager::m_LetterOrbsArea>()}},
        {.id = N::ShuffleButton,
         .name = "ShuffleButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, LevelSideButton>(
             [](ui::RectTransform& rect, ui::Image& image, ui::Button&, LevelSideButton&) {
                 // The lowest place at the left edge, which the hint slots leave free. It shares
                 // their placement, so the same slide distances work for it, but it is given no
                 // hint type.
                 PlaceSideButton(rect, false, 0);
                 image.SetColor(kSideButton);
             }),
         .binds = {Bind<&LevelManager::m_ShuffleButton>(), Bind<&LevelSideButton::m_Button>(N::ShuffleButton)}},
        {.id = N::ShuffleLabel, .name = "Label", .parent = N::ShuffleButton, .make = SideButtonLabel("Shuffle")},
        {.id = N::HintButtons,
         .name = "HintButtons",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { Stretch(rect); })},
    };
    // Runs after the HintButtons row is in the list, since that is the slots' parent. The array
    // returned for a slot lives until the inner loop ends, so its rows can be moved out instead of
    // copied.
    for (std::size_t slot = 0; slot < LevelManager::kHintSlots; ++slot) {
        for (assets::TemplateNode& row : HintSlotRows(slot)) {
            rows.push_back(std::move(row));
        }
    }
    // These nodes follow the side buttons and so are drawn over them where they overlap. WordPlay,
    // which many of the bindings point to, is in this group.
    const std::vector<assets::TemplateNode> rest = {
        {.id = N::ItemHolder,
         .name = "ItemHolder",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&LevelManager::m_ItemHolder>()}},
        {.id = N::WordMessageHolder,
         .name = "WordMessageHolder",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(Stretch),
         .binds = {Bind<&LevelManager::m_WordMessageHolder>()}},
        {.id = N::MainItems,
         .name = "MainItems",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&LevelManager::m_MainItems>()}},
        {.id = N::ScreenshotItems,
         .name = "ScreenshotItems",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .active = false,
         .binds = {Bind<&LevelManager::m_ScreenshotItems>()}},
        {.id = N::ScreenshotFriendCode,
         .name = "FriendCode",
         .parent = N::ScreenshotItems,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&LevelManager::m_ScreenshotFriendCode>()}},
        {.id = N::WordPlay,
         .name = "WordManager",
         .parent = N::Root,
         .make = Add<ui::RectTransform, WordManager>(),
         .binds = {Bind<&ComboGauge::m_Words>(N::ComboGauge)}},
        // Drawn under the orbs, from whose middles its segments start.
        {.id = N::FingerTrail,
         .name = "FingerTrail",
         .parent = N::LetterOrbsArea,
         .make = [](engine::GameObject& node) { assets::TemplateBuilder::Build(kFingerTrail.table(), node); },
         .binds = {Bind<&WordManager::m_Trail>(N::WordPlay)}},
        {.id = N::LetterOrbs,
         .name = "LetterOrbs",
         .parent = N::LetterOrbsArea,
         // The ring's centre is the area's.
         .make = Add<ui::RectTransform, LetterStyler>(
             [](ui::RectTransform& rect, LetterStyler&) { rect.SetAnchoredPosition({0, 0}); }),
         .binds = {Bind<&WordManager::m_LetterStyler>(N::WordPlay)}},
        // Its place is an orb's middle, where the finger would touch; it comes in front of the orbs when shown.
        {.id = N::HintHand,
         .name = "HintHand",
         .parent = N::LetterOrbs,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // The pivot is the point of the picture that lands on the hand's position: a quarter
             // in from the left and 95% up, or 22.5 and 104.5 units on a hand of 90 x 110.
             // Centring the pivot would put the palm on the orb instead of the tip.
             rect.SetSizeDelta(kHandSize);
             rect.SetPivot({0.25f, 0.95f});
             Paint(image, kHand);
         }),
         .active = false,
         .binds = {Bind<&WordManager::m_Hand>(N::WordPlay)}},
        {.id = N::HintHandLabel,
         .name = "Label",
         .parent = N::HintHand,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // The label is a child of the hand, so it stays hidden until the hand is activated.
             Stretch(rect);
             Write(text, "hand", 28, kDarkLabel);
         })},
        // Drawn over the ring, whose middle it stands in.
        {.id = N::WordFrame,
         .name = "WordFrame",
         .parent = N::WordMessageHolder,
         .make =
             [](engine::GameObject& node) {
                 // The frame's own template has to be built first, as it is what supplies the
                 // RectTransform and the WordFrame fetched below; neither is tested for null. The
                 // anchors are then moved to the holder's bottom middle, so that the height of 430
                 // counts from the bottom, as the ring's does.
                 assets::TemplateBuilder::Build(kWordFrame.table(), node);
                 auto* rect = node.GetComponent<ui::RectTransform>();
                 rect->SetAnchorMin({0.5f, 0});
                 rect->SetAnchorMax({0.5f, 0});
                 node.GetComponent<WordFrame>()->SetYPosition(kWordFrameY);
             },
         .binds = {Bind<&WordManager::m_WordFrame>(N::WordPlay)}},
    };
    // The list is const, so its rows are copied into the table, unlike the others, which are
    // moved.
    rows.insert(rows.end(), rest.begin(), rest.end());
    // Appended last, so the parts around the board and ring keep their place at the end of the
    // node order.
    for (assets::TemplateNode& row : GameplaySceneAroundRows()) {
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// Both statics are built once, on the first call, and live until the program ends, so callers may
// keep the reference. The nodes come first because the table is made from them.
const assets::TemplateTable& GameplaySceneTemplate() {
    static const std::vector<assets::TemplateNode> nodes = GameplaySceneRows();
    static const assets::TemplateTable table{.address = kGameplayScene.address, .nodes = nodes};
    return table;
}
