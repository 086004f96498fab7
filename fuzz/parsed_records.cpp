// Arbitrary text read as one resource and as one task definition (PlayFabManager::ParseResource,
// GetParsedTask): a text that is no such record gives none, never a crash; one that reads writes out again.
#include "Data/Economy/Resource.h"
#include "Data/Journey/TaskData.h"
#include "FuzzWorld.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabManager.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    serial::Doc document;
    try {
        document = serial::ParseText(fuzz::AsText(data, size));
    } catch (const serial::Error&) {
        return 0;
    }
    const serial::Json json(document);
    if (const ResourcePtr resource = PlayFabManager::ParseResource(json)) {
        (void)serial::ToText(resource, serial::Mode::All);
    }
    if (const auto task = PlayFabManager::GetParsedTask(json)) {
        (void)serial::ToText(task, serial::Mode::All);
    }
    return 0;
}
