#pragma once

#include <string>

#include "UI/MainMenuSideButton.h"

// The right column's button of a running event or deal: it names its item. The events and deals screens are
// not in the game yet, so a press records what it asked for.
class EventSideButton : public MainMenuSideButton {
public:
    engine::Ref<ui::Text> m_Label;

    void ConfigureForItem(const IDItem* item) override;
    void OnClick() override;
    const std::string& ItemId() const { return m_ItemId; }

private:
    std::string m_ItemId;
};

// The left column's friends button (the daily word game's too). The friends screen is not in the game yet, so
// a press records what it asked for.
class FriendsSideButton : public MainMenuSideButton {
public:
    void OnClick() override;
};
