#pragma once

#include <optional>
#include <variant>

#include "GameSetup/LoadingState.h"
#include "Utilities/HelpButtonSubjects.h"

// The support desk's FAQ page the help button opens for a subject: an article or a section; none for the subjects the support desk has no page for.
using HelpPage = std::variant<HelpShiftArticleID, HelpShiftFAQSection>;
std::optional<HelpPage> HelpPageOf(HelpButtonSubjects subject);
