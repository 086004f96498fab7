#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the consent tab: its fading panel with the privacy-policy, terms-of-service and accept buttons.
enum class GDPRQuestionTabNode : std::uint8_t { Root, Panel, PolicyButton, TOSButton, AcceptButton };

const assets::TemplateTable& GDPRQuestionTabTemplate();
// Made under the parent its opener names (GDPRQuestionTab::TryShow).
inline constexpr ScreenDesc kGDPRQuestionTab{.address = "prefabs/GDPRQuestionTab", .table = &GDPRQuestionTabTemplate};
