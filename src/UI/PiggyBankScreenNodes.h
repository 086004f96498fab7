/*
 * Names the rows of the piggy bank's dialog and ties its prefab address to the function giving its
 * table.
 */
#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The rows of a plain dialog (UI/DialogRows.h).
enum class PiggyBankScreenNode : std::uint8_t { Root, Backdrop, Panel, Title, CloseButton, CloseLabel };

const assets::TemplateTable& PiggyBankScreenTemplate();
inline constexpr ScreenDesc kPiggyBankScreen = ScreenDesc::Dialog("prefabs/PiggyBankScreen", &PiggyBankScreenTemplate);
