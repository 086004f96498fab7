#pragma once

#include <memory>
#include <vector>

#include "Platform/Json/Record.h"
#include "Utilities/IDItem.h"

// One language the game offers; `id` is its code ("en-US").
class LanguageInfo : public IDItem {
public:
    bool isEnabled = false;
    bool isDefault = false;
    bool hasDictionary = false;
    std::string alphabet;

    static auto SerialMembers() {
        using C = LanguageInfo;
        return serial::Members(serial::Property("id", [](const C& c) { return c.id; }, [](C& c, std::string v) { c.id = std::move(v); }),
                               serial::Field("isEnabled", &C::isEnabled), serial::Field("isDefault", &C::isDefault),
                               serial::Field("hasDictionary", &C::hasDictionary), serial::Field("alphabet", &C::alphabet));
    }
    SERIAL_RECORD(LanguageInfo);
};

// The title-data key "server": the backend's switches for the game. Of it the game's model reads the
// language list.
class ServerTitleData {
public:
    std::vector<std::shared_ptr<LanguageInfo>> languages;

    static auto SerialMembers() { return serial::Members(serial::Field("languages", &ServerTitleData::languages)); }
    SERIAL_RECORD(ServerTitleData);
};
