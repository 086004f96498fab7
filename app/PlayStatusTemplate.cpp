/*
 * Describes the status canvas as a table of rows, from which the screen loader makes the objects.
 * Each row names its node and parent, adds and places the components, and may bind the result to a
 * field of PlayStatus. The values here are only the starting state: at run time PlayStatus sets
 * the texts, moves the bands and panel, and switches nodes on and off through those bound fields.
 */
#include <string>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayStatus.h"
#include "PlayStatusNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

using assets::Add;
using assets::Bind;

namespace {

using N = PlayStatusNode;

// Laid out for the level's screen; drawn over every other canvas.
constexpr engine::Vector2 kReferenceScreen{1080, 1920};
constexpr int kSortingOrder = 1000;
constexpr float kJourneyBandHeight = 64;
constexpr engine::Color kJourneyBand{0, 0, 0, 0.45f};
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kMarker{1.0f, 0.85f, 0.25f, 1};
constexpr engine::Color kPanel{0.08f, 0.10f, 0.18f, 0.94f};
constexpr engine::Color kButton{0.95f, 0.58f, 0.20f, 1};
constexpr engine::Color kDarkText{0.10f, 0.10f, 0.14f, 1};
constexpr engine::Color kTitleText{1.0f, 0.85f, 0.25f, 1};

// A rectangle of `size` whose centre is `y` above its parent's centre.
void Centre(ui::RectTransform& rect, engine::Vector2 size, float y) {
    // Neither call touches the anchors: the size delta is the real size only where both anchors
    // sit at one point, and `y` counts from the parent's centre only where that point is the
    // centre.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, y});
}

// `place` is a plain function pointer, so a lambda given for it can capture nothing. Both
// arguments are copied into the returned maker, which runs after this call has ended.
auto Plate(engine::Color color, void (*place)(ui::RectTransform&)) {
    return Add<ui::RectTransform, ui::Image>([color, place](ui::RectTransform& rect, ui::Image& image) {
        place(rect);
        layout::Paint(image, color);
    });
}

// Captures by value, since the maker outlives the arguments. `words` stays empty for the lines
// PlayStatus fills in while running; only the button's label passes fixed words.
auto Line(engine::Vector2 size, float y, float fontSize, engine::Color color, std::string words = {}) {
    return Add<ui::RectTransform, ui::Text>([=](ui::RectTransform& rect, ui::Text& text) {
        Centre(rect, size, y);
        layout::Write(text, words, fontSize, color);
    });
}

// The click handler is not set here: PlayStatus::Start adds it through the bound field. The words
// on the button are a row of their own, a child of this one.
auto ButtonAt(engine::Vector2 size, float y) {
    return Add<ui::RectTransform, ui::Image, ui::Button>([=](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        Centre(rect, size, y);
        image.SetColor(kButton);
    });
}

// Every parent's row stands before those of its children, and siblings follow the drawing order:
// the panel comes after the four bands, so it is drawn over them. Keep both orders when adding a
// row.
std::vector<assets::TemplateNode> PlayStatusRows() {
    return {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Canvas, ui::CanvasScaler, PlayStatus>(
             [](ui::RectTransform&, ui::Canvas& canvas, ui::CanvasScaler& scaler, PlayStatus&) {
                 canvas.SetSortingOrder(kSortingOrder);
                 scaler.SetUiScaleMode(ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
                 scaler.SetReferenceResolution(kReferenceScreen);
                 // Expand takes the smaller of the two scales, so the canvas is never less than
                 // 1080 by 1920 units and the fixed sizes below fit. A 1920 by 1080 window scales
                 // by min(1.78, 0.5625) = 0.5625, giving a canvas about 3413 units wide and 1920
                 // high.
                 scaler.SetScreenMatchMode(ui::CanvasScaler::ScreenMatchMode::Expand);
             })},
        {.id = N::Cover,
         .name = "Cover",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(layout::Stretch),
         .active = false,
         .binds = {Bind<&PlayStatus::m_Cover>()}},
        {.id = N::DimTop,
         .name = "DimTop",
         .parent = N::Cover,
         .make = Plate(kDim, layout::Stretch),
         .binds = {Bind<&PlayStatus::m_DimTop>()}},
        {.id = N::DimBottom,
         .name = "DimBottom",
         .parent = N::Cover,
         .make = Plate(kDim, layout::Stretch),
         .binds = {Bind<&PlayStatus::m_DimBottom>()}},
        {.id = N::DimLeft,
         .name = "DimLeft",
         .parent = N::Cover,
         .make = Plate(kDim, layout::Stretch),
         .binds = {Bind<&PlayStatus::m_DimLeft>()}},
        {.id = N::DimRight,
         .name = "DimRight",
         .parent = N::Cover,
         .make = Plate(kDim, layout::Stretch),
         .binds = {Bind<&PlayStatus::m_DimRight>()}},
        // Stands on the hole's top edge, pointing the way in.
        {.id = N::HoleMarker,
         .name = "HoleMarker",
         .parent = N::Cover,
         .make = Plate(kMarker,
                       [](ui::RectTransform& rect) {
                           // With the pivot at the bottom centre, the marker grows upward from its
                           // anchor. CutHole puts both anchors on the middle of the hole's top
                           // edge: a hole from x 0.2 to 0.6 with its top at 0.7 anchors it at
                           // (0.4, 0.7), and the offset below lifts it 12 units clear.
                           rect.SetPivot({0.5f, 0});
                           rect.SetSizeDelta({40, 40});
                           rect.SetAnchoredPosition({0, 12});
                       }),
         .active = false,
         .binds = {Bind<&PlayStatus::m_HoleMarker>()}},
        {.id = N::HoldPanel,
         .name = "HoldPanel",
         .parent = N::Cover,
         .make = Plate(kPanel,
                       [](ui::RectTransform& rect) {
                           // These numbers must match kPanelWidth, kCardHeight and kCardY in
                           // PlayStatus.cpp, as the title's 95 and the waiting line's 10 must
                           // match kCardTitleY and kCardWaitsY. ShowBands lays the panel out again
                           // only when its y differs from the wanted one, so the first card is
                           // shown exactly as placed here. Within the height of 320, the title
                           // spans 55 to 135, the waiting line -25 to 45 and the button -135 to
                           // -55.
                           Centre(rect, {960, 320}, 150);
                       }),
         .binds = {Bind<&PlayStatus::m_HoldPanel>()}},
        {.id = N::HoldTitle,
         .name = "Title",
         .parent = N::HoldPanel,
         .make = Line({920, 80}, 95, 48, kTitleText),
         .binds = {Bind<&PlayStatus::m_HoldTitle>()}},
        {.id = N::HoldWaits,
         .name = "WaitsFor",
         .parent = N::HoldPanel,
         .make = Line({920, 70}, 10, 36, engine::Color::white()),
         .binds = {Bind<&PlayStatus::m_HoldWaits>()}},
        {.id = N::Dismiss,
         .name = "Dismiss",
         .parent = N::HoldPanel,
         .make = ButtonAt({240, 80}, -95),
         .active = false,
         .binds = {Bind<&PlayStatus::m_Dismiss>()}},
        {.id = N::DismissLabel, .name = "Label", .parent = N::Dismiss, .make = Line({240, 80}, 0, 36, kDarkText, "OK")},
        {.id = N::WonDetails,
         .name = "WonDetails",
         .parent = N::Root,
         .make = Line({960, 80}, 505, 36, engine::Color::white()),
         .active = false,
         .binds = {Bind<&PlayStatus::m_WonDetails>()}},
        {.id = N::JourneyBand,
         .name = "JourneyBand",
         .parent = N::Root,
         .make = Plate(kJourneyBand,
                       [](ui::RectTransform& rect) {
                           // Anchored along the whole bottom edge, so a width delta of 0 means the
                           // full width of the canvas, and the bottom pivot makes the band rise 64
                           // units from the edge.
                           rect.SetAnchorMin({0, 0});
                           rect.SetAnchorMax({1, 0});
                           rect.SetPivot({0.5f, 0});
                           rect.SetSizeDelta({0, kJourneyBandHeight});
                       })},
        {.id = N::JourneyLine,
         .name = "JourneyLine",
         .parent = N::JourneyBand,
         .make = Line({1060, kJourneyBandHeight}, 0, 34, engine::Color::white()),
         .binds = {Bind<&PlayStatus::m_JourneyLine>()}},
    };
}

}  // namespace

const assets::TemplateTable& PlayStatusTemplate() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The rows come first because the table is initialised from them.
    static const std::vector<assets::TemplateNode> nodes = PlayStatusRows();
    static const assets::TemplateTable table{.address = kPlayStatus.address, .nodes = nodes};
    return table;
}
