#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/TaskListSection.h"
#include "Progression/TaskWidget.h"
#include "Progression/TaskWidgetNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;

constexpr engine::Color kRow{1.0f, 0.98f, 0.93f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.20f, 0.15f, 1.0f};
constexpr engine::Color kBar{0.80f, 0.75f, 0.66f, 1.0f};
constexpr engine::Color kFill{0.36f, 0.66f, 0.35f, 1.0f};
constexpr engine::Color kPlay{0.30f, 0.62f, 0.28f, 1.0f};
constexpr float kRowWidth = 960.0f;

}  // namespace

const assets::TemplateTable& TaskWidgetTemplate() {
    using N = TaskWidgetNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, TaskWidget>([](ui::RectTransform& rect, ui::Image& image, TaskWidget&) {
             layout::HangFromTop(rect, {kRowWidth, TaskListSection::RowHeight - 10.0f}, 0.0f);
             rect.SetPivot({0.5f, 0.5f});
             layout::Paint(image, kRow);
         })},
        {.id = N::Title,
         .name = "Title",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.0f, 1.0f}, {600.0f, 70.0f}, {330.0f, -50.0f});
             layout::Write(text, "", 42.0f, kInk);
         }),
         .binds = {Bind<&TaskWidget::m_Title>()}},
        {.id = N::Bar,
         .name = "Bar",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.0f, 0.0f}, {520.0f, 56.0f}, {300.0f, 55.0f});
             layout::Paint(image, kBar);
         })},
        {.id = N::Fill,
         .name = "Fill",
         .parent = N::Bar,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Stretch(rect);
             layout::Paint(image, kFill);
             image.SetType(ui::Image::Type::Filled);
             image.SetFillMethod(ui::Image::FillMethod::Horizontal);
         }),
         .binds = {Bind<&TaskWidget::m_Fill>()}},
        {.id = N::Progress,
         .name = "Progress",
         .parent = N::Bar,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             layout::Write(text, "", 38.0f, kInk);
         }),
         .binds = {Bind<&TaskWidget::m_Progress>()}},
        {.id = N::LevelsLeft,
         .name = "LevelsLeft",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.0f, 0.0f}, {100.0f, 56.0f}, {620.0f, 55.0f});
             layout::Write(text, "", 38.0f, kInk);
         }),
         .binds = {Bind<&TaskWidget::m_LevelsLeft>()}},
        {.id = N::RewardItem,
         .name = "RewardItem",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.0f, 0.0f}, {96.0f, 96.0f}, {580.0f, 60.0f});
             layout::Paint(image, engine::Color::white());
         }),
         .active = false,
         .binds = {Bind<&TaskWidget::m_RewardItem>()}},
        {.id = N::PlayButton,
         .name = "PlayButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             layout::Pin(rect, {1.0f, 0.5f}, {220.0f, 120.0f}, {-140.0f, 0.0f});
             layout::Block(image, kPlay);
         }),
         .binds = {Bind<&TaskWidget::m_PlayButton>()}},
        {.id = N::PlayLabel,
         .name = "PlayLabel",
         .parent = N::PlayButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             layout::WriteTerm(text, "UI/play", 46.0f, engine::Color::white());
         })},
    };
    static const assets::TemplateTable table{.address = kTaskWidget.address, .nodes = nodes};
    return table;
}
