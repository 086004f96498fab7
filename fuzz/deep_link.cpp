// Arbitrary link URLs and attribution reports reaching the services hub while the game runs ("=url" and
// "=report" texts; see fuzz::SplitKeyedTexts). Nothing may fail; no sender that is not a well-formed player
// id is recorded; the diagnostic text stays within its bound; a URL is handled once.
#include "FuzzWorld.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "GameSetup/ServicesHandler.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void CheckRecords(const DeepLinksManager& links) {
    for (const auto& record : links.DeepLinkDatas) {
        if (!record->SenderID.empty() && !DeepLinkData::IsWellFormedPlayerId(record->SenderID)) {
            fuzz::Fail("a sender that is no player id was recorded");
        }
    }
    if (links.Message().size() > DeepLinksManager::MaxMessageLength) {
        fuzz::Fail("the diagnostic text outgrew its bound");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    ServicesHandler* hub = ServicesHandler::CreateInstance();
    DeepLinksManager& links = hub->DeepLinks();
    links.SetGameRunning();
    for (const auto& [key, text] : fuzz::SplitKeyedTexts(fuzz::AsText(data, size))) {
        if (key == "report") {
            hub->onConversionDataSuccess(text);
        } else {
            hub->onDeepLinkActivated(text);
            const std::size_t pending = links.DeepLinkDatas.size();
            hub->HandleDeeplinks();
            if (links.DeepLinkDatas.size() > pending) {
                fuzz::Fail("a URL already handled was recorded again");
            }
        }
        CheckRecords(links);
    }
    return 0;
}
