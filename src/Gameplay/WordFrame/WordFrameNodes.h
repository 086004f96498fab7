#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/WordFrame": the strip with its four looks, the squiggles, the word label and the letter template,
// the message badge above it and the display-word badge above that.
enum class WordFrameNode : std::uint8_t {
    Root,
    Normal,
    Highlight,
    Bonus,
    Wrong,
    Squiggles,
    Word,
    LetterTemplate,
    Message,
    MessageBadge,
    MessageNormal,
    MessageBonus,
    MessageComboDouble,
    MessageComboTriple,
    MessageFoul,
    MessageBadWordLabel,
    MessageLabel,
    SpecialWord,
    SpecialBadge,
    SpecialNormal,
    SpecialLabel,
};
// "prefabs/FingerTrail": the trail, the parent of its segments, the segment template with its line, overlay and
// label point, and the cancel label.
enum class FingerTrailNode : std::uint8_t { Root, Lines, Segment, SegmentLine, SegmentOverlay, SegmentLabelTarget, CancelLabel };

const assets::TemplateTable& WordFrameTemplate();
const assets::TemplateTable& FingerTrailTemplate();
// Both made by the level under its own parent.
inline constexpr ScreenDesc kWordFrame{.address = "prefabs/WordFrame", .table = &WordFrameTemplate};
inline constexpr ScreenDesc kFingerTrail{.address = "prefabs/FingerTrail", .table = &FingerTrailTemplate};
