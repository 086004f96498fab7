#pragma once

#include <cstdint>

namespace assets {
struct TemplateTable;
}

// The nodes of the gameplay scene: the level controller with the ring's area, the story layer and the side
// buttons (the shuffle button and the five hint slots), and the word controller whose orbs sit in the ring's
// area.
enum class GameplaySceneNode : std::uint8_t {
    Root,
    LetterOrbsArea,
    StoryModeLayer,
    ShuffleButton,
    HintButtons,
    HintSlot0,
    HintSlot1,
    HintSlot2,
    HintSlot3,
    HintSlot4,
    ItemHolder,
    WordMessageHolder,
    MainItems,
    ScreenshotItems,
    ScreenshotFriendCode,
    WordPlay,
    LetterOrbs,
};

// "Scenes/GameplayScene" (`SplashLoader::GameplayScene`), where a level is played.
const assets::TemplateTable& GameplaySceneTemplate();
