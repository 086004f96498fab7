/*
 * Tests the static Localization class, where CurrentLanguage is the code, CurrentLanguageName the
 * display name, and a missing term is an absent optional and not an empty text. An unknown
 * language can still become the current one, and terms can be merged into loaded tables. Further
 * tests load folders holding broken, deeply nested or unreadable entries and watch the log for
 * errors. Tables, language and listeners are static state, which the fixture resets before and
 * after each test.
 */
#include "Platform/Localization/Localization.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace {

using loc::Localization;

// The destructor deletes the folder first and then resets, so neither files nor listeners reach
// the next test. Listeners capture locals of the test by reference, and the reset drops those of
// OnLocalizeEvent.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() { engine::StaticState::ResetAll(); }
    ~LocalizationTest() override {
        std::filesystem::remove_all(folder_);
        engine::StaticState::ResetAll();
    }

    // Creates the folder under the system's temporary directory, with the test name in its path to
    // keep tests apart, and returns it for LoadFrom. Without a call folder_ stays empty and there
    // is nothing to delete.
    std::filesystem::path Folder(std::initializer_list<std::pair<std::string, std::string>> files) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("loc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        for (const auto& [name, text] : files) {
            std::ofstream(folder_ / name) << text;
        }
        return folder_;
    }

    std::filesystem::path folder_;
};

TEST_F(LocalizationTest, ShippedTablesHoldEnglishAndFrench) {
    EXPECT_EQ(Localization::GetAllLanguagesCode(), (std::vector<std::string>{"en-US", "fr-FR"}));
    EXPECT_EQ(Localization::CurrentLanguage(), "en-US");
    EXPECT_EQ(Localization::CurrentLanguageName(), "English");
    EXPECT_EQ(Localization::GetTranslation("UI/play"), "Play");
    ASSERT_TRUE(Localization::SetCurrentLanguage("fr-FR"));
    EXPECT_EQ(Localization::GetTranslation("UI/play"), "Jouer");
    EXPECT_EQ(Localization::CurrentLanguageName(), "Français");
}

TEST_F(LocalizationTest, MissingTermReadsEmptyAndIsReportedAsMissing) {
    // Loading from a folder that does not exist leaves no tables, so the terms added next are the
    // only ones.
    Localization::LoadFrom("/nonexistent/ringword/Localization");
    Localization::AddTerms("en-US", {{"UI/a", "A"}, {"UI/blank", ""}});
    struct Case {
        std::string term;
        bool exists;
        std::string text;
    };
    const Case cases[] = {{"UI/a", true, "A"}, {"UI/blank", true, ""}, {"UI/none", false, ""}, {"ui/a", false, ""}};
    for (const Case& c : cases) {
        // The old content must be gone after a miss, so the variable starts with a text that no
        // case expects.
        std::string text = "stale";
        EXPECT_EQ(Localization::TryGetTranslation(c.term, text), c.exists) << c.term;
        EXPECT_EQ(text, c.text) << c.term;
        EXPECT_EQ(Localization::TermExists(c.term), c.exists) << c.term;
        // "absent" replaces a missing optional. It separates UI/none, which has no value, from
        // UI/blank, whose value is an empty text.
        EXPECT_EQ(Localization::GetTranslation(c.term).value_or("absent"), c.exists ? c.text : "absent") << c.term;
    }
}

// An unknown code returns false but is still made current: its name falls back to the code, its
// terms are absent and listeners are told. That gives one notification for xx-XX, two for fr-FR,
// of which the second changes nothing, and one for LocalizeAll, 4 in all.
TEST_F(LocalizationTest, EveryLanguageChangeNotifiesAndAnUnknownLanguageHasNoTerms) {
    int notified = 0;
    Localization::OnLocalizeEvent().Subscribe([&] { ++notified; });
    EXPECT_FALSE(Localization::SetCurrentLanguage("xx-XX"));
    EXPECT_EQ(Localization::CurrentLanguage(), "xx-XX");
    EXPECT_EQ(Localization::CurrentLanguageName(), "xx-XX");
    EXPECT_FALSE(Localization::GetTranslation("UI/play").has_value());
    EXPECT_TRUE(Localization::SetCurrentLanguage("fr-FR"));
    EXPECT_TRUE(Localization::SetCurrentLanguage("fr-FR"));
    Localization::LocalizeAll();
    EXPECT_EQ(notified, 4);
}

