/*
 * Builds the table of nodes from which the tutorial dialog is made: a stretched root holding the
 * cover, the speech box and a full-screen tap area, with the portrait, texts, illustration and
 * button inside the box. Each helper returns a recipe naming a node's components and a function
 * that sets them up. The table then pairs the recipes with parents and with binds, which tie the
 * nodes to fields of `OnboardingView`. Sprites are assets rather than nodes, so the root's recipe
 * loads them itself.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ClickFeedback.h"
#include "UI/HolePunch.h"
#include "UI/OnboardingView.h"
#include "UI/OnboardingViewNodes.h"
#include "UI/TiledNinePatch.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = OnboardingViewNode;
using assets::Add;
using assets::Bind;

constexpr engine::Vector2 kBoxSize{960, 400};
constexpr float kPortrait = 180;
constexpr float kTextLeft = 110;
// 960 - 180 - 90 = 690. Centred `kTextLeft` to the right of the box's middle, the text runs from
// 245 to 935 across the box and so clears the portrait, which ends at 210. A change to one of
// these sizes has to be checked against the others.
constexpr float kTextWidth = kBoxSize.x - kPortrait - 90;
constexpr engine::Color kBox{0.99F, 0.96F, 0.88F, 1};
constexpr engine::Color kInk{0.20F, 0.16F, 0.30F, 1};
constexpr engine::Color kButton{0.24F, 0.62F, 0.32F, 1};
// The speech box's pattern repeats every 60 units each way between borders of 40.
constexpr float kBorder = 40;
constexpr float kPatternStep = 60;

// The portraits by `OnboardingView::Character`: Vizur at 0 and Zavuz at 2, none at 1.
void TakeSprites(OnboardingView& view) {
    // The null entry holds index 1 so that Zavuz stays at 2, the value of its enumerator; without
    // it a lookup by `Character` would run past the end.
    view.m_IconSprites = {LVAddressables::LoadAssetSprite("avatars/vizur", false), nullptr,
                          LVAddressables::LoadAssetSprite("avatars/zavuz", false)};
    view.m_CheckmarkButtonSprite = LVAddressables::LoadAssetSprite("ui/checkmark", false);
    view.m_HandSprite = LVAddressables::LoadAssetSprite("ui/tutorial_hand", false);
}

auto Root() {
    return Add<ui::RectTransform, ui::CanvasGroup, OnboardingView>(
        [](ui::RectTransform& rect, ui::CanvasGroup& blocker, OnboardingView& view) {
            layout::Stretch(rect);
            // While the box comes in nothing in the view takes a tap, yet nothing under it is reached either.
            blocker.SetInteractable(false);
            blocker.SetBlocksRaycasts(true);
            TakeSprites(view);
        });
}

auto Cover() {
    return Add<ui::RectTransform, HolePunch>([](ui::RectTransform& rect, HolePunch&) {
        layout::Stretch(rect);
        rect.SetPivot({0.5F, 0.5F});
    });
}

auto SpeechBox() {
    return Add<ui::RectTransform, TiledNinePatchImage, TiledNinePatch>(
        [](ui::RectTransform& rect, TiledNinePatchImage& image, TiledNinePatch& patch) {
            layout::Pin(rect, {0.5F, 0.5F}, kBoxSize);
            layout::Block(image, kBox);
            image.SetType(ui::Image::Type::Sliced);
            // The image and the patch sit on the same node and point at each other, so both links
            // have to be set here, where both components are at hand.
            image.m_NinePatch = &patch;
            patch.m_NinePatch = &image;
            patch.m_BorderLeft = patch.m_BorderRight = patch.m_BorderTop = patch.m_BorderBottom = kBorder;
            patch.m_MaxStretchPercentage = {10, 10};
            patch.m_WidthMarkers = {kPatternStep};
            patch.m_HeightMarkers = {kPatternStep};
        });
}

auto Portrait() {
    return Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
        // Half the side plus 30 puts the portrait's centre 120 in from the left edge and 120 down
        // from the top, which leaves a margin of 30 on both sides.
        layout::Pin(rect, {0, 1}, {kPortrait, kPortrait}, {kPortrait / 2 + 30, -kPortrait / 2 - 30});
        layout::Paint(image, engine::Color::white());
        // The sprites keep their own proportions inside the square instead of being stretched to
        // fill it.
        image.SetPreserveAspect(true);
    });
}

// Hangs from `top` below the box's top edge, so that a longer text grows downwards.
auto Label(float top, float height, float fontSize) {
    // The numbers are captured by value because the recipe runs after `Label` has returned;
    // references to its parameters would dangle by then.
    return Add<ui::RectTransform, ui::Text>([top, height, fontSize](ui::RectTransform& rect, ui::Text& text) {
        layout::Pin(rect, {0.5F, 1}, {kTextWidth, height}, {kTextLeft, top});
        rect.SetPivot({0.5F, 1});
        // The position is given again once the pivot is on the top edge, so that `top` measures to
        // that edge. The header thus covers 35 to 105 below the box's top and the body 125 to 255,
        // until a longer text makes it grow.
        rect.SetAnchoredPosition({kTextLeft, top});
        layout::Write(text, "", fontSize, kInk);
        text.SetEnableWordWrapping(true);
    });
}

auto Illustration() {
    return Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
        layout::Pin(rect, {1, 1}, {120, 120}, {-90, -90});
        layout::Paint(image, engine::Color::white());
    });
}

auto BoxButton() {
    return Add<ui::RectTransform, ui::Image, ui::Button, ClickFeedback>(
        [](ui::RectTransform& rect, ui::Image& image, ui::Button&, ClickFeedback&) {
            // Shifted by `kTextLeft` like the texts, so the button is centred under their column
            // and not under the whole box.
            layout::Pin(rect, {0.5F, 0}, {300, 110}, {kTextLeft, 70});
            layout::Block(image, kButton);
        });
}

auto Caption() {
    return Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        layout::WriteTerm(text, "UI/ok", 44, engine::Color::white());
    });
}

auto TapAnywhere() {
    return Add<ui::RectTransform, ui::Image, ui::Button>(
        [](ui::RectTransform& rect, ui::Image& image, ui::Button& button) {
            layout::Stretch(rect);
            // Alpha 0 keeps the area unseen, while the image still gives the button a surface that
            // can be hit.
            layout::Block(image, {1, 1, 1, 0});
            // With no transition a press does not tint the image, so the area stays invisible
            // while it is held.
            button.SetTransition(ui::Selectable::Transition::None);
        });
}

}  // namespace

// Rows are listed with a parent ahead of its children, in the order of the enum. The root, the
// illustration and the tap area start inactive and stay out of sight until the view turns them on.
const assets::TemplateTable& OnboardingViewTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Root(), .active = false, .binds = {Bind<&OnboardingView::m_InputBlocker>()}},
        {.id = N::Cover,
         .name = "HolePunch",
         .parent = N::Root,
         .make = Cover(),
         .binds = {Bind<&OnboardingView::m_HolePunch>()}},
        {.id = N::Dialog,
         .name = "Dialog",
         .parent = N::Root,
         .make = SpeechBox(),
         .binds = {Bind<&OnboardingView::m_Dialog>(), Bind<&OnboardingView::m_DialogBackground>()}},
        {.id = N::CharacterIcon,
         .name = "CharacterIcon",
         .parent = N::Dialog,
         .make = Portrait(),
         .binds = {Bind<&OnboardingView::m_CharacterIcon>()}},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Dialog,
         .make = Label(-35, 70, 50),
         .binds = {Bind<&OnboardingView::m_Header>()}},
        {.id = N::Body,
         .name = "Body",
         .parent = N::Dialog,
         .make = Label(-125, 130, 38),
         .binds = {Bind<&OnboardingView::m_Body>()}},
        {.id = N::Icon,
         .name = "Icon",
         .parent = N::Dialog,
         .make = Illustration(),
         .active = false,
         .binds = {Bind<&OnboardingView::m_Icon>()}},
        {.id = N::Button,
         .name = "Button",
         .parent = N::Dialog,
         .make = BoxButton(),
         .binds = {Bind<&OnboardingView::m_Button>()}},
        {.id = N::ButtonLabel,
         .name = "Label",
         .parent = N::Button,
         .make = Caption(),
         .binds = {Bind<&OnboardingView::m_ButtonLabel>()}},
        {.id = N::FullscreenClickable,
         .name = "FullscreenClickable",
         .parent = N::Root,
         .make = TapAnywhere(),
         .active = false,
         .binds = {Bind<&OnboardingView::m_FullscreenClickable>()}},
    };
    // Both the rows and the table are static: they are built on the first call, and the rows live
    // as long as the table that refers to them.
    static const assets::TemplateTable table{.address = kOnboardingView.address, .nodes = nodes};
    return table;
}
