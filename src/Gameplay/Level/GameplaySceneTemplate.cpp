#include "Gameplay/Level/GameplaySceneNodes.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

using assets::Add;
using assets::Bind;

namespace {

// A side button carrying its hint type; slots 0 and 4 hold the types the start sequence gives them, the
// three between hold the other hints of the ring.
assets::TemplateNode HintSlot(GameplaySceneNode id, std::string_view name, const char* hintType) {
    return {.id = id,
            .name = name,
            .parent = GameplaySceneNode::HintButtons,
            .make = Add<ui::RectTransform, ui::Image, ui::Button, LevelSideButton>(
                [hintType](ui::RectTransform&, ui::Image&, ui::Button&, LevelSideButton& button) {
                    button.CarryHint(hintType);
                }),
            .binds = {Bind<&LevelManager::m_HintButtons>(), Bind<&LevelSideButton::m_Button>(id)}};
}

}  // namespace

const assets::TemplateTable& GameplaySceneTemplate() {
    using N = GameplaySceneNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, LevelManager>()},
        {.id = N::LetterOrbsArea,
         .name = "LetterOrbsArea",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&LevelManager::m_LetterOrbsArea>()}},
        {.id = N::StoryModeLayer,
         .name = "StoryModeLayer",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup>(),
         .binds = {Bind<&LevelManager::m_StoryModeLayer>()}},
        {.id = N::ShuffleButton,
         .name = "ShuffleButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, LevelSideButton>(),
         .binds = {Bind<&LevelManager::m_ShuffleButton>(), Bind<&LevelSideButton::m_Button>(N::ShuffleButton)}},
        {.id = N::HintButtons, .name = "HintButtons", .parent = N::Root, .make = Add<ui::RectTransform>()},
        HintSlot(N::HintSlot0, "HintSlot0", LevelManager::kOneHint),
        HintSlot(N::HintSlot1, "HintSlot1", "pinPointHint"),
        HintSlot(N::HintSlot2, "HintSlot2", "multiHint"),
        HintSlot(N::HintSlot3, "HintSlot3", "wordHint"),
        HintSlot(N::HintSlot4, "HintSlot4", LevelManager::kFriendHint),
        {.id = N::ItemHolder,
         .name = "ItemHolder",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&LevelManager::m_ItemHolder>()}},
        {.id = N::WordMessageHolder,
         .name = "WordMessageHolder",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&LevelManager::m_WordMessageHolder>()}},
        {.id = N::MainItems,
         .name = "MainItems",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&LevelManager::m_MainItems>()}},
        {.id = N::ScreenshotItems,
         .name = "ScreenshotItems",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .active = false,
         .binds = {Bind<&LevelManager::m_ScreenshotItems>()}},
        {.id = N::ScreenshotFriendCode,
         .name = "FriendCode",
         .parent = N::ScreenshotItems,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&LevelManager::m_ScreenshotFriendCode>()}},
        {.id = N::WordPlay, .name = "WordManager", .parent = N::Root, .make = Add<ui::RectTransform, WordManager>()},
        {.id = N::LetterOrbs,
         .name = "LetterOrbs",
         .parent = N::LetterOrbsArea,
         .make = Add<ui::RectTransform, LetterStyler>(),
         .binds = {Bind<&WordManager::m_LetterStyler>(N::WordPlay)}},
    };
    static const assets::TemplateTable table{.address = "Scenes/GameplayScene", .nodes = nodes};
    return table;
}
