#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The developer menu: a backdrop that holds every tap, the main panel (facts, the environment buttons and the
// endpoint-suffix buttons, whose labels are their values, the strip of the language buttons (from
// kHiddenMenuLanguageButton), the commands and the switches, each switch with an
// "ON" mark, the forced device id's and the frame rate's fields with their Set buttons) and the files panel, whose buttons come from kHiddenMenuFileButton.
enum class HiddenMenuNode : std::uint16_t {
    Root,
    Backdrop,
    MainPanel,
    Title,
    LabelVersion,
    LabelPlayfab,
    LabelVariant,
    LabelExplore,
    CoinCaption,
    LabelCoinAmount,
    DiamondCaption,
    LabelDiamondAmount,
    LabelKillAndRestart,
    EnvParent,
    // Four rows a choice or a switch: the button, its label, its toggle, the toggle's mark.
    FirstEnvironment,
    LastEnvironment = FirstEnvironment + 5 * 4 - 1,
    EndPointAppendParent,
    FirstEndPoint,
    LastEndPoint = FirstEndPoint + 3 * 4 - 1,
    LanguageParent,
    // Two rows a command: the button, its label.
    FirstCommand,
    LastCommand = FirstCommand + 10 * 2 - 1,
    FirstSwitch,
    LastSwitch = FirstSwitch + 19 * 4 - 1,
    // Four rows a typed value: the field, its text, its Set button, the button's label.
    FirstTyped,
    LastTyped = FirstTyped + 2 * 4 - 1,
    CloseButton,
    CloseLabel,
    FilesPanel,
    FilesTitle,
    FilesContent,
    CloseFilesButton,
    CloseFilesLabel,
};

const assets::TemplateTable& HiddenMenuTemplate();
inline constexpr ScreenDesc kHiddenMenu{.address = "prefabs/HiddenMenu",
                                        .parent = ScreenParent::Hub,
                                        .order = ScreenOrder::InFront,
                                        .table = &HiddenMenuTemplate};

// One cached file of the files panel: labelled with its path in the cache folder.
enum class HiddenMenuFileButtonNode : std::uint8_t { Root, Label };

const assets::TemplateTable& HiddenMenuFileButtonTemplate();
inline constexpr ScreenDesc kHiddenMenuFileButton{.address = "prefabs/HiddenMenuFileButton",
                                                  .table = &HiddenMenuFileButtonTemplate};

// One language of the language strip: labelled with the language's id; its rows are a file button's.
using HiddenMenuLanguageButtonNode = HiddenMenuFileButtonNode;
const assets::TemplateTable& HiddenMenuLanguageButtonTemplate();
inline constexpr ScreenDesc kHiddenMenuLanguageButton{.address = "prefabs/HiddenMenuLanguageButton",
                                                      .table = &HiddenMenuLanguageButtonTemplate};

