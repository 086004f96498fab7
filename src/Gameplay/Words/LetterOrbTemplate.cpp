/*
 * Builds the node table from which each letter orb is made. A node gives its parent, a maker that
 * adds and sets up its components, and the binds that hand those components to fields of LetterOrb
 * or LetterOrbUpgradeButton. The helpers above the table return makers for nodes that share a
 * look, so a change in one of them reaches every node using it. The table sets only the starting
 * state; the scripts change it later through the bound fields.
 */
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/LetterOrbNodes.h"
#include "Gameplay/Words/LetterOrbUpgradeButton.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

using assets::Add;
using assets::Bind;

namespace {

using N = LetterOrbNode;

// The orb's look: a square as wide as its touch circle with the letter on it, lit up while selected, with
// the combo glows around it and the small icons at its corners.
constexpr float kOrbSize = 2.0f * LetterOrb::kTemplateRadius;
constexpr engine::Color kOrbColor{0.96f, 0.93f, 0.85f, 1.0f};
// Alpha 0 keeps the selected look invisible at the start, although its node is active and lies
// over the normal one.
constexpr engine::Color kSelectedColor{0.98f, 0.62f, 0.22f, 0.0f};
constexpr engine::Color kComboGlowColor{1.0f, 0.85f, 0.35f, 0.35f};
// 24 units wider than the orb, so a ring centred on it reaches 12 units past each side.
constexpr float kComboGlowSize = kOrbSize + 24.0f;
constexpr float kLetterFontSize = 96.0f;
constexpr float kScoreFontSize = 34.0f;
constexpr float kIconSize = 56.0f;
// Offset along both axes, with the signs choosing the corner: (48, 48) is top right for the coin,
// (-48, 48) top left for the hint, (-48, -48) bottom left for the piggy and (48, -48) bottom right
// for the score.
constexpr float kCorner = 48.0f;
// The upgrade widget: a small green button under the letter, an arrow on it.
constexpr engine::Vector2 kUpgradeSize{64, 40};
// Negative y is down. With a centred pivot the 40 units of height run from 56 to 96 below the
// orb's middle.
constexpr engine::Vector2 kUpgradePlace{0, -76};
constexpr engine::Vector2 kArrowSize{24, 28};
constexpr engine::Color kUpgradeColor{0.22f, 0.68f, 0.34f, 1};

// Anchors on the parent's opposite corners with a zero size delta give the rect its parent's exact
// size, so it follows the root if kOrbSize changes. A delta other than zero would be added to the
// parent's size.
void FillOrb(ui::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
}

// An image that lets taps through to the orb.
auto Look(engine::Color color) {
    // The colour is captured by value because the maker is returned and runs after this call's
    // parameter is gone.
    return Add<ui::RectTransform, ui::Image>([color](ui::RectTransform& rect, ui::Image& image) {
        FillOrb(rect);
        image.SetColor(color);
        image.SetRaycastTarget(false);
    });
}

// Both rings of an effect get the same size and colour, and no position is set to part them.
// Stacked with ordinary alpha blending, two layers of 0.35 cover about 0.58, from 1 - 0.65 * 0.65.
auto Ring() {
    return Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
        rect.SetSizeDelta({kComboGlowSize, kComboGlowSize});
        image.SetColor(kComboGlowColor);
        image.SetRaycastTarget(false);
    });
}

// Sets neither size, colour nor picture; the node is bound to m_ComboEffect2Glow, through which
// the orb can reach it.
auto Glow() {
    return Add<ui::RectTransform, ui::Image>(
        [](ui::RectTransform&, ui::Image& image) { image.SetRaycastTarget(false); });
}

// A combo effect waits unseen until the streak lights it.
auto ComboEffect() {
    // The group's alpha also covers the rings and glow beneath it, so one value shows or hides the
    // whole effect while its nodes stay active.
    return Add<ui::RectTransform, ui::CanvasGroup>(
        [](ui::RectTransform&, ui::CanvasGroup& group) { group.SetAlpha(0.0f); });
}

// Shared by the letter and the score. It leaves the rect to the caller, and the text is not set
// anywhere in the template.
void Label(ui::Text& label, float fontSize) {
    label.SetRaycastTarget(false);
    label.SetColor(LetterOrb::kLabelColor);
    label.SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
    label.SetVerticalAlignment(ui::Text::VerticalAlignment::Middle);
    label.SetFontSize(fontSize);
}

// A corner icon, hidden until its power shows; with no place given, the letter styler places it.
auto Icon(engine::Vector2 place, bool placed = true) {
    // This maker does not hide the icon: each node using it must set active to false itself.
    return Add<ui::RectTransform, ui::Image>([place, placed](ui::RectTransform& rect, ui::Image& image) {
        rect.SetSizeDelta({kIconSize, kIconSize});
        // When placed is false the place argument is ignored and the position stays at its
        // default, as for the collection icon.
        if (placed) {
            rect.SetAnchoredPosition(place);
        }
        image.SetRaycastTarget(false);
    });
}

}  // namespace

