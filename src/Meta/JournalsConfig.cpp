/*
 * Puts the tasks of all regions in order once both the regions and the collections are there.
 */
#include "Meta/JournalsConfig.h"

#include "Data/Journey/RegionsConfig.h"
#include "Meta/CollectionsConfig.h"
#include "Platform/Json/RecordCodec.h"

void JournalsConfig::CreateJournalData(const std::shared_ptr<RegionsConfig>& regions,
                                       const std::shared_ptr<CollectionsConfig>& collections) const {
    if (regions == nullptr || collections == nullptr) {
        return;
    }
    auto allTasks = regions->AllTasks();
    // The sorted list is local and dropped here; what lasts is the ordering index on the tasks.
    RegionsConfig::SortTasks(allTasks, 0);
}

SERIAL_DEFINE(JournalConfig)
SERIAL_DEFINE(JournalsConfig)
