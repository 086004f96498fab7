/*
 * Tests the static LocalizationManager: the shipped tables, lookup of terms, change of language,
 * loading from a folder and reset. The manager keeps its tables, current language and listeners in
 * static state that all tests share, so the fixture resets it around each one. Tests that need
 * other tables write them to a temporary folder and pass it to LoadFrom; the rest use what is
 * there after a reset.
 */
#include "Platform/Localization/LocalizationManager.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Platform/Engine/StaticState.h"

namespace {

using loc::LocalizationManager;

// Resets the static state before the test, in case something earlier in the process touched it,
// and after it, so that no listener or table outlives the test. The folder is deleted as well; in
// tests that made none the path is empty and nothing is removed.
class LocalizationManagerTest : public ::testing::Test {
protected:
    LocalizationManagerTest() { engine::StaticState::ResetAll(); }
    ~LocalizationManagerTest() override {
        std::filesystem::remove_all(folder_);
        engine::StaticState::ResetAll();
    }

    // Writes the given name and text pairs as files. The test name in the path gives each test its
    // own folder, and folder_ remembers it for the destructor.
    std::filesystem::path Folder(std::initializer_list<std::pair<std::string, std::string>> files) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("loc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        for (const auto& [name, text] : files) {
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before a test loads it.
            std::ofstream(folder_ / name) << text;
        }
        return folder_;
    }

    std::filesystem::path folder_;
};

TEST_F(LocalizationManagerTest, ShippedTablesHoldEnglishAndFrench) {
    EXPECT_EQ(LocalizationManager::GetAllLanguagesCode(), (std::vector<std::string>{"en-US", "fr-FR"}));
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en-US");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/play"), "Play");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguageCode("fr-FR"));
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/play"), "Jouer");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Français");
}

TEST_F(LocalizationManagerTest, MissingTermReadsEmptyAndIsReportedAsMissing) {
    // A blank text still counts as an existing term. GetTranslation returns "" for it and for a
    // missing one, so only TryGetTranslation and TermExists can tell them apart. The "ui/a" case
    // shows that terms are case-sensitive.
    LocalizationManager::AddSource({"en-US", "English", {{"UI/a", "A"}, {"UI/blank", ""}}});
    struct Case {
        std::string term;
        bool exists;
        std::string text;
    };
    const Case cases[] = {{"UI/a", true, "A"}, {"UI/blank", true, ""}, {"UI/none", false, ""}, {"ui/a", false, ""}};
    for (const Case& c : cases) {
        // Filled beforehand to prove that a failed lookup clears the output and does not leave the
        // old text.
        std::string text = "stale";
        EXPECT_EQ(LocalizationManager::TryGetTranslation(c.term, text), c.exists) << c.term;
        EXPECT_EQ(text, c.text) << c.term;
        EXPECT_EQ(LocalizationManager::TermExists(c.term), c.exists) << c.term;
        EXPECT_EQ(LocalizationManager::GetTranslation(c.term), c.text) << c.term;
    }
}

TEST_F(LocalizationManagerTest, ChangingLanguageNotifiesAndUnknownCodeChangesNothing) {
    int notified = 0;
    LocalizationManager::OnLocalizeEvent().Subscribe([&] { ++notified; });
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguageCode("xx-XX"));
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en-US");
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguageCode("fr-FR"));
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguageCode("fr-FR"));
    LocalizationManager::LocalizeAll();
    // Two calls with fr-FR and one LocalizeAll make 3: choosing the current language again still
    // notifies, while the rejected code added nothing.
    EXPECT_EQ(notified, 3);
}

TEST_F(LocalizationManagerTest, BrokenTableIsSkippedAndOthersLoad) {
    // The file name without its extension is the language code. The German table breaks off in the
    // middle, the Spanish one lacks "terms" and the text file is no table, so just en-US remains.
    const auto folder = Folder({{"en-US.json", R"({"name":"English","terms":{"t":"T"}})"},
                                {"de-DE.json", R"({"name":"Deutsch","terms":{"t":)"},
                                {"es-ES.json", R"({"name":"Español"})"},
                                {"notes.txt", "ignored"}});
    LocalizationManager::LoadFrom(folder);
    EXPECT_EQ(LocalizationManager::GetAllLanguagesCode(), (std::vector<std::string>{"en-US"}));
    EXPECT_EQ(LocalizationManager::GetTranslation("t"), "T");
}

TEST_F(LocalizationManagerTest, MissingFolderLeavesNoLanguageAndEveryTermEmpty) {
    LocalizationManager::LoadFrom("/nonexistent/ringword/Localization");
    EXPECT_TRUE(LocalizationManager::GetAllLanguagesCode().empty());
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/play"), "");
}

TEST_F(LocalizationManagerTest, ResetReturnsToEnglishAndDropsListeners) {
    int notified = 0;
    LocalizationManager::OnLocalizeEvent().Subscribe([&] { ++notified; });
    LocalizationManager::SetCurrentLanguageCode("fr-FR");
    engine::StaticState::ResetAll();
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en-US");
    LocalizationManager::LocalizeAll();
    // The one call comes from the change to fr-FR. LocalizeAll after the reset finds no listener.
    EXPECT_EQ(notified, 1);
}

TEST_F(LocalizationManagerTest, RightToLeftFixIsIdentity) {
    EXPECT_FALSE(LocalizationManager::IsRight2Left());
    EXPECT_EQ(LocalizationManager::ApplyRTLfix("abc \u05D0"), "abc \u05D0");
}

}  // namespace
