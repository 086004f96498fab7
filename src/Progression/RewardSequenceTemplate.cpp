/*
 * Describes the reward screen and its cards as tables of nodes. A row names its parent, a callback
 * that adds and sets up the components, and the script fields the node is bound to. Chest, Target
 * and Badge produce the repeated rows of the screen, while CardTable produces the whole table of a
 * card. In both tables parents come before their children. The tables are function-local statics,
 * built on the first call and shared by later ones.
 */
#include <array>
#include <utility>
#include <vector>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceItem.h"
#include "Progression/RewardSequenceNodes.h"
#include "UI/NotificationCircle.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;

// Channels run from 0 to 1 with alpha last, so the backdrop at 0.92 lets a little of what lies
// behind it show through.
constexpr engine::Color kBackdrop{0.05f, 0.07f, 0.15f, 0.92f};
constexpr engine::Color kCard{1.0f, 0.97f, 0.88f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.20f, 0.15f, 1.0f};
constexpr engine::Color kLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.62f, 0.28f, 1.0f};
constexpr engine::Color kTarget{0.93f, 0.89f, 0.80f, 1.0f};
constexpr engine::Color kBadge{0.90f, 0.20f, 0.20f, 1.0f};
constexpr engine::Vector2 kChestSize{360.0f, 300.0f};

engine::Color ChestColor(float red, float green, float blue) { return {red, green, blue, 1.0f}; }

// A chest picture, hidden until a chest flies in.
assets::TemplateNode Chest(RewardSequenceNode id, const char* name, engine::Color color) {
    // The chest kinds differ in id, name and colour alone. They share one size and one centred
    // spot under RewardsParent, and all bind to the same m_Chests field, so a new kind needs just
    // another Chest row. The callback captures the colour by value because it is stored in the
    // node and runs after this function has returned.
    return {.id = id,
            .name = name,
            .parent = RewardSequenceNode::RewardsParent,
            .make = Add<ui::RectTransform, ui::Image>([color](ui::RectTransform& rect, ui::Image& image) {
                layout::Pin(rect, {0.5f, 0.5f}, kChestSize);
                layout::Block(image, color);
                // The picture must not take taps meant for the full-screen CollectClick area.
                image.SetRaycastTarget(false);
            }),
            .active = false,
            .binds = {Bind<&RewardSequence::m_Chests>()}};
}

// A stand-in a hint or XP-ration icon flies to, waiting off its side of the screen (`side` -1 left, 1 right)
// until it slides in to rest against that edge.
assets::TemplateNode Target(RewardSequenceNode id, const char* name, float side, float y) {
    // Both numbers are captured by value, since the stored callback outlives this call. The row
    // starts inactive and binds to no field, unlike the chests.
    return {.id = id,
            .name = name,
            .parent = RewardSequenceNode::CurrencyTargets,
            .make = Add<ui::RectTransform, ui::Image>([side, y](ui::RectTransform& rect, ui::Image& image) {
                // Turns the side into a horizontal anchor: 1 for the right edge of the parent, 0
                // for the left.
                const float edge = side > 0.0f ? 1.0f : 0.0f;
                layout::Pin(rect, {edge, 0.5f}, {140.0f, 140.0f}, {0.0f, y});
                // With the pivot on the same side as the anchor, an x offset of 0 means flush with
                // the edge. H1, on the right, then covers the outermost 140 units inside the
                // screen; a centred pivot would leave half of it outside. Changing one of the two
                // without the other shifts the resting place.
                rect.SetPivot({edge, 0.5f});
                layout::Block(image, kTarget);
                image.SetRaycastTarget(false);
            }),
            .active = false};
}

// A hint button's count badge and its number.
std::array<assets::TemplateNode, 2> Badge(RewardSequenceNode badge, RewardSequenceNode hint) {
    // Relies on the enum listing each HintNCount directly after its HintNBadge: Hint1Badge plus
    // one is Hint1Count. Putting another value between them would give the number the wrong id.
    const auto count = static_cast<RewardSequenceNode>(static_cast<int>(badge) + 1);
    return {{{.id = badge,
              .name = "Notification",
              .parent = hint,
              .make = Add<ui::RectTransform, ui::Image, NotificationCircle>(
                  [](ui::RectTransform& rect, ui::Image& image, NotificationCircle&) {
                      // Anchored to the hint's top right corner and moved 16 units inwards on both
                      // axes.
                      layout::Pin(rect, {1.0f, 1.0f}, {56.0f, 56.0f}, {-16.0f, -16.0f});
                      layout::Paint(image, kBadge);
                  }),
              .binds = {Bind<&NotificationCircle::RectTransform>(badge)}},
             {.id = count,
              .name = "Value",
              .parent = badge,
              .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                  // The number fills the badge, so resizing the badge resizes the text area with
                  // it. Both rows bind with the badge's id, because the NotificationCircle that
                  // owns the two fields sits on that node.
                  layout::Stretch(rect);
                  layout::Write(text, "", 30.0f, kLight);
              }),
              .binds = {Bind<&NotificationCircle::Value>(badge)}}}};
}

