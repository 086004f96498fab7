#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui

// One avatar in the avatar chooser: its picture, a shine while it is new, and the mystery look while the
// player does not own it.
class AvatarSelectButton : public engine::Script {
public:
    static constexpr const char* kNewAvatarFlag = "newavatar";

    engine::Ref<ui::Button> Button;
    engine::Ref<ui::Image> m_Shine;
    std::string AvatarID;
    // An avatar overlay rather than an avatar: always owned.
    bool IsOverlay = false;
    int InitialOrder = 0;

    void ConfigureForAvatar(std::string avatarID, std::function<void(AvatarSelectButton&)> setHighlighted,
                            int initialOrder);
    // Owned buttons first; then by avatar id; equal ids keep the order they were made in.
    static void SortList(std::vector<AvatarSelectButton*>& buttons);
    bool Has() const;
    bool IsNew() const;
    ui::RectTransform* rectTransform() const;
};
