/*
 * Describes the objects that make up the task list, its sections, the event entry and the step
 * mark as tables of nodes. Each node names its parent, creates its components in `make`, may start
 * inactive, and binds itself to a field of a component. The tables refer to one another by
 * address: the list binds the section templates, and the sections bind the rows they copy. Many
 * sizes and texts are only starting values that the sections' Init and layout methods overwrite.
 * The tables are static locals, built on the first call and handed out by reference.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/ActiveTaskWidgetNodes.h"
#include "Progression/EventTaskListWidget.h"
#include "Progression/TaskIndicators.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskListNodes.h"
#include "Progression/TaskListSection.h"
#include "Progression/TaskWidgetNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;
using assets::BindTemplate;

// The alpha comes from TaskListManager, so the template and the manager share one value.
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, TaskListManager::BackdropAlpha};
constexpr engine::Color kPanel{0.93f, 0.89f, 0.80f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.20f, 0.15f, 1.0f};
constexpr engine::Color kBar{0.80f, 0.75f, 0.66f, 1.0f};
constexpr engine::Color kPlay{0.30f, 0.62f, 0.28f, 1.0f};
// Shared by the rows, the section roots and the list's content. In the panel, 1040 wide, it leaves
// 80, or 40 on each side when centred.
constexpr float kRowWidth = 960.0f;
constexpr engine::Color kMark{0.80f, 0.75f, 0.66f, 1.0f};
// Fully transparent, for layers that are there without being seen.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
// Mostly transparent, so that the section can be read through the sweep.
constexpr engine::Color kShine{1.0f, 1.0f, 0.9f, 0.35f};
constexpr engine::Color kSticker{0.85f, 0.25f, 0.20f, 1.0f};
constexpr engine::Color kTick{0.36f, 0.66f, 0.35f, 1.0f};
constexpr engine::Color kEventPicture{0.55f, 0.36f, 0.62f, 1.0f};
constexpr engine::Color kEventButton{0.90f, 0.55f, 0.20f, 1.0f};
// The header's line and the row of step marks under it.
constexpr float kQuestTopPadding = 200.0f;
// Above the status line at the foot of the screen.
constexpr float kPanelBottom = 90.0f;

// A section's header line, above its rows.
auto SectionHeader() {
    return Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
        // From 5 to 85 below the top, which fits into the smallest padding used here, 90. A higher
        // header line needs a larger TopPadding, or the first row would overlap it.
        layout::HangFromTop(rect, {kRowWidth, 80.0f}, -5.0f);
        // Left empty because TaskListSection::Init writes the title's term through m_HeaderText.
        layout::Write(text, "", 46.0f, kInk);
    });
}

// A button across a section, its label a term.
auto SectionButton(float y) {
    // `y` is captured by value: the function that is returned runs after this call has ended.
    return Add<ui::RectTransform, ui::Image, ui::Button>([y](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        layout::HangFromTop(rect, {520.0f, 110.0f}, y);
        layout::Block(image, kPlay);
    });
}

auto ButtonLabel(const char* term) {
    // The pointer itself is captured and kept in a static table, so `term` has to outlive the
    // program's use of the table, as a string literal does.
    return Add<ui::RectTransform, ui::Text>([term](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        // The label is filled from a localization term here, so no code has to write it later.
        layout::WriteTerm(text, term, 42.0f, engine::Color::white());
    });
}

}  // namespace

const assets::TemplateTable& TaskListTemplate() {
    using N = TaskListNode;
    // Parents are listed before their children, here and in the tables below. The root starts
    // inactive, so a freshly built list does not show.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, TaskListManager>([](ui::RectTransform& rect, TaskListManager&) { layout::Stretch(rect); }),
         .active = false},
        {.id = N::Backdrop,
         .name = "Backdrop",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Covers the whole root and is itself a button, bound as the manager's input blocker.
             layout::Stretch(rect);
             layout::Block(image, kBackdrop);
         }),
         .binds = {Bind<&TaskListManager::m_DarkBackgroundInputBlocker>()}},
        {.id = N::Panel,
         .name = "Panel",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Anchored at the bottom: the panel grows upwards with its content.
             layout::Pin(rect, {0.5f, 0.0f}, {1040.0f, 1500.0f});
             // The anchored position refers to the pivot, so with the pivot on the bottom edge
             // kPanelBottom is the height of that edge. At the starting height of 1500 the top is
             // at 1590, and a change of height moves the top alone.
             rect.SetPivot({0.5f, 0.0f});
             rect.SetAnchoredPosition({0.0f, kPanelBottom});
             layout::Block(image, kPanel);
         }),
         .binds = {Bind<&TaskListManager::m_List>()}},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Panel,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Takes the panel's top from 20 to 120, just above the scroll area, which begins at
             // 130.
             layout::HangFromTop(rect, {700.0f, 100.0f}, -20.0f);
             layout::Write(text, "", 60.0f, kInk);
         }),
         .binds = {Bind<&TaskListManager::m_Header>()}},
        {.id = N::CloseButton,
         .name = "CloseButton",
         .parent = N::Panel,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Pinned to the panel's top right corner. With the pivot at the centre, the button
             // spans 20 to 220 from the right edge and 20 to 110 from the top.
             layout::Pin(rect, {1.0f, 1.0f}, {200.0f, 90.0f}, {-120.0f, -65.0f});
             layout::Block(image, kBar);
         }),
         .binds = {Bind<&TaskListManager::m_CloseButton>()}},
        {.id = N::CloseLabel,
         .name = "CloseLabel",
         .parent = N::CloseButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             layout::WriteTerm(text, "UI/button_close", 40.0f, kInk);
         })},
        {.id = N::Scroll,
         .name = "Scroll",
         .parent = N::Panel,
         .make = Add<ui::RectTransform, ui::ScrollRect>([](ui::RectTransform& rect, ui::ScrollRect&) {
             layout::Stretch(rect);
             // Comes after Stretch, since it takes 130 off the top of the full rectangle. The
             // header and the close button lie in that strip and do not scroll with the sections.
             rect.SetOffsetMax({0.0f, -130.0f});
         }),
         .binds = {Bind<&TaskListManager::m_Scroll>()}},
        {.id = N::Content,
         .name = "Content",
         .parent = N::Scroll,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::HangFromTop(rect, {kRowWidth, 0.0f}, 0.0f); }),
         .binds = {Bind<&TaskListManager::m_Content>(),
                   BindTemplate<&TaskListManager::m_TaskSectionPrefab>(kTaskListSection.address),
                   BindTemplate<&TaskListManager::m_QuestPrefab>(kQuestTaskListSection.address),
                   BindTemplate<&TaskListManager::m_TravelSectionPrefab>(kExploreTaskListSection.address),
                   BindTemplate<&TaskListManager::m_EventSectionPrefab>(kEventTaskListSection.address),
                   BindTemplate<&TaskListManager::m_NoTasksMessageSectionPrefab>(kNoTasksMessageSection.address),
                   BindTemplate<&TaskListManager::m_ActiveItemPrefab>(kActiveTaskWidget.address)}},
        {.id = N::InputBlocker,
         .name = "InputBlocker",
         .parent = N::Panel,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Spans the panel with a clear image and starts inactive. While it is on, nothing
             // changes to the eye, unlike with the backdrop.
             layout::Stretch(rect);
             layout::Block(image, kClear);
         }),
         .active = false,
         .binds = {Bind<&TaskListManager::m_InputBlocker>()}},
        {.id = N::DarkenLayer,
         .name = "DarkenLayer",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Starts inactive and fully clear, so that switching it on does not darken anything
             // by itself; its colour has to be changed for that.
             layout::Stretch(rect);
             layout::Paint(image, kClear);
         }),
         .active = false,
         .binds = {Bind<&TaskListManager::m_NewTaskDarkenLayer>()}},
    };
    static const assets::TemplateTable table{.address = kTaskList.address, .nodes = nodes};
    return table;
}

// The plain section. Of the section templates here it is the one that binds m_NoTasksPrefab, so it
// is the one that shows a message when it has no rows.
const assets::TemplateTable& TaskListSectionTemplate() {
    using N = TaskListSectionNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, TaskListSection>([](ui::RectTransform& rect, TaskListSection&) {
             // The height of 0 is a starting value: UpdateTaskSectionLayout sets it from the
             // padding and the rows.
             layout::HangFromTop(rect, {kRowWidth, 0.0f}, 0.0f);
         })},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = SectionHeader(),
         .binds = {Bind<&TaskListSection::m_HeaderText>()}},
        {.id = N::Items,
         .name = "Items",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .binds = {Bind<&TaskListSection::m_ItemsParent>(),
                   BindTemplate<&TaskListSection::m_ItemPrefab>(kTaskWidget.address),
                   BindTemplate<&TaskListSection::m_NoTasksPrefab>(kTaskListNoTasksMessage.address)}},
    };
    static const assets::TemplateTable table{.address = kTaskListSection.address, .nodes = nodes};
    return table;
}

// Binds an entry template in place of m_ItemPrefab. Tasks in the section's data therefore make no
// rows, and with no message prefab an empty section has nothing to show.
const assets::TemplateTable& EventTaskListSectionTemplate() {
    using N = EventTaskListSectionNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, EventTaskListSection>([](ui::RectTransform& rect, EventTaskListSection&) {
             // Starts at height 0 like the plain section; the height comes from the entries that
             // EventTaskListSection lays out.
             layout::HangFromTop(rect, {kRowWidth, 0.0f}, 0.0f);
         })},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = SectionHeader(),
         .binds = {Bind<&EventTaskListSection::m_HeaderText>()}},
        {.id = N::Items,
         .name = "Items",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .binds = {Bind<&EventTaskListSection::m_ItemsParent>(),
                   BindTemplate<&EventTaskListSection::m_EventItemPrefab>(kEventTaskListWidget.address)}},
    };
    static const assets::TemplateTable table{.address = kEventTaskListSection.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& EventTaskListWidgetTemplate() {
    using N = EventTaskListWidgetNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, EventTaskListWidget>(
             [](ui::RectTransform& rect, ui::Image& image, EventTaskListWidget&) {
                 // The layout reads this height from the entry's sizeDelta. Using RowHeight keeps
                 // it equal to the height assumed for a row without a RectTransform.
                 layout::HangFromTop(rect, {kRowWidth, TaskListSection::RowHeight}, 0.0f);
                 // A flat colour on the root's image, which lies behind the title, the timer and
                 // the button.
                 layout::Paint(image, kEventPicture);
             })},
        {.id = N::Title,
         .name = "Title",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // With the pivot at the centre, the left edge is at 310 - 280 = 30, in line with the
             // timer below, where 160 - 130 = 30.
             layout::Pin(rect, {0.0f, 1.0f}, {560.0f, 70.0f}, {310.0f, -50.0f});
             layout::Write(text, "", 44.0f, engine::Color::white());
         }),
         .binds = {Bind<&EventTaskListWidget::m_Description>()}},
        {.id = N::Timer,
         .name = "Timer",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Starts inactive. Its label is a child, so hiding this node hides the text with it.
             layout::Pin(rect, {0.0f, 0.0f}, {260.0f, 60.0f}, {160.0f, 50.0f});
             layout::Paint(image, kInk);
         }),
         .active = false,
         .binds = {Bind<&EventTaskListWidget::m_Timer>()}},
        {.id = N::TimerLabel,
         .name = "TimerLabel",
         .parent = N::Timer,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             layout::Write(text, "", 36.0f, engine::Color::white());
         }),
         .binds = {Bind<&EventTaskListWidget::m_TimerLabel>()}},
        {.id = N::ComingSoon,
         .name = "ComingSoon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Beside the timer and not in its place: with centre pivots the timer ends at 290 and
             // this text begins at 310, so both can show at once.
             layout::Pin(rect, {0.0f, 0.0f}, {260.0f, 60.0f}, {440.0f, 50.0f});
             layout::WriteTerm(text, "Tasks/event_coming_soon", 36.0f, engine::Color::white());
         }),
         .active = false,
         .binds = {Bind<&EventTaskListWidget::m_CommingSoon>()}},
        {.id = N::Button,
         .name = "Button",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Halfway up the right edge. With the pivot at the centre it begins 250 from that
             // edge, or at 710 of 960, clear of the title, which ends at 590.
             layout::Pin(rect, {1.0f, 0.5f}, {220.0f, 110.0f}, {-140.0f, 0.0f});
             layout::Block(image, kEventButton);
         }),
         .binds = {Bind<&EventTaskListWidget::m_Button>()}},
        {.id = N::ButtonLabel, .name = "ButtonLabel", .parent = N::Button, .make = ButtonLabel("Tasks/event_open")},
    };
    static const assets::TemplateTable table{.address = kEventTaskListWidget.address, .nodes = nodes};
    return table;
}

// The block that CreateNoTaskMessage copies into a section. Its root needs a RectTransform, as
// m_NoTasksPrefab refers to one.
const assets::TemplateTable& TaskListNoTasksMessageTemplate() {
    using N = TaskListNoTasksMessageNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform>(
             [](ui::RectTransform& rect) { layout::HangFromTop(rect, {kRowWidth, 100.0f}, -90.0f); })},
        {.id = N::Label,
         .name = "Label",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             // No bind is needed, because CreateNoTaskMessage looks for a Text among the copy's
             // children and writes the message into it. A second Text in this template could be
             // found in its place.
             layout::Write(text, "", 38.0f, kInk);
         })},
    };
    static const assets::TemplateTable table{.address = kTaskListNoTasksMessage.address, .nodes = nodes};
    return table;
}

// Binds neither a row nor a message template, nor a parent for rows. The section consists of its
// header, the button and the sticker.
const assets::TemplateTable& ExploreTaskListSectionTemplate() {
    using N = ExploreTaskListSectionNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ExploreTaskListSection>(
             [](ui::RectTransform& rect, ExploreTaskListSection& section) {
                 layout::HangFromTop(rect, {kRowWidth, 0.0f}, 0.0f);
                 // Leaves room for the button, which reaches from 90 to 200. As the section has no
                 // rows, its height becomes 220 + 100 = 320.
                 section.TopPadding = 220.0f;
             })},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = SectionHeader(),
         .binds = {Bind<&ExploreTaskListSection::m_HeaderText>()}},
        {.id = N::Button, .name = "Button", .parent = N::Root, .make = SectionButton(-90.0f),
         .binds = {Bind<&ExploreTaskListSection::m_Button>()}},
        {.id = N::ButtonLabel, .name = "ButtonLabel", .parent = N::Button, .make = ButtonLabel("Tasks/explore_button")},
        {.id = N::NewSticker,
         .name = "NewSticker",
         .parent = N::Button,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Centred on the button's top right corner when its pivot is at the centre. It starts
             // inactive, and Init turns it on if there are new landmarks.
             layout::Pin(rect, {1.0f, 1.0f}, {40.0f, 40.0f});
             layout::Paint(image, kSticker);
         }),
         .active = false,
         .binds = {Bind<&ExploreTaskListSection::m_NewSticker>()}},
    };
    static const assets::TemplateTable table{.address = kExploreTaskListSection.address, .nodes = nodes};
    return table;
}

// Uses the plain TaskListSection but binds none of its fields, so Init writes no header and makes
// no rows. The texts are fixed terms.
const assets::TemplateTable& NoTasksMessageSectionTemplate() {
    using N = NoTasksMessageSectionNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, TaskListSection>([](ui::RectTransform& rect, TaskListSection&) {
             // A real height this time, not 0. With ForcedActive set, UpdateTaskSectionLayout
             // keeps these 300; without it an empty section would be cut to 190, while the button
             // reaches down to 150 + 110 = 260.
             layout::HangFromTop(rect, {kRowWidth, 300.0f}, 0.0f);
         })},
        {.id = N::Label,
         .name = "Label",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Reaches from 20 to 120, which leaves a gap of 30 above the button.
             layout::HangFromTop(rect, {kRowWidth, 100.0f}, -20.0f);
             layout::WriteTerm(text, "Tasks/no_tasks_message", 42.0f, kInk);
         })},
        {.id = N::Button, .name = "Button", .parent = N::Root, .make = SectionButton(-150.0f)},
        {.id = N::ButtonLabel, .name = "ButtonLabel", .parent = N::Button, .make = ButtonLabel("Tasks/go_to_map")},
    };
    static const assets::TemplateTable table{.address = kNoTasksMessageSection.address, .nodes = nodes};
    return table;
}

// Has no message prefab: a quest without rows shows its footer. The CanvasGroup on the root, bound
// as Fader, lets AppendQuestFold fade the section and its children as one.
const assets::TemplateTable& QuestTaskListSectionTemplate() {
    using N = QuestTaskListSectionNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::CanvasGroup, QuestTaskListSection>(
             [](ui::RectTransform& rect, ui::CanvasGroup&, QuestTaskListSection& section) {
                 layout::HangFromTop(rect, {kRowWidth, 0.0f}, 0.0f);
                 // Set while the object is built, because Init already uses the padding to place
                 // the rows, marks and footer.
                 section.TopPadding = kQuestTopPadding;
             }),
         .binds = {Bind<&QuestTaskListSection::Fader>()}},
        {.id = N::HeaderItem,
         .name = "HeaderItem",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
             // Starts at the least height; UpdateTaskSectionLayout later makes it grow with the
             // section.
             layout::HangFromTop(rect, {kRowWidth, QuestTaskListSection::m_MinHeight}, 0.0f);
         }),
         .binds = {Bind<&QuestTaskListSection::m_HeaderItem>()}},
        {.id = N::StatusIcon,
         .name = "StatusIcon",
         .parent = N::HeaderItem,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // With the pivot at the centre, the icon spans 5 to 85 from the top, the same band as
             // the header line.
             layout::Pin(rect, {0.0f, 1.0f}, {80.0f, 80.0f}, {60.0f, -45.0f});
             layout::Paint(image, engine::Color::white());
         }),
         .binds = {Bind<&QuestTaskListSection::m_StatusIcon>()}},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = SectionHeader(),
         .binds = {Bind<&QuestTaskListSection::m_HeaderText>()}},
        {.id = N::Indicators,
         .name = "Indicators",
         .parent = N::Root,
         .make = Add<ui::RectTransform, TaskIndicators>([](ui::RectTransform& rect, TaskIndicators&) {
             // The TaskIndicators component sits on this node and not on the root, so the binds of
             // its own fields name N::Indicators as the owner. The node serves as parent for the
             // marks as well.
             layout::HangFromTop(rect, {kRowWidth, 0.0f}, 0.0f);
         }),
         .binds = {Bind<&QuestTaskListSection::m_TaskIndicators>(), Bind<&TaskIndicators::m_IndicatorParent>(N::Indicators),
                   BindTemplate<&TaskIndicators::m_Indicator>(kTaskIndicator.address, N::Indicators)}},
        {.id = N::Items,
         .name = "Items",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .binds = {Bind<&QuestTaskListSection::m_ItemsParent>(),
                   BindTemplate<&QuestTaskListSection::m_ItemPrefab>(kTaskWidget.address)}},
        {.id = N::Footer,
         .name = "Footer",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Inactive until ShowFooter turns it on, which also replaces the y given here.
             layout::HangFromTop(rect, {kRowWidth, 70.0f}, 0.0f);
             layout::WriteTerm(text, "Tasks/quest_footer", 38.0f, kInk);
         }),
         .active = false,
         .binds = {Bind<&QuestTaskListSection::m_Footer>()}},
        {.id = N::ShineHolder,
         .name = "ShineHolder",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(
             [](ui::RectTransform& rect) { layout::HangFromTop(rect, {kRowWidth, 0.0f}, 0.0f); }),
         .active = false,
         .binds = {Bind<&QuestTaskListSection::m_ShineHolder>()}},
        {.id = N::Shine,
         .name = "Shine",
         .parent = N::ShineHolder,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Starts out of sight to the left. The holder reaches 480 to each side of its centre;
             // at -1015 the strip's right edge is at -935, and at the end, 915, its left edge is
             // at 835, so it crosses the holder completely.
             layout::Pin(rect, {0.5f, 0.5f}, {160.0f, QuestTaskListSection::ShineHeight},
                         {QuestTaskListSection::ShineFromX, 0.0f});
             layout::Paint(image, kShine);
         }),
         .binds = {Bind<&QuestTaskListSection::m_Shine>()}},
    };
    static const assets::TemplateTable table{.address = kQuestTaskListSection.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& TaskIndicatorTemplate() {
    using N = TaskIndicatorNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::HangFromTop(rect, {50.0f, 50.0f}, 0.0f);
             // The mark is placed by its centre. Set at the -165 that a quest's Init passes, a
             // mark 50 high reaches from 140 to 190 and stays above the rows, which begin at 200.
             rect.SetPivot({0.5f, 0.5f});
             layout::Paint(image, kMark);
         })},
        {.id = N::Tick,
         .name = "Tick",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Leaves a border of 8 around the tick, since (50 - 34) / 2 = 8. The tick starts
             // inactive, so a new mark reads as a step still to be done.
             layout::Pin(rect, {0.5f, 0.5f}, {34.0f, 34.0f});
             layout::Paint(image, kTick);
         }),
         .active = false},
    };
    static const assets::TemplateTable table{.address = kTaskIndicator.address, .nodes = nodes};
    return table;
}
