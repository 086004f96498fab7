#pragma once

#include <string_view>

#include "Data/KeptSection.h"

// The saved section "events": the player's runs and challenges of the timed events, kept whole until the
// events screens read it. Its dirty flag belongs to the object.
class EventsData : public OwnDirtyKeptSection {
public:
    // 32768 while the events of UserData::Instance are dirty.
    static int TitleDataFlag();
    // Reads the saved section in place; null keeps it. A text that is not an object throws serial::Error
    // and keeps it too.
    void FromJson(std::string_view json);
};
