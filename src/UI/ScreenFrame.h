#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui

// The animated title frame of the full-screen views (collections, events, friends, letter powers, the task
// list, the XP road, the shop...): its title fits between the frame's decorations, and its fade in and out
// hides the main menu and the world behind the view and brings them back.
class ScreenFrame : public engine::Script {
public:
    // Added to the title's text width; the frame's width less SidesMargin is the title's widest.
    static constexpr float DecoPadding = 25.0F;
    static constexpr float SidesMargin = 575.0F;
    static constexpr float kFadeSeconds = 0.3F;

    engine::Ref<ui::RectTransform> rectTransform;
    engine::Ref<ui::CanvasGroup> Fader;
    engine::Ref<engine::GameObject> Background;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<ui::Text> Header;
    // The id of the frame's show and hide, set per view.
    std::string ShowHideAnimationID;

    // The title shows the term (again at each language change), as wide as its text allows.
    void SetTerm(const std::string& term);
    // Fades in from a frame on; once in, the main menu and the world go while the top bar and the active task
    // stay.
    void ShowFrame();
    // The HUD comes back at once; the frame fades out from a frame on, then `onClosed` runs and the frame is
    // destroyed.
    void HideFrame(std::function<void()> onClosed);
};
