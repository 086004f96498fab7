#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

// The settings screen's friends panel. The panel itself slides in and out with its back button; its rows of
// friends are not in the game yet: what they were asked for is recorded (`UnbuiltScreens`) and the list stays
// empty rather than pretending to show anyone.
class FriendsList : public engine::Script {
public:
    engine::Ref<ui::Button> m_BackButton;

    // The rows from the friends already loaded.
    void Refresh();
    // The friends list fetched again, then the rows.
    void RefreshFriendsList();
    // The sign-in brought the player's friends list.
    static bool FriendsAreLoaded();
    ui::RectTransform* Rect() const;
};
