#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The rows of one side button, in this order: the button, its label, and the badges that show its hint
// button's count of hint items held, its coin price or its ad price.
enum class SideButtonPart : std::uint8_t { Button, Label, HintsBadge, NumHints, CoinsBadge, NumCoins, AdBadge, AdLabel };
inline constexpr std::uint8_t kSideButtonParts = 8;

// The nodes of the gameplay scene, a screen-space canvas, in drawing order: the background and the story
// layer over it, the mission box with its view, the ring's area, the side buttons (the shuffle button and the
// five hint slots), the word controller whose orbs sit in the ring's area, and the word frame over the ring
// (in the word-message holder).
enum class GameplaySceneNode : std::uint8_t {
    Root,
    Background,
    StoryModeLayer,
    Board,
    MissionBox,
    MissionTitle,
    MissionCounter,
    StoryText,
    PuzzleArea,
    LetterOrbsArea,
    ShuffleButton,
    ShuffleLabel,
    HintButtons,
    // Five slots of kSideButtonParts rows each.
    HintSlot0,
    ItemHolder = HintSlot0 + 5 * kSideButtonParts,
    WordMessageHolder,
    MainItems,
    ScreenshotItems,
    ScreenshotFriendCode,
    WordPlay,
    LetterOrbs,
    WordFrame,
};

const assets::TemplateTable& GameplaySceneTemplate();
// Where a level is played (`SplashLoader::GameplayScene`).
inline constexpr ScreenDesc kGameplayScene{.address = "Scenes/GameplayScene", .table = &GameplaySceneTemplate};
