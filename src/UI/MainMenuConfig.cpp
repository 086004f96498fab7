/*
 * Turns the configuration's "mainMenu" value into three ordered lists of button names and maps
 * such names to ids. Current fetches the value and Read checks it, leaving out what has the wrong
 * type. Names are kept as plain text here, so an unknown one passes through Read and becomes None
 * only in IdOf.
 */
#include "UI/MainMenuConfig.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Platform/Engine/Debug.h"
#include "Utilities/Enums.h"

namespace {

// The texts of one list; what is not a text, or a list that is not one, is counted as spoilt.
std::vector<std::string> ReadNames(const serial::Json& menu, std::string_view key, int& spoilt) {
    std::vector<std::string> names;
    const auto found = menu.find(key);
    // A list that is missing or null is simply empty and does not count as spoilt.
    if (found == menu.end() || found->is_null()) {
        return names;
    }
    if (!found->is_array()) {
        // A value of the wrong type counts once, whatever it contains.
        ++spoilt;
        return names;
    }
    for (const serial::Json& entry : *found) {
        // The type is checked before get, which would throw on anything but a text. For ["shop",
        // 3, null] the result is one name and spoilt grows by 2.
        if (entry.is_string()) {
            names.push_back(entry.get<std::string>());
        } else {
            ++spoilt;
        }
    }
    return names;
}

}  // namespace

MainMenuButtonID MainMenuConfig::IdOf(const std::string& name) {
    return Enums::Find<MainMenuButtonID>(name, MainMenuButtonID::None);
}

MainMenuConfig MainMenuConfig::Read(const serial::Json& value) {
    MainMenuConfig config;
    if (value.is_null()) {
        return config;
    }
    if (!value.is_object()) {
        engine::Debug::LogWarning("The configuration's \"mainMenu\" is no object: the main menu has no tabs and no "
                                  "side buttons");
        return config;
    }
    // One counter runs through all three lists, so several bad entries still give a single
    // warning.
    int spoilt = 0;
    config.bottom = ReadNames(value, "bottom", spoilt);
    config.left = ReadNames(value, "left", spoilt);
    config.right = ReadNames(value, "right", spoilt);
    if (spoilt > 0) {
        engine::Debug::LogWarning("The configuration's \"mainMenu\" has " + std::to_string(spoilt) +
                                  " entries that are no list of names or no name: they are left out");
    }
    return config;
}

MainMenuConfig MainMenuConfig::Current() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData == nullptr || titleData->ConfigValues() == nullptr) {
        return {};
    }
    // Nothing is cached: each call parses the value afresh.
    return Read(titleData->ConfigValues()->mainMenu);
}
