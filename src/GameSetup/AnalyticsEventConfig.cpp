/*
 * Looks up an event by its exact name in the server's title data. The result points into that
 * table, so it is valid only while the title data stays unchanged.
 */
#include "GameSetup/AnalyticsEventConfig.h"

#include <string>

#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"

const BIEventConfig* FindAnalyticsEventConfig(std::string_view eventName) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData == nullptr || titleData->ServerTitleData == nullptr) {
        return nullptr;
    }
    const auto& table = titleData->ServerTitleData->bi;
    const auto found = table.find(std::string(eventName));
    return found == table.end() ? nullptr : &found->second;
}
