// An arbitrary events configuration and saved events section (an input of "=events" and "=saved" lines, each
// followed by its text), read the way sign-in reads them, then the sign-in's purge of ended runs at times
// from long before to long after any event, and the challenges' check; at each time every event is also
// asked what the task list shows of it (its pictures, title, announcement and next run). Reading may refuse the saved text
// only with serial::Error; the purge never fails, and what it keeps writes and reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Player/UserData.h"
#include "FuzzWorld.h"
#include "Meta/EventsConfig.h"
#include "Meta/EventsData.h"
#include "Platform/Json/Error.h"
#include "PlayFab/PlayFabManager.h"

namespace {

void AskAsTheTaskListDoes(std::int64_t at) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData == nullptr || titleData->EventsConfig() == nullptr) {
        return;
    }
    for (const auto& event : titleData->EventsConfig()->events) {
        (void)event->GetTaskListSprite();
        (void)event->GetTaskButtonSprite();
        (void)event->GetTitleText(true);
        (void)event->IsInPromoPeriod(at, event->CurrentStartDate(at));
        const std::int64_t next = event->GetNextNewRunDate(at);
        if (next != 0 && next < at && event->IsInPlayablePeriod(at) && !event->IsPerpetual()) {
            fuzz::Fail("the next run of a running event lies in the past");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    std::map<std::string, std::string> texts;
    for (auto& [key, text] : fuzz::SplitKeyedTexts(fuzz::AsText(data, size))) {
        texts[key] = std::move(text);
    }
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    if (const auto config = texts.find("events"); config != texts.end()) {
        manager.TitleData().InitializeTitleData(nullptr, TitleDataManager::TitleDataMap{{"events", config->second}},
                                                nullptr);
    }
    EventsData& events = *UserData::Instance().Events;
    if (const auto saved = texts.find("saved"); saved != texts.end()) {
        try {
            events.FromJson(saved->second);
        } catch (const serial::Error&) {
            return 0;
        }
    }
    for (const std::int64_t at : {std::numeric_limits<std::int64_t>::min(), std::int64_t{0},
                                  std::int64_t{1'709'622'000'000}, std::numeric_limits<std::int64_t>::max()}) {
        AskAsTheTaskListDoes(at);
        (void)events.PurgeOldEventsAndRuns(at, "login");
        events.DoRegularCheck();
        const std::string written = events.GetJson(true);
        EventsData reread;
        reread.FromJson(written);
        if (reread.GetJson(false) != written) {
            fuzz::Fail("the purged events do not read back as written");
        }
    }
    return 0;
}
