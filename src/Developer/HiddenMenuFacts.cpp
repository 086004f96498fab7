#ifndef RINGWORD_DEVELOPER_BUILD
#error "The developer menu belongs to developer builds only"
#endif

// The developer menu's facts of the signed-in player and its language buttons.
#include <string>
#include <string_view>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Developer/HiddenMenu.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

namespace {

constexpr std::string_view kExploreItem = "default_explore";
constexpr float kLanguageStep = 200.0F;
// The first language button's centre, at the strip's left end.
constexpr float kFirstLanguageX = -370.0F;

const char* Written(bool fact) { return fact ? "true" : "false"; }

void Show(const engine::Ref<ui::Text>& label, const std::string& words) {
    if (label) {
        label->SetText(words);
    }
}

}  // namespace

// Each fact shows only once what it reads exists: a label stays empty before.
void HiddenMenu::ShowAccountFacts() {
    const UserData& user = UserData::Instance();
    const CatalogItemsManager* catalogue = CatalogItemsManager::Instance();
    const bool inCatalogue = catalogue != nullptr && catalogue->GetCatalogItem(kExploreItem) != nullptr;
    const bool held = user.Inventory != nullptr && user.Inventory->GetAmount(kExploreItem) > 0;
    Show(m_LabelExplore, std::string("Explore: ") + Written(inCatalogue) + " " + Written(held));
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData != nullptr && titleData->ConfigValues() != nullptr) {
        Show(m_LabelVariant, "Variant: " + titleData->ConfigValues()->variant.Value());
    }
    if (user.Currency != nullptr) {
        Show(m_LabelCoinAmount, std::to_string(user.Currency->GetTotalCurrencyDirect(Resource::COINS)));
        Show(m_LabelDiamondAmount, std::to_string(user.Currency->GetTotalCurrencyDirect(Resource::DIAMONDS)));
    }
}

// The buttons are made again only when the enabled languages change, not every frame: the same choice at a
// fraction of the cost.
void HiddenMenu::UpdateLanguages() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    std::vector<std::string> enabled = titleData != nullptr ? titleData->EnabledLanguages() : std::vector<std::string>();
    if (enabled == m_ShownLanguages || !m_ButtonDummyLanguage || !m_LanguageParent) {
        return;
    }
    DestroyListButtons(m_LanguageButtons);
    float x = kFirstLanguageX;
    for (const std::string& language : enabled) {
        if (ui::Button* button =
                AddListButton(m_ButtonDummyLanguage, m_LanguageParent.Get(), language, x, 0.0F, m_LanguageButtons)) {
            button->onClick().AddListener([language] { UserData::ChangeLanguageTo(language, false); });
            x += kLanguageStep;
        }
    }
    m_ShownLanguages = std::move(enabled);
}
