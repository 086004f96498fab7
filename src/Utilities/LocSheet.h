#pragma once

#include <string_view>

// Names of the localisation sheets; a term's full name starts with its sheet.
struct LocSheet {
    static constexpr std::string_view Characters = "Characters";
    static constexpr std::string_view Events = "Events";
    static constexpr std::string_view Landmarks = "Landmarks";
    static constexpr std::string_view Parts = "Parts";
    static constexpr std::string_view Tasks = "Tasks";
    static constexpr std::string_view Quests = "Quests";
    static constexpr std::string_view Items = "Items";
    static constexpr std::string_view Story = "Story";
};
