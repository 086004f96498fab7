#include <algorithm>
#include <string>

#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/ModelEvents.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/Timing.h"

// A server record without a language list restricts nothing.
bool UserData::IsOfferedLanguage(const std::string& language) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData || !titleData->ServerTitleData || titleData->ServerTitleData->languages.empty()) {
        return true;
    }
    const auto& languages = titleData->ServerTitleData->languages;
    const auto offered = std::find_if(languages.begin(), languages.end(),
                                      [&](const auto& info) { return info && info->id == language; });
    return offered != languages.end() && (*offered)->isEnabled;
}

bool UserData::ChangeLanguageTo(const std::string& language, bool force) {
    UserData& user = Instance();
    if (!force && (language == user.Progress->language || !IsOfferedLanguage(language))) {
        return false;
    }
    user.Progress->language = language;
    user.Progress->SetUserDataDirty();
    ModelEvents::ProgressChanged()(true);
    if (TitleDataManager* titleData = TitleDataManager::Instance()) {
        titleData->CacheForCurrentLanguage();
    }
    loc::Localization::SetCurrentLanguage(language);
    Timing::OnLanguageChanged();
    return true;
}

// The saved language wins over the device's. A player without one gets the device's language when new;
// one who has played without ever saving a language played in English and stays with it.
void UserData::ApplySavedLanguage() {
    const std::string& current = loc::Localization::CurrentLanguage();
    if (Progress->language == current) {
        return;
    }
    if (Progress->language.empty()) {
        Progress->language = Progress->levelCounter() <= 0 ? current : std::string(DefaultLanguage);
    }
    ChangeLanguageTo(Progress->language, true);
}
