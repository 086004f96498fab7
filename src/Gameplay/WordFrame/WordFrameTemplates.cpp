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

constexpr float kStripHeight = 140;
constexpr float kWordFontSize = 90;

// A label that lays one line out around its middle, as the word and its letters need.
void CenteredLine(ui::RectTransform& rect, ui::Text& label) {
    rect.SetSizeDelta({1000, kStripHeight});
    label.SetFontSize(kWordFontSize);
    label.SetEnableWordWrapping(false);
    label.SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
    label.SetVerticalAlignment(ui::Text::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
}

void Stretched(ui::RectTransform& rect, ui::Image& image) {
    GameObjects::StretchAnchors(rect);
    image.SetRaycastTarget(false);
}

// A message badge waits unseen until a message shows it.
void HiddenBadge(ui::RectTransform& rect, ui::CanvasGroup& group) {
    rect.SetSizeDelta({0, 90});
    group.SetAlpha(0);
}

}  // namespace

const assets::TemplateTable& WordFrameTemplate() {
    using N = WordFrameNode;
    static const auto look = Add<ui::RectTransform, ui::Image>(Stretched);
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, WordFrame>([](ui::RectTransform& rect, WordFrame&) {
             rect.SetSizeDelta({0, kStripHeight});
         })},
        {.id = N::Normal, .name = "Normal", .parent = N::Root, .make = look, .binds = {Bind<&WordFrame::m_Normal>()}},
        {.id = N::Highlight,
         .name = "Highlight",
         .parent = N::Root,
         .make = look,
         .active = false,
         .binds = {Bind<&WordFrame::m_Higlight>()}},
        {.id = N::Bonus, .name = "Bonus", .parent = N::Root, .make = look, .active = false, .binds = {Bind<&WordFrame::m_Bonus>()}},
        {.id = N::Wrong, .name = "Wrong", .parent = N::Root, .make = look, .active = false, .binds = {Bind<&WordFrame::m_Wrong>()}},
        {.id = N::Squiggles,
         .name = "Squiggles",
         .parent = N::Root,
         .make = look,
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
             rect.SetAnchoredPosition({0, kStripHeight});
             message.m_BadWordFont = "Default";
         }),
         .binds = {Bind<&WordFrame::m_WordMessage>()}},
        {.id = N::MessageBadge,
         .name = "Badge",
         .parent = N::Message,
         .make = Add<ui::RectTransform, ui::CanvasGroup>(HiddenBadge),
         .binds = {Bind<&WordFrameMessage::m_Message>(N::Message), Bind<&WordFrameMessage::m_MessageCanvasGroup>(N::Message)}},
        {.id = N::MessageNormal,
         .name = "Normal",
         .parent = N::MessageBadge,
         .make = look,
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_Normal>(N::Message)}},
        {.id = N::MessageBonus,
         .name = "Bonus",
         .parent = N::MessageBadge,
         .make = look,
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_Bonus>(N::Message)}},
        {.id = N::MessageComboDouble,
         .name = "ComboDouble",
         .parent = N::MessageBadge,
         .make = look,
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_ComboDouble>(N::Message)}},
        {.id = N::MessageComboTriple,
         .name = "ComboTriple",
         .parent = N::MessageBadge,
         .make = look,
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_ComboTriple>(N::Message)}},
        {.id = N::MessageFoul,
         .name = "Foul",
         .parent = N::MessageBadge,
         .make = look,
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_Foul>(N::Message)}},
        {.id = N::MessageBadWordLabel,
         .name = "BadWordLabel",
         .parent = N::MessageFoul,
         .make = Add<ui::RectTransform, ui::Text>(CenteredLine),
         .binds = {Bind<&WordFrameMessage::m_BadWordLabelText>(N::Message)}},
        {.id = N::MessageLabel,
         .name = "Label",
         .parent = N::MessageBadge,
         .make = Add<ui::RectTransform, ui::Text>(CenteredLine),
         .binds = {Bind<&WordFrameMessage::m_LabelText>(N::Message)}},
        {.id = N::SpecialWord,
         .name = "SpecialWord",
         .parent = N::Root,
         .make = Add<ui::RectTransform, WordFrameMessage>([](ui::RectTransform& rect, WordFrameMessage& message) {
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
         .make = look,
         .active = false,
         .binds = {Bind<&WordFrameMessage::m_Normal>(N::SpecialWord)}},
        {.id = N::SpecialLabel,
         .name = "Label",
         .parent = N::SpecialBadge,
         .make = Add<ui::RectTransform, ui::Text>(CenteredLine),
         .binds = {Bind<&WordFrameMessage::m_LabelText>(N::SpecialWord)}},
    };
    static const assets::TemplateTable table{.address = kWordFrame.address, .nodes = nodes};
    return table;
}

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
             rect.SetPivot({0.5f, 0});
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
    static const assets::TemplateTable table{.address = kFingerTrail.address, .nodes = nodes};
    return table;
}
