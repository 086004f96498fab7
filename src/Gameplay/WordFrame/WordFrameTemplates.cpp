/*
 * Describes the word frame and the finger trail as tables of nodes, from which their object trees
 * are made. Each node names its parent, a function that adds and sets up its components, and the
 * fields that should point at it. A Bind without a node fills a field of the component on the
 * root, while one with a node fills a field of the component on that node. Parents stand before
 * their children in both tables. The small helpers above the tables hold the layouts that several
 * nodes share.
 */
#include "Gameplay/WordFrame/FingerLinePiece.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/WordFrame/WordFrameMessage.h"
#include "Gameplay/WordFrame/WordFrameNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"

using assets::Add;
using assets::Bind;

namespace {

// Also the step between the rows above the strip: the message stands one height up and the display
// word two.
constexpr float kStripHeight = 140;
constexpr float kWordFontSize = 90;
constexpr float kMessageFontSize = 60;

// The looks in plain colours: the strip's under white letters, the badges' under their texts (dark on the
// plain and refusal badge, white on the others).
constexpr engine::Color kStripNormal{0.22f, 0.28f, 0.45f, 1};
constexpr engine::Color kStripHighlight{0.95f, 0.58f, 0.20f, 1};
constexpr engine::Color kStripBonus{0.45f, 0.30f, 0.75f, 1};
constexpr engine::Color kStripWrong{0.80f, 0.22f, 0.22f, 1};
constexpr engine::Color kSquiggles{1, 1, 1, 0.15f};
constexpr engine::Color kBadgeNormal{0.96f, 0.92f, 0.82f, 1};
constexpr engine::Color kBadgeBonus{0.45f, 0.30f, 0.75f, 1};
constexpr engine::Color kBadgeComboDouble{0.90f, 0.50f, 0.12f, 1};
constexpr engine::Color kBadgeComboTriple{0.85f, 0.20f, 0.30f, 1};
constexpr engine::Color kBadgeFoul{0.55f, 0.08f, 0.10f, 1};
// A plate stands this far beyond its text. The display word's badge is as wide as its text; the plain message
// badge is sized far narrower (its padding is negative), so its plate is drawn wider by that much.
constexpr float kPlateMargin = 40;
// The plain badge is 400 narrower than its text, so its plate gets 400 + 40 = 440 back. A text 500
// wide gives a badge of 100 and a plate of 540, which is the text plus the margin.
constexpr float kPlainPlateWiden = -WordFrameMessage::NormalPadding + kPlateMargin;

// A label that lays one line out around its middle, as the word and its letters need.
void CenteredLine(ui::RectTransform& rect, ui::Text& label) {
    // The box is far wider than a usual word and wrapping is off, so the line stays whole and
    // spreads evenly to both sides of the middle.
    rect.SetSizeDelta({1000, kStripHeight});
    label.SetFontSize(kWordFontSize);
    label.SetEnableWordWrapping(false);
    label.SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
    label.SetVerticalAlignment(ui::Text::VerticalAlignment::Middle);
    // The label must not catch touches meant for what lies under it.
    label.SetRaycastTarget(false);
}

// Makes the image follow its parent's size, so the strip or badge can change its width without its
// plates being resized one by one.
void Stretched(ui::RectTransform& rect, ui::Image& image) {
    GameObjects::StretchAnchors(rect);
    image.SetRaycastTarget(false);
}

// `widen`: how much wider than its badge the plate is drawn.
auto Look(engine::Color color, float widen = 0) {
    // The order matters: once the anchors are stretched, the size delta is an amount added to the
    // parent's size, no longer a size. {440, 0} therefore means 440 wider than the badge and just
    // as high, and the default of 0 fits the parent exactly.
    return Add<ui::RectTransform, ui::Image>([color, widen](ui::RectTransform& rect, ui::Image& image) {
        Stretched(rect, image);
        rect.SetSizeDelta({widen, 0});
        image.SetColor(color);
    });
}

// A badge's line, smaller than the word's.
void MessageLine(ui::RectTransform& rect, ui::Text& label) {
    // CenteredLine sets the word's font size too, so the smaller size has to be set after it.
    CenteredLine(rect, label);
    label.SetFontSize(kMessageFontSize);
}

// A message badge waits unseen until a message shows it.
void HiddenBadge(ui::RectTransform& rect, ui::CanvasGroup& group) {
    // The width starts at 0 because each message sizes the badge to its own text. Only the height
    // of 90 is kept, as WordFrameMessage changes the width alone.
    rect.SetSizeDelta({0, 90});
    // Hidden by alpha and not by switching the object off: the message's sequence fades this group
    // in and out and does not activate the object.
    group.SetAlpha(0);
}

}  // namespace

