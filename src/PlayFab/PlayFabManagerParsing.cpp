/*
 * Turns backend JSON into shared resources and task definitions through one template, and passes a
 * restart request on to ResetManager.
 */
#include <fmt/format.h>

#include "Data/Economy/Resource.h"
#include "Data/Journey/TaskData.h"
#include "GameSetup/ResetManager.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabManager.h"
#include "Utilities/LVDebug.h"

namespace {

template <class Record>
std::shared_ptr<Record> Parsed(const serial::Json& json, const char* what) {
    // One bad record must not stop the reading of the others: it is logged under `what` and comes
    // back as null, which callers have to check for.
    try {
        return serial::FromJson<std::shared_ptr<Record>>(json);
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::PlayFab, fmt::format("A {} that does not read is left out: {}", what, error.what()));
        return nullptr;
    }
}

}  // namespace

ResourcePtr PlayFabManager::ParseResource(const serial::Json& json) { return Parsed<Resource>(json, "resource"); }

std::shared_ptr<TaskData> PlayFabManager::GetParsedTask(const serial::Json& json) {
    return Parsed<TaskData>(json, "task definition");
}

// Adds no delay of its own before asking for the restart.
void PlayFabManager::RestartGameIn2Seconds() { ResetManager::RestartGame(); }
