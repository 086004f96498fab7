#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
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

// How the backend client treats the calls of one cloud function: whether a queued call may take in the next
// calls of mergeable functions, and whether the backend writes a player event for each call.
class CloudFunctionInfo : public IDItem {
public:
    bool generic = false;
    bool playstream = false;

    static auto SerialMembers() {
        using C = CloudFunctionInfo;
        return serial::Members(serial::Property("id", [](const C& c) { return c.id; }, [](C& c, std::string v) { c.id = std::move(v); }),
                               serial::Field("generic", &C::generic), serial::Field("playstream", &C::playstream));
    }
    SERIAL_RECORD(CloudFunctionInfo);
};

// The analytics gateway's treatment of one event: switched off, or limited to the named fields.
struct BIEventConfig {
    bool disabled = false;
    std::vector<std::string> fields;

    static auto SerialMembers() {
        return serial::Members(serial::Field("disabled", &BIEventConfig::disabled),
                               serial::Field("fields", &BIEventConfig::fields));
    }
    SERIAL_RECORD(BIEventConfig);
};

// The title-data key "server": the cloud functions with their call properties, the analytics event
// configuration and the languages. Before the title data arrives only "authenticate" is known (not
// mergeable, with a player event).
class ServerTitleData {
public:
    ServerTitleData();

    std::vector<std::shared_ptr<CloudFunctionInfo>> functions;
    std::map<std::string, BIEventConfig> bi;
    std::vector<std::shared_ptr<LanguageInfo>> languages;

    // The first record of the function, or nullptr.
    const CloudFunctionInfo* FindFunction(std::string_view functionName) const;
    // Whether follow-up calls of the function may be merged into a queued one; false for an unlisted function.
    bool IsCollapsableCall(std::string_view functionName) const;

    static auto SerialMembers() {
        using C = ServerTitleData;
        return serial::Members(serial::Field("functions", &C::functions), serial::Field("bi", &C::bi),
                               serial::Field("languages", &C::languages));
    }
    SERIAL_RECORD(ServerTitleData);
};