// Taking the description as a template argument gives each card its own instantiation, and with it
// its own static nodes and table. With an ordinary function parameter, the statics would keep the
// address of whichever card was asked for first.
template <const ScreenDesc& Card>
const assets::TemplateTable& CardTable() {
    using N = RewardSequenceItemNode;
    // Static so that the rows live as long as the table made from them.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup, RewardSequenceItem>(
             [](ui::RectTransform& rect, ui::Image& image, ui::CanvasGroup&, RewardSequenceItem&) {
                 layout::Pin(rect, {0.5f, 0.5f}, {200.0f, 240.0f});
                 layout::Block(image, kCard);
                 image.SetRaycastTarget(false);
             }),
         .binds = {Bind<&RewardSequenceItem::m_CanvasGroup>()}},
        {.id = N::Icon,
         .name = "CurrencyIcon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Without a Block call the icon gets no placeholder colour here;
             // RewardSequenceItem::SetReward gives it its sprite. It sits 30 units above the
             // card's centre to leave room for the label.
             layout::Pin(rect, {0.5f, 0.5f}, {120.0f, 120.0f}, {0.0f, 30.0f});
             image.SetRaycastTarget(false);
         }),
         .binds = {Bind<&RewardSequenceItem::CurrencyIcon>()}},
        {.id = N::Label,
         .name = "Label",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.5f, 0.0f}, {200.0f, 60.0f}, {0.0f, 40.0f});
             // The text starts empty and is written by SetReward.
             layout::Write(text, "", 30.0f, kInk);
         }),
         .binds = {Bind<&RewardSequenceItem::m_Label>()}},
    };
    static const assets::TemplateTable table{.address = Card.address, .nodes = nodes};
    return table;
}

}  // namespace

