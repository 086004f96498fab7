#pragma once

#include <cstdint>
#include <string>

#include "UI/MainMenuSideButton.h"

class EventConfig;

// The right column's button of a running event or deal: it names its item. The events and deals screens are
// not in the game yet, so a press records what it asked for.
class EventSideButton : public MainMenuSideButton {
public:
    engine::Ref<ui::Text> m_Label;

    // An event's countdown: none for a perpetual event (or none at all); while the event is announced
    // `comingSoon` shows and the countdown runs to its start, else to the start of its next run, shown only
    // while some time is left.
    static void UpdateTimerForEvent(const EventConfig* event, engine::GameObject* timer,
                                    engine::GameObject* comingSoon, ui::Text* label, std::int64_t serverTime,
                                    std::int64_t startDate);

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
