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

bool InviteUrlData::IsInviteUrl(std::string_view link) const { return link.find(extension) != std::string_view::npos; }

SERIAL_DEFINE(InviteUrlData)
SERIAL_DEFINE(PromptConfig)
SERIAL_DEFINE(SubscriptionConfig)
SERIAL_DEFINE(EventCampainTriggerConfig)
SERIAL_DEFINE(WordRewards)
SERIAL_DEFINE(ConfigValues)
