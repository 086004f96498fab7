#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The rows of one side button, in this order: the button, its label, and the badges that show its hint
// button's count of hint items held, its coin price or its ad price.
enum class SideButtonPart : std::uint8_t { Button, Label, HintsBadge, NumHints, CoinsBadge, NumCoins, AdBadge, AdLabel };
inline constexpr std::uint8_t kSideButtonParts = 8;

// The nodes of the gameplay scene, a screen-space canvas, in drawing order: the background, the dark-mode and
// story layers over it, the pin-point hint's cover, the mission box with its view, the ring's area, the side
// buttons (the shuffle button and the five hint slots), the word controller whose orbs sit in the ring's area
// over the finger trail and under the hint hand, the word frame over the ring (in the word-message holder),
// the hint frame, the combo gauge beside the ring, the in-level counters and the level's coin counter at the
// top, the variation banner at the bottom, the pin-point hint's info and close button, and the score effects
// whose coins fly over everything.
enum class GameplaySceneNode : std::uint8_t {
    Root,
    Background,
    DarkModeLayer,
    StoryModeLayer,
    PinPointBackground,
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
    FingerTrail,
    LetterOrbs,
    HintHand,
    HintHandLabel,
    WordFrame,
    HintFrame,
    HintFrameLabel,
    ComboGauge,
    Gauge,
    GaugeTitle,
    GaugeBar,
    GaugeGreen,
    GaugeGreenGlow,
    GaugeRainbow,
    GaugeRainbowGlow,
    GaugeBadge,
    GaugeBadgeBack,
    GaugeRainbowFx,
    GaugeBadgeGreen,
    GaugeBadgeRainbow,
    GaugeMultiplier,
    GaugeCoin,
    GaugeUndo,
    GaugeUndoLabel,
    CollectionCounter,
    CollectionPanel,
    CollectionIcon,
    CollectionValue,
    TokenCounter,
    TokenPanel,
    TokenIcon,
    TokenValue,
    CoinCounter,
    CoinPanel,
    CoinLabel,
    VariationBanner,
    VariationLabel,
    PinPointInfo,
    PinPointInfoText,
    PinPointClose,
    PinPointCloseLabel,
    ScoreEffects,
};

const assets::TemplateTable& GameplaySceneTemplate();
// Where a level is played (`SplashLoader::GameplayScene`).
inline constexpr ScreenDesc kGameplayScene{.address = "Scenes/GameplayScene", .table = &GameplaySceneTemplate};
