// The news as sign-in hands them over: arbitrary title data for "newsConfig" and "deepLinkConfig" and an
// arbitrary saved "news" section (an input of "=newsConfig", "=deepLinkConfig" and "=news" lines, each followed
// by its text), then the check at the loading screen with the popups it opens. Each news is chosen or not, a
// popup is filled or its template reported missing, and no read mark of a configured news is lost or moved
// back.
#include "Data/Config/LTNewsItem.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/UserData.h"
#include "FuzzWorld.h"
#include "Platform/Json/Error.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PlayFab/PlayFabManager.h"
#include "SampleContent.h"
#include "UI/NewsScreenController.h"
#include "UI/NewsScreenView.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace {

std::set<std::string> ConfiguredIds(const TitleDataManager& titleData) {
    std::set<std::string> ids;
    for (const auto* list : {&titleData.TitleNewsItems(), &titleData.DeepLinkNewsItems()}) {
        for (const auto& item : *list) {
            ids.insert(item->id);
        }
    }
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    RegisterUIScreens();
    const auto& builtIn = fuzz::BuiltInTitleData();
    TitleDataManager::TitleDataMap texts = builtIn.texts;
    std::string marksText;
    for (auto& [key, text] : fuzz::SplitKeyedTexts(fuzz::AsText(data, size))) {
        if (key == "news") {
            marksText = std::move(text);
        } else {
            texts[key] = std::move(text);
        }
    }
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.OnTitleDataReceived(nullptr, texts, &builtIn.versions->keys);
    ReadNewsData& marks = *UserData::Instance().ReadTitleNews;
    try {
        marks.FromJson(marksText);
    } catch (const serial::Error&) {
        marks.m_ReadNews.clear();
    }
    const std::map<std::string, std::int64_t> before = marks.m_ReadNews;
    const std::set<std::string> configured = ConfiguredIds(manager.TitleData());
    UIController::CreateInstance();
    NewsScreenController::CheckNewsWithCallback(NewsScreenLocation::LoadingScreen, {});
    for (int popups = 0; popups < 8; ++popups) {
        NewsScreenController* holder = NewsScreenController::FindOrCreate();
        NewsScreenView* view = holder != nullptr ? holder->CurrentView() : nullptr;
        if (view == nullptr || !view->m_Button) {
            break;
        }
        ui::Click(*view->m_Button);
        engine::Object::DestroyImmediate(view->gameObject());
    }
    for (const auto& [id, time] : before) {
        const auto after = marks.m_ReadNews.find(id);
        if (configured.contains(id) && (after == marks.m_ReadNews.end() || after->second < time)) {
            fuzz::Fail("the read mark of the news " + id + " was lost");
        }
    }
    (void)marks.GetJson(true);
    return 0;
}
