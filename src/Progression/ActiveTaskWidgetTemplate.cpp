/*
 * Builds, once, the table from which the active-task panel's object tree is made. Each entry names
 * a node and its parent, adds the node's components, sets their place and colours, and ties the
 * node to the field of ActiveTaskWidget that will drive it. The template fixes only the resting
 * state: the panel starts at its offscreen height, and the optional parts (fast travel, shine,
 * extra-distance fill, reward, max banner) start inactive. Texts, fill amounts and movement are
 * left to the widget, with which the template shares its position constants.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/ActiveTaskWidgetNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;

// Dark as a task row, so that the texts an active row writes in white read on it.
constexpr engine::Color kPanel{0.27f, 0.38f, 0.50f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.20f, 0.15f, 1.0f};
constexpr engine::Color kBar{0.80f, 0.75f, 0.66f, 1.0f};
constexpr engine::Color kFill{0.36f, 0.66f, 0.35f, 1.0f};
constexpr engine::Color kExtraFill{0.96f, 0.76f, 0.20f, 1.0f};
// Alpha is zero, so the glow is active from the start but cannot be seen until its colour is
// changed.
constexpr engine::Color kGlow{1.0f, 1.0f, 0.85f, 0.0f};
constexpr engine::Color kFastTravel{0.25f, 0.55f, 0.80f, 1.0f};
// Partly transparent, so that the button still shows through the band.
constexpr engine::Color kShine{1.0f, 1.0f, 1.0f, 0.6f};
constexpr engine::Color kBanner{0.85f, 0.30f, 0.25f, 1.0f};
constexpr float kWidth = 860.0f;
constexpr float kHeight = 170.0f;
// Shared by the bar and by the reward at its end, so that a change of width moves the reward along
// with the bar's right end.
constexpr float kBarWidth = 560.0f;

// A fill of the bar, drawn from its left end.
// Pivoted at the bar's left end, where the level's end measures the fill from to aim its gems.
auto BarFill(engine::Color colour) {
    // The colour is captured by value because the callback is kept in the static node table and
    // runs after this function has returned.
    return Add<ui::RectTransform, ui::Image>([colour](ui::RectTransform& rect, ui::Image& image) {
        rect.SetPivot({0.0f, 0.5f});
        layout::Stretch(rect);
        layout::Paint(image, colour);
        // A filled image is cropped rather than resized: the rect keeps the bar's full width and
        // the amount decides how much of it is drawn. At 3 of 5 the amount is 0.6, which shows 336
        // of the 560 units.
        image.SetType(ui::Image::Type::Filled);
        image.SetFillMethod(ui::Image::FillMethod::Horizontal);
        image.SetFillAmount(0.0f);
    });
}

}  // namespace

// The table is built on the first call and the same one is returned by each later call.
const assets::TemplateTable& ActiveTaskWidgetTemplate() {
    using N = ActiveTaskWidgetNode;
    // The order matters, because later siblings are drawn over earlier ones. The extra-distance
    // fill stands before the plain fill, so only the part that reaches beyond the plain fill is
    // seen, and the progress text comes last in the bar to stay readable over both fills and the
    // glow. Each parent also stands before its children.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ActiveTaskWidget>([](ui::RectTransform& rect, ui::Image& image,
                                                                        ActiveTaskWidget&) {
             // The height comes from the widget's own constant, so the template and the code that
             // moves the panel agree on where it rests while hidden.
             layout::HangFromTop(rect, {kWidth, kHeight}, ActiveTaskWidget::s_OffscreenY);
             layout::Block(image, kPanel);
         }),
         .active = false},
        // Drawn first: the button hides behind the panel until it slides out below it.
        {.id = N::FastTravelBackdrop,
         .name = "FastTravelBackdrop",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // The backdrop is 30 units wider and higher than the button, which leaves a rim of 15
             // on each side when the button is centred on it. Both share the same X, measured from
             // the panel's right edge.
             layout::Pin(rect, {1.0f, 0.0f}, {270.0f, 130.0f}, {-170.0f, -20.0f});
             layout::Paint(image, kPanel);
         }),
         .active = false,
         .binds = {Bind<&ActiveTaskWidget::m_Background>()}},
        {.id = N::FastTravel,
         .name = "FastTravel",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image,
                                                                  ui::Button&) {
             layout::Pin(rect, {1.0f, 0.0f}, {240.0f, 100.0f}, {-170.0f, ActiveTaskWidget::FastTravelHiddenY});
             // With the pivot on the top edge, the button's Y says where its top stands relative
             // to the panel's bottom edge, whatever the button's height.
             rect.SetPivot({0.5f, 1.0f});
             layout::Block(image, kFastTravel);
         }),
         .active = false,
         .binds = {Bind<&ActiveTaskWidget::m_FastTravel>()}},
        {.id = N::FastTravelCost,
         .name = "Cost",
         .parent = N::FastTravel,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Price and currency share the button's 240 units: the price spans -100 to 30 from
             // the centre and the currency picture 33 to 97, so widening one means moving the
             // other.
             layout::Pin(rect, {0.5f, 0.5f}, {130.0f, 80.0f}, {-35.0f, 0.0f});
             layout::Write(text, "", 44.0f, engine::Color::white());
         }),
         .binds = {Bind<&ActiveTaskWidget::m_FastTravelCost>()}},
        {.id = N::FastTravelCurrency,
         .name = "Currency",
         .parent = N::FastTravel,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.5f, 0.5f}, {64.0f, 64.0f}, {65.0f, 0.0f});
             layout::Paint(image, engine::Color::white());
         }),
         .binds = {Bind<&ActiveTaskWidget::m_FastTravelCurrency>()}},
        {.id = N::FastTravelShine,
         .name = "Shine",
         .parent = N::FastTravel,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // As high as the button, so the band covers it from top to bottom while it crosses.
             layout::Pin(rect, {0.5f, 0.5f}, {40.0f, 100.0f});
             layout::Paint(image, kShine);
         }),
         .active = false,
         .binds = {Bind<&ActiveTaskWidget::m_FastTravelShine>()}},
        {.id = N::Title,
         .name = "Title",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // The width leaves 30 units free on each side of the panel.
             layout::Pin(rect, {0.5f, 1.0f}, {kWidth - 60.0f, 60.0f}, {0.0f, -45.0f});
             layout::Write(text, "", 42.0f, kInk);
         }),
         .binds = {Bind<&ActiveTaskWidget::m_Description>()}},
        {.id = N::Bar,
         .name = "Bar",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Shifted 60 units left of the centre to make room for the reward: the bar spans -340
             // to 220, in a panel that ends at 430.
             layout::Pin(rect, {0.5f, 0.0f}, {kBarWidth, 56.0f}, {-60.0f, 50.0f});
             layout::Paint(image, kBar);
         }),
         .binds = {Bind<&ActiveTaskWidget::m_ProgressBar>()}},
        {.id = N::FillExtraDistance,
         .name = "FillExtraDistance",
         .parent = N::Bar,
         .make = BarFill(kExtraFill),
         .active = false,
         .binds = {Bind<&ActiveTaskWidget::m_FillExtraDistance>()}},
        {.id = N::Fill,
         .name = "Fill",
         .parent = N::Bar,
         .make = BarFill(kFill),
         .binds = {Bind<&ActiveTaskWidget::m_Fill>()}},
        {.id = N::StubGlow,
         .name = "StubGlow",
         .parent = N::Bar,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             rect.SetAnchorMin({0.0f, 0.5f});
             rect.SetAnchorMax({0.0f, 0.5f});
             rect.SetPivot({0.0f, 0.5f});
             // Both anchors are the same point, so this is the glow's real size and not a
             // difference from the bar's. It has a width but no height until the widget gives it
             // one.
             rect.SetSizeDelta({32.0f, 0.0f});
             layout::Paint(image, kGlow);
         }),
         .binds = {Bind<&ActiveTaskWidget::m_StubGlow>()}},
        {.id = N::Progress,
         .name = "Progress",
         .parent = N::Bar,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             layout::Write(text, "", 38.0f, kInk);
         }),
         .binds = {Bind<&ActiveTaskWidget::m_Progress>()}},
        {.id = N::RewardItem,
         .name = "RewardItem",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // The centre lands at 560 / 2 - 10 = 270, so the picture spans 222 to 318 and begins
             // just past the bar's end at 220.
             layout::Pin(rect, {0.5f, 0.0f}, {96.0f, 96.0f}, {kBarWidth / 2.0f - 10.0f, 55.0f});
             layout::Paint(image, engine::Color::white());
         }),
         .active = false,
         .binds = {Bind<&ActiveTaskWidget::m_RewardItem>()}},
        {.id = N::MaxBanner,
         .name = "MaxBanner",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup>([](ui::RectTransform& rect, ui::Image& image,
                                                                        ui::CanvasGroup&) {
             // Uses the bar's own shift of -60, so the banner stays centred over the bar; the two
             // have to move together. Its canvas group lets the banner and its label fade as one.
             layout::Pin(rect, {0.5f, 0.0f}, {300.0f, 60.0f}, {-60.0f, 110.0f});
             layout::Paint(image, kBanner);
         }),
         .active = false,
         .binds = {Bind<&ActiveTaskWidget::m_MaxBanner>()}},
        {.id = N::MaxBannerLabel,
         .name = "Label",
         .parent = N::MaxBanner,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             // The label is written from a localisation term and has no bind, since the widget
             // does not need to change it.
             layout::WriteTerm(text, "UI/activetask_progress_max", 36.0f, engine::Color::white());
         })},
    };
    // The address is taken from the screen's description, so the two cannot drift apart.
    static const assets::TemplateTable table{.address = kActiveTaskWidget.address, .nodes = nodes};
    return table;
}
