#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/EmptyWalletQuestion": the dimming layer (moved behind the task list when shown), the outside tap,
// the anchor that points at the wallet, and the question's panel with its XP badge and answers.
enum class EmptyWalletQuestionNode : std::uint8_t {
    Root,
    DarkBackground,
    CloseBackground,
    PositionItem,
    Background,
    Header,
    Text,
    ExpBadge,
    ExpBadgeLabel,
    Yes,
    YesLabel,
    No,
    NoLabel,
};

const assets::TemplateTable& EmptyWalletQuestionTemplate();
// A new one for each question, under the hub.
inline constexpr ScreenDesc kEmptyWalletQuestion{.address = "prefabs/EmptyWalletQuestion",
                                                 .table = &EmptyWalletQuestionTemplate};
