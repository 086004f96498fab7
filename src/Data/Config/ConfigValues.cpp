#include "Data/Config/ConfigValues.h"

#include <utility>

#include "Platform/Json/RecordCodec.h"

InviteUrlData::InviteUrlData(std::string url, std::string extension, std::string deeplinkValue)
    : url(std::move(url)), extension(std::move(extension)), deeplinkValue(std::move(deeplinkValue)) {}

std::string InviteUrlData::URL() const {
    if (!url.empty() && url.back() == '/') {
        return url + extension;
    }
    return url + "/" + extension;
}

// The link must be this invite's own address, with at most a query or a fragment after it: a link of
// another path that merely contains the extension, or any link against an unconfigured invite, is not one.
bool InviteUrlData::IsInviteUrl(std::string_view link) const {
    if (url.empty() || extension.empty()) {
        return false;
    }
    const std::string address = URL();
    if (!link.starts_with(address)) {
        return false;
    }
    const std::string_view rest = link.substr(address.size());
    return rest.empty() || rest.front() == '?' || rest.front() == '#';
}

SERIAL_DEFINE(InviteUrlData)
SERIAL_DEFINE(PromptConfig)
SERIAL_DEFINE(SubscriptionConfig)
SERIAL_DEFINE(EventCampainTriggerConfig)
SERIAL_DEFINE(WordRewards)
SERIAL_DEFINE(ConfigValues)
