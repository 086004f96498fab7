#pragma once

#include <memory>

#include "Gameplay/Dictionary/WordList.h"
#include "Utilities/PersistentSingleton.h"

// Keeps the dictionary of the current language and replaces it whenever the language changes; level
// words added to the old one go with it.
class DictionaryManager : public PersistentSingleton<DictionaryManager> {
public:
    // The live manager, made on first use, listening to language changes.
    static DictionaryManager* Create();
    // The dictionary of the current language.
    static ::WordList& WordList();

    ::WordList* CurrentWordList() const { return m_WordList.get(); }

protected:
    void OnAwake() override;

private:
    std::unique_ptr<::WordList> m_WordList;
    bool m_LanguageCallbackRegistered = false;

    void RegisterLanguageCallback();
    void FollowLanguage();
};
