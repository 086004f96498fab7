// The built-in title data with some of its texts replaced by arbitrary ones (an input of "=backendKey" lines,
// each followed by its text), read into the configuration root the way sign-in reads it
// (TitleDataManager::InitializeTitleData), then the steps that use the configuration at once. An unreadable
// text keeps the configuration's previous value; nothing may fail.
#include "FuzzWorld.h"
#include "PlayFab/PlayFabManager.h"
#include "SampleContent.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    const auto& builtIn = fuzz::BuiltInTitleData();
    TitleDataManager::TitleDataMap texts = builtIn.texts;
    for (auto& [key, text] : fuzz::SplitKeyedTexts(fuzz::AsText(data, size))) {
        texts[key] = std::move(text);
    }
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.OnTitleDataReceived(nullptr, texts, &builtIn.versions->keys);
    manager.TitleData().CacheForCurrentLanguage();
    (void)manager.TitleData().EnabledLanguages();
    (void)manager.TitleData().TopVizurXP();
    return 0;
}