// The nodes and the table are built once, on the first call, and live until the program ends, so
// the returned reference stays valid. kLetterOrb holds only this function's address, so naming the
// prefab does not build the table.
const assets::TemplateTable& LetterOrbTemplate() {
    using O = LetterOrb;
    using U = LetterOrbUpgradeButton;
    // Parents stand before their children, and the order of siblings is their drawing order, so
    // moving an entry changes what covers what. A bind without a node fills a field of the root's
    // LetterOrb; one given N::UpgradeButton fills a field of the script on that node.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, LetterOrb>(
             [](ui::RectTransform& rect, LetterOrb&) { rect.SetSizeDelta({kOrbSize, kOrbSize}); }),
         .binds = {Bind<&O::MyTransform>()}},
        {.id = N::Normal,
         .name = "Normal",
         .parent = N::Root,
         .make = Look(kOrbColor),
         .binds = {Bind<&O::m_NormalImage>()}},
        {.id = N::Selected,
         .name = "Selected",
         .parent = N::Root,
         .make = Look(kSelectedColor),
         .binds = {Bind<&O::m_SelectedImage>()}},
        {.id = N::ComboEffect1,
         .name = "ComboEffect1",
         .parent = N::Root,
         .make = ComboEffect(),
         .binds = {Bind<&O::m_ComboEffect1>()}},
        {.id = N::ComboEffect1Ring0, .name = "Ring0", .parent = N::ComboEffect1, .make = Ring()},
        {.id = N::ComboEffect1Ring1, .name = "Ring1", .parent = N::ComboEffect1, .make = Ring()},
        {.id = N::ComboEffect2,
         .name = "ComboEffect2",
         .parent = N::Root,
         .make = ComboEffect(),
         .binds = {Bind<&O::m_ComboEffect2>()}},
        {.id = N::ComboEffect2Ring0, .name = "Ring0", .parent = N::ComboEffect2, .make = Ring()},
        {.id = N::ComboEffect2Ring1, .name = "Ring1", .parent = N::ComboEffect2, .make = Ring()},
        {.id = N::ComboEffect2Glow,
         .name = "Glow",
         .parent = N::ComboEffect2,
         .make = Glow(),
         .binds = {Bind<&O::m_ComboEffect2Glow>()}},
        {.id = N::Letter,
         .name = "Letter",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& label) {
             FillOrb(rect);
             Label(label, kLetterFontSize);
         }),
         .binds = {Bind<&O::UICharacter>()}},
        {.id = N::Score,
         .name = "Score",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& label) {
             // The score's box borrows the icon size and takes the one corner where no icon is
             // placed here.
             rect.SetSizeDelta({kIconSize, kIconSize});
             rect.SetAnchoredPosition({kCorner, -kCorner});
             Label(label, kScoreFontSize);
         }),
         .binds = {Bind<&O::ScoreValueText>()}},
        {.id = N::Shine,
         .name = "Shine",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&O::m_ShineImage>()}},
        {.id = N::TopLayer,
         .name = "TopLayer",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&O::TopLayer>()}},
        {.id = N::CoinIcon,
         .name = "CoinIcon",
         .parent = N::Root,
         .make = Icon({kCorner, kCorner}),
         .active = false,
         .binds = {Bind<&O::CoinIcon>()}},
        {.id = N::CollectionIcon,
         .name = "CollectionIcon",
         .parent = N::Root,
         .make = Icon({}, false),
         .active = false,
         .binds = {Bind<&O::CollectionIcon>()}},
        {.id = N::HintPowerIcon,
         .name = "HintPowerIcon",
         .parent = N::Root,
         .make = Icon({-kCorner, kCorner}),
         .active = false,
         .binds = {Bind<&O::HintPowerIcon>()}},
        {.id = N::PiggyPowerIcon,
         .name = "PiggyPowerIcon",
         .parent = N::Root,
         .make = Icon({-kCorner, -kCorner}),
         .active = false,
         .binds = {Bind<&O::PiggyPowerIcon>()}},
        {.id = N::UpgradeButton,
         .name = "UpgradeButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, U, ui::CanvasGroup, ui::Image, ui::Button>(
             [](ui::RectTransform& rect, U&, ui::CanvasGroup&, ui::Image& image, ui::Button&) {
                 // This image, unlike the arrow over it, does not switch its raycast target off,
                 // so a tap on the arrow passes through to the button.
                 rect.SetSizeDelta(kUpgradeSize);
                 rect.SetAnchoredPosition(kUpgradePlace);
                 image.SetColor(kUpgradeColor);
             }),
         .active = false,
         .binds = {Bind<&O::m_UpgradeButton>(),
                   Bind<&U::CanvasGroup>(N::UpgradeButton),
                   Bind<&U::Button>(N::UpgradeButton)}},
        {.id = N::UpgradeArrow,
         .name = "Arrow",
         .parent = N::UpgradeButton,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             rect.SetSizeDelta(kArrowSize);
             image.SetRaycastTarget(false);
         }),
         .binds = {Bind<&U::Arrow>(N::UpgradeButton)}},
    };
    // The address is taken from kLetterOrb, so the table and the descriptor that points to it
    // cannot name different prefabs.
    static const assets::TemplateTable table{.address = kLetterOrb.address, .nodes = nodes};
    return table;
}