// Builds the strip's table on the first call and hands out the same one afterwards. Of the four
// looks only the normal one starts active, which matches SetFrame showing one look at a time. The
// letter template stays inactive, as it exists to be copied. Message and SpecialWord are two
// separate WordFrameMessage components, so the nodes beneath them must name which of the two they
// bind to; the same field names appear under both.
const assets::TemplateTable& WordFrameTemplate() {
    using N = WordFrameNode;
    // Static, because the table below refers to these nodes and is returned by reference; both
    // have to live on after the call.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, WordFrame>([](ui::RectTransform& rect, WordFrame&) {
             // Only the height is fixed here. The width is set while a word is traced, and the
             // stretched looks follow it.
             rect.SetSizeDelta({0, kStripHeight});
         })},
        {.id = N::Normal,
         .name = "Normal",
         .parent = N::Root,
         .make = Look(kStripNormal),
         .binds = {Bind<&WordFrame::m_Normal>()}},
        {.id = N::Highlight,
         .name = "Highlight",
         .parent = N::Root,
         .make = Look(kStripHighlight),
         .active = false,
         .binds = {Bind<&WordFrame::m_Higlight>()}},
        {.id = N::Bonus,
         .name = "Bonus",
         .parent = N::Root,
         .make = Look(kStripBonus),
         .active = false,
         .binds = {Bind<&WordFrame::m_Bonus>()}},
        {.id = N::Wrong,
         .name = "Wrong",
         .parent = N::Root,
         .make = Look(kStripWrong),
         .active = false,
         .binds = {Bind<&WordFrame::m_Wrong>()}},
        {.id = N::Squiggles,
         .name = "Squiggles",
         .parent = N::Root,
         .make = Look(kSquiggles),
         .active = false,
         .binds = {Bind<&WordFrame::m_Squiggles>()}},
        {.id = N::Word,
         .name = "Word",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>(CenteredLine),
         .binds = {Bind<&WordFrame::m_Word>()}},
        {.id = N::LetterTemplate,
         .name = "LetterTemplate",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>(CenteredLine),
         .active = false,
         .binds = {Bind<&WordFrame::m_LetterPrefab>()}},
        {.id = N::Message,
         .name = "Message",
         .parent = N::Root,
         .make = Add<ui::RectTransform, WordFrameMessage>([](ui::RectTransform& rect, WordFrameMessage& message) {
             // One strip height up. The rows are 140 apart and a badge is 90 high, so the message
             // and the display word do not cover each other at rest.
             rect.SetAnchoredPosition({0, kStripHeight});
             // The dark messages set their font by this name. The material names are left empty
             // here, which stands for the font's own material.
             message.m_BadWordFont = "Default";
         }),
         .binds = {Bind<&WordFrame::m_WordMessage>()}},
        {.id = N::MessageBadge,
         .name = "Badge",
         .parent = N::Message,
         .make = Add<ui::RectTransform, ui::CanvasGroup>(HiddenBadge),
         .binds = {Bind<&WordFrameMessage::m_Message>(N::Message),
                   Bind<&WordFrameMessage::m_MessageCanvasGroup>(N::Message)}},
        {.id = N::MessageNormal,
         .name = "Normal",
         .parent = N::MessageBadge,
         .make = Look(kBadgeNormal, kPlainPlateWiden),
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_Normal>(N::Message)}},
        {.id = N::MessageBonus,
         .name = "Bonus",
         .parent = N::MessageBadge,
         .make = Look(kBadgeBonus),
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_Bonus>(N::Message)}},
        {.id = N::MessageComboDouble,
         .name = "ComboDouble",
         .parent = N::MessageBadge,
         .make = Look(kBadgeComboDouble),
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_ComboDouble>(N::Message)}},
        {.id = N::MessageComboTriple,
         .name = "ComboTriple",
         .parent = N::MessageBadge,
         .make = Look(kBadgeComboTriple),
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_ComboTriple>(N::Message)}},
        {.id = N::MessageFoul,
         .name = "Foul",
         .parent = N::MessageBadge,
         .make = Look(kBadgeFoul),
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_Foul>(N::Message)}},
        {.id = N::MessageBadWordLabel,
         .name = "BadWordLabel",
         .parent = N::MessageFoul,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& label) {
             MessageLine(rect, label);
             // Set once here; ShowBadWordMessage only measures this text to size the badge, so a
             // longer text widens the badge by itself.
             label.SetText("Not in this game");
         }),
         .binds = {Bind<&WordFrameMessage::m_BadWordLabelText>(N::Message)}},
        {.id = N::MessageLabel,
         .name = "Label",
         .parent = N::MessageBadge,
         .make = Add<ui::RectTransform, ui::Text>(MessageLine),
         .binds = {Bind<&WordFrameMessage::m_LabelText>(N::Message)}},
        {.id = N::SpecialWord,
         .name = "SpecialWord",
         .parent = N::Root,
         .make = Add<ui::RectTransform, WordFrameMessage>([](ui::RectTransform& rect, WordFrameMessage& message) {
             // The display word uses the same component as the message but has just the plain
             // plate and the label. SetBackground skips the plates it lacks, so a combo or foul
             // message shown here would have no plate behind it.
             rect.SetAnchoredPosition({0, 2 * kStripHeight});
             message.m_BadWordFont = "Default";
         }),
         .binds = {Bind<&WordFrame::m_SpecialCharacterWord>()}},
        {.id = N::SpecialBadge,
         .name = "Badge",
         .parent = N::SpecialWord,
         .make = Add<ui::RectTransform, ui::CanvasGroup>(HiddenBadge),
         .binds = {Bind<&WordFrameMessage::m_Message>(N::SpecialWord),
                   Bind<&WordFrameMessage::m_MessageCanvasGroup>(N::SpecialWord)}},
        {.id = N::SpecialNormal,
         .name = "Normal",
         .parent = N::SpecialBadge,
         .make = Look(kBadgeNormal, kPlateMargin),
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_Normal>(N::SpecialWord)}},
        {.id = N::SpecialLabel,
         .name = "Label",
         .parent = N::SpecialBadge,
         .make = Add<ui::RectTransform, ui::Text>(MessageLine),
         .binds = {Bind<&WordFrameMessage::m_LabelText>(N::SpecialWord)}},
    };
    // Takes its address from kWordFrame, so the table and the screen description cannot drift
    // apart.
    static const assets::TemplateTable table{.address = kWordFrame.address, .nodes = nodes};
    return table;
}

