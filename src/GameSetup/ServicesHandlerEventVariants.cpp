/*
 * Writes the player's experiment variants and segments into an event's fields. Both lists go
 * through one helper that stores a joined field and numbered single fields. The configuration's
 * own variant is added separately, when title data is loaded and names one.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/TitleDataManager.h"
#include "GameSetup/ServicesHandler.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"

// The experiment variants and the player's segments as event fields.

namespace {

// "<name>s" with the list joined by ",", then "<name>1", "<name>2"... one per entry, in order.
void AddNumberedList(AFData& data, const std::string& name, const std::vector<std::string>& values) {
    // An empty list writes no field at all, not even an empty joined one.
    if (values.empty()) {
        return;
    }
    std::string joined;
    for (const std::string& value : values) {
        joined += (joined.empty() ? "" : ",") + value;
    }
    // For "variant" with A and B this gives variants "A,B", variant1 "A" and variant2 "B". The
    // assignments bypass AddEventParameter, so its field limit does not apply.
    data[name + "s"] = joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        data[fmt::format("{}{}", name, i + 1)] = values[i];
    }
}

}  // namespace

AFData& ServicesHandler::SetVariantsToData(AFData& data) {
    if (PlayFabManager* backend = PlayFabManager::GetInstance()) {
        AddNumberedList(data, "variant", backend->Provider().ABTestingVariants());
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData != nullptr && titleData->ConfigValues() != nullptr) {
        const std::string variant = titleData->ConfigValues()->variant.Value();
        if (!variant.empty()) {
            data["config_variant"] = variant;
        }
    }
    return data;
}

AFData& ServicesHandler::SetSegmentsToData(AFData& data) {
    AddNumberedList(data, "segment", PlayFabSegments::UserSegments());
    return data;
}
