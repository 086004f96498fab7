#pragma once

#include <memory>
#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Config/TitleDataVersionMap.h"

// The game's built-in content, which the targets read once and change one piece of per input.
namespace fuzz {

// The built-in version map and the title data it names, by backend key.
struct SampleTitleData {
    std::shared_ptr<TitleDataVersionMap> versions;
    TitleDataManager::TitleDataMap texts;
};

const SampleTitleData& BuiltInTitleData();
const std::string& BuiltInCatalogVersion();

}  // namespace fuzz