// Adding replaces a term with the same key (UI/play becomes "Go") and leaves the others alone
// (UI/ok stays "OK"). A new code such as de-DE gets a table without a name, so the code stands in
// until SetLanguageName is called.
TEST_F(LocalizationTest, AddedTermsMergeIntoTheLoadedTable) {
    Localization::AddTerms("en-US", {{"UI/play", "Go"}, {"UI/extra", "More"}});
    Localization::AddTerms("de-DE", {{"UI/play", "Spielen"}});
    EXPECT_EQ(Localization::GetTranslation("UI/play"), "Go");
    EXPECT_EQ(Localization::GetTranslation("UI/extra"), "More");
    EXPECT_EQ(Localization::GetTranslation("UI/ok"), "OK");
    Localization::SetCurrentLanguage("de-DE");
    EXPECT_EQ(Localization::CurrentLanguageName(), "de-DE");
    Localization::SetLanguageName("de-DE", "Deutsch");
    EXPECT_EQ(Localization::CurrentLanguageName(), "Deutsch");
}

TEST_F(LocalizationTest, BrokenTableIsSkippedAndOthersLoad) {
    // One good table beside a truncated one, one without "terms" and a file that is not JSON by
    // its extension. A bad table must cost just its own language and not stop the load.
    const auto folder = Folder({{"en-US.json", R"({"name":"English","terms":{"t":"T"}})"},
                                {"de-DE.json", R"({"name":"Deutsch","terms":{"t":)"},
                                {"es-ES.json", R"({"name":"Español"})"},
                                {"notes.txt", "ignored"}});
    Localization::LoadFrom(folder);
    EXPECT_EQ(Localization::GetAllLanguagesCode(), (std::vector<std::string>{"en-US"}));
    EXPECT_EQ(Localization::GetTranslation("t"), "T");
}

TEST_F(LocalizationTest, ATableNestedDeeperThanAnyTextIsSkippedWithoutExhaustingTheStack) {
    // The 5,000 brackets are closed again, so the text is well-formed JSON and depth is the only
    // reason to skip it.
    const std::string deep = R"({"name":"Deep","terms":{"t":)" + std::string(5'000, '[') + std::string(5'000, ']') + "}}";
    const auto folder = Folder({{"en-US.json", R"({"name":"English","terms":{"t":"T"}})"}, {"xx-XX.json", deep}});
    std::vector<std::string> errors;
    // Collects error lines only, so the count below is not disturbed by messages of other types.
    const auto token = engine::Debug::MessageReceived().Subscribe([&errors](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Error) {
            errors.push_back(line);
        }
    });
    Localization::LoadFrom(folder);
    // The listener holds a reference to the local errors, so it is removed as soon as the load is
    // done.
    engine::Debug::MessageReceived().Unsubscribe(token);
    EXPECT_EQ(Localization::GetAllLanguagesCode(), (std::vector<std::string>{"en-US"}));
    // Asserted because the next line reads errors[0], which must not happen on an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
}

TEST_F(LocalizationTest, ANamedPipeAmongTheTablesIsSkippedWithoutWaiting) {
    const auto folder = Folder({{"en-US.json", R"({"name":"English","terms":{"t":"T"}})"}});
    // Opening a named pipe for reading normally blocks until some process opens it for writing. No
    // one does so here, so a loader that simply opened each .json entry would hang the test.
    ASSERT_EQ(::mkfifo((folder / "fr-FR.json").c_str(), 0644), 0);
    std::vector<std::string> errors;
    engine::Debug::MessageReceived().Subscribe([&errors](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Error) {
            errors.push_back(line);
        }
    });
    Localization::LoadFrom(folder);
    EXPECT_EQ(Localization::GetAllLanguagesCode(), (std::vector<std::string>{"en-US"}));
    ASSERT_EQ(errors.size(), 1u);
    // The error has to name the skipped entry, so that whoever reads the log can find it.
    EXPECT_NE(errors[0].find("fr-FR.json"), std::string::npos) << errors[0];
}

// With no table at all, a lookup gives an absent value; the load itself must not throw.
TEST_F(LocalizationTest, MissingFolderLeavesNoLanguageAndEveryTermEmpty) {
    Localization::LoadFrom("/nonexistent/ringword/Localization");
    EXPECT_TRUE(Localization::GetAllLanguagesCode().empty());
    EXPECT_FALSE(Localization::GetTranslation("UI/play").has_value());
}

TEST_F(LocalizationTest, ResetReturnsToEnglishAndDropsListeners) {
    int notified = 0;
    Localization::OnLocalizeEvent().Subscribe([&] { ++notified; });
    Localization::SetCurrentLanguage("fr-FR");
    engine::StaticState::ResetAll();
    EXPECT_EQ(Localization::CurrentLanguage(), "en-US");
    Localization::LocalizeAll();
    // Only the change to fr-FR was counted: the reset removed the listener before LocalizeAll ran.
    EXPECT_EQ(notified, 1);
}

TEST_F(LocalizationTest, RightToLeftFixIsIdentity) {
    EXPECT_FALSE(Localization::IsRight2Left());
    // The Hebrew letter must come back in place, with nothing reordered or added.
    EXPECT_EQ(Localization::ApplyRTLfix("abc \u05D0"), "abc \u05D0");
}

}  // namespace