const assets::TemplateTable& RewardSequenceTemplate() {
    using N = RewardSequenceNode;
    // The lambda runs once, on the first call. It lets the fixed rows and the looped badge rows go
    // into one vector that is const afterwards. The finished rows follow the order of
    // RewardSequenceNode exactly, so a new node is best added at the same position in both.
    static const std::vector<assets::TemplateNode> nodes = [] {
    std::vector<assets::TemplateNode> rows = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, RewardSequence>([](ui::RectTransform& rect, RewardSequence&) { layout::Stretch(rect); }),
         .active = false},
        {.id = N::Background,
         .name = "Background",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup>(
             [](ui::RectTransform& rect, ui::Image& image, ui::CanvasGroup& group) {
                 layout::Stretch(rect);
                 layout::Block(image, kBackdrop);
                 // The backdrop starts fully transparent although its node is active, so it stays
                 // unseen until its alpha is raised through the bound m_Background.
                 group.SetAlpha(0.0f);
             }),
         .binds = {Bind<&RewardSequence::m_Background>()}},
        {.id = N::RewardsParent,
         .name = "Rewards",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .binds = {Bind<&RewardSequence::m_RewardsParent>()}},
        {.id = N::DefaultChestOrigin,
         .name = "DefaultChestOrigin",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
             // A bare marker with no image, 200 units above the middle of the bottom edge. Its
             // position is what counts, not its size.
             layout::Pin(rect, {0.5f, 0.0f}, {10.0f, 10.0f}, {0.0f, 200.0f});
         }),
         .binds = {Bind<&RewardSequence::m_DefaultChestOrigin>()}},
        {.id = N::CurrencyTargets,
         .name = "CurrencyTargets",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .binds = {Bind<&RewardSequence::m_CurrencyTargets>()}},
        Target(N::Hint1, "H1", 1.0f, -300.0f),
        Target(N::Hint2, "H2", 1.0f, -460.0f),
        Target(N::Hint3, "H3", -1.0f, -300.0f),
        Target(N::Hint4, "H4", -1.0f, -460.0f),
        Target(N::Hint5, "H5", 1.0f, -620.0f),
        Target(N::XPRation, "xp_ration", -1.0f, -620.0f),
        Chest(N::PurpleChest, "PurpleChest", ChestColor(0.55f, 0.30f, 0.70f)),
        Chest(N::SmallChest, "SmallChest", ChestColor(0.65f, 0.45f, 0.25f)),
        Chest(N::BigChest, "BigChest", ChestColor(0.80f, 0.55f, 0.20f)),
        Chest(N::TrainPartBox, "TrainPartBox", ChestColor(0.35f, 0.50f, 0.70f)),
        Chest(N::WagonBox, "WagonBox", ChestColor(0.60f, 0.25f, 0.25f)),
        Chest(N::Story, "Story", ChestColor(0.85f, 0.80f, 0.60f)),
        Chest(N::SouvenirChest, "SouvenirChest", ChestColor(0.30f, 0.65f, 0.55f)),
        {.id = N::CollectButton,
         .name = "CollectButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup>(
             [](ui::RectTransform& rect, ui::Image& image, ui::CanvasGroup& group) {
                 // This rectangle has to match the one of CollectLabel below. The label belongs to
                 // another parent, CollectClick, and lines up with the button because that parent
                 // and the root cover the same area.
                 layout::Pin(rect, {0.5f, 0.0f}, {420.0f, 110.0f}, {0.0f, 220.0f});
                 layout::Block(image, kButton);
                 // The button is just a picture; taps are taken by CollectClick, which covers the
                 // whole screen.
                 image.SetRaycastTarget(false);
                 group.SetAlpha(0.0f);
             }),
         .binds = {Bind<&RewardSequence::m_CollectButton>()}},
        {.id = N::CollectClick,
         .name = "CollectClick",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             layout::Stretch(rect);
             // The image is fully transparent yet still needed, as it gives the button a surface
             // that taps can hit. Unlike the pictures above, it keeps its raycast target on. The
             // node starts inactive, so no tap counts until it is switched on.
             layout::Block(image, {0.0f, 0.0f, 0.0f, 0.0f});
         }),
         .active = false,
         .binds = {Bind<&RewardSequence::m_CollectClick>(), Bind<&RewardSequence::m_CollectClickHitTester>()}},
        {.id = N::CollectLabel,
         .name = "Label",
         .parent = N::CollectClick,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Same anchor, size and offset as CollectButton, so the words lie over the visible
             // button. Move the two together.
             layout::Pin(rect, {0.5f, 0.0f}, {420.0f, 110.0f}, {0.0f, 220.0f});
             layout::Write(text, "", 44.0f, kLight);
         })},
    };
    // XPRation is absent because it has no count badge.
    for (const auto& [badge, hint] : {std::pair{N::Hint1Badge, N::Hint1}, std::pair{N::Hint2Badge, N::Hint2},
                                      std::pair{N::Hint3Badge, N::Hint3}, std::pair{N::Hint4Badge, N::Hint4},
                                      std::pair{N::Hint5Badge, N::Hint5}}) {
        // Each call yields the badge and then its number, so the five hints add ten rows. They go
        // in after the Target rows that are their parents.
        const auto made = Badge(badge, hint);
        rows.insert(rows.end(), made.begin(), made.end());
    }
    return rows;
    }();
    // Static like the vector it is built from, so the returned reference stays valid between
    // calls.
    static const assets::TemplateTable table{.address = kRewardSequence.address, .nodes = nodes};
    return table;
}

// The five cards share one layout and differ only in their address, so a change in CardTable
// reaches them all.
const assets::TemplateTable& RewardSequenceItemDefaultTemplate() { return CardTable<kRewardSequenceItemDefault>(); }
const assets::TemplateTable& RewardSequenceItemAvatarTemplate() { return CardTable<kRewardSequenceItemAvatar>(); }
const assets::TemplateTable& RewardSequenceItemLetterXPTemplate() { return CardTable<kRewardSequenceItemLetterXP>(); }
const assets::TemplateTable& RewardSequenceItemFeatureTemplate() { return CardTable<kRewardSequenceItemFeature>(); }
const assets::TemplateTable& RewardSequenceItemWagonTemplate() { return CardTable<kRewardSequenceItemWagon>(); }
