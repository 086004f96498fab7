/*
 * Creates the manager on demand and rebuilds its word list when the language changes. Create and
 * OnAwake both ask for the callback, and a flag lets only the first request through.
 */
#include "Gameplay/Dictionary/DictionaryManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/LocalizeCallback.h"

DictionaryManager* DictionaryManager::Create() {
    DictionaryManager* manager = CreateInstance();
    manager->RegisterLanguageCallback();
    return manager;
}

::WordList& DictionaryManager::WordList() { return *Create()->m_WordList; }

void DictionaryManager::OnAwake() { RegisterLanguageCallback(); }

void DictionaryManager::RegisterLanguageCallback() {
    if (m_LanguageCallbackRegistered) {
        return;
    }
    m_LanguageCallbackRegistered = true;
    auto* callback = gameObject()->GetComponent<LocalizeCallback>();
    if (callback == nullptr) {
        callback = gameObject()->AddComponent<LocalizeCallback>();
    }
    callback->Localize([this] { FollowLanguage(); });
}

void DictionaryManager::FollowLanguage() {
    const std::string& language = loc::Localization::CurrentLanguage();
    // A list already built for this language is kept, and with it the level words added to it.
    if (m_WordList == nullptr || m_WordList->Language != language) {
        m_WordList = ::WordList::Create(language);
    }
}