// Builds the trail's table in the same way. The segment is an inactive template whose three parts
// bind to the FingerLinePiece on the segment itself, so they belong to the piece and not to the
// trail. Overlay and label target hang under the line and therefore turn and stretch with it.
const assets::TemplateTable& FingerTrailTemplate() {
    using N = FingerTrailNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, FingerTrail>()},
        {.id = N::Lines, .name = "Lines", .parent = N::Root, .make = Add<ui::RectTransform>(), .binds = {Bind<&FingerTrail::m_LineParent>()}},
        {.id = N::Segment,
         .name = "Segment",
         .parent = N::Root,
         .make = Add<ui::RectTransform, FingerLinePiece>(),
         .active = false,
         .binds = {Bind<&FingerTrail::m_LinePrefab>()}},
        // The line grows up from its foot on the orb and turns about it.
        {.id = N::SegmentLine,
         .name = "Line",
         .parent = N::Segment,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Bottom middle: a change of height then lengthens the line at its far end alone, and
             // a rotation leaves the foot where it is.
             rect.SetPivot({0.5f, 0});
             // 24 is the line's thickness; its length stays 0 until the segment is laid out.
             rect.SetSizeDelta({24, 0});
             image.SetRaycastTarget(false);
         }),
         .binds = {Bind<&FingerLinePiece::LineImage>(N::Segment)}},
        {.id = N::SegmentOverlay,
         .name = "Overlay",
         .parent = N::SegmentLine,
         .make = Add<ui::RectTransform, ui::Image>(Stretched),
         .binds = {Bind<&FingerLinePiece::LineOverlay>(N::Segment)}},
        {.id = N::SegmentLabelTarget,
         .name = "LabelTarget",
         .parent = N::SegmentLine,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
             // Both anchors sit at the top middle of the line, so the label point rides on the
             // line's far end whatever its length or angle.
             rect.SetAnchorMin({0.5f, 1});
             rect.SetAnchorMax({0.5f, 1});
         }),
         .binds = {Bind<&FingerLinePiece::LabelTarget>(N::Segment)}},
        {.id = N::CancelLabel,
         .name = "CancelLabel",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>(CenteredLine),
         .binds = {Bind<&FingerTrail::m_CancelLabel>()}},
    };
    // Static for the same reason as the nodes: callers get a reference to it.
    static const assets::TemplateTable table{.address = kFingerTrail.address, .nodes = nodes};
    return table;
}
