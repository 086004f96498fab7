/*
 * Runs the dictionary dialog and a single word's page on their templates inside a test engine. The
 * first fixture registers a small dictionary, builds the dialog hidden, resets it for a level and
 * records its events; the tests then add words, show the dialog and step time with Advance before
 * they read labels, pages and scales. The second fixture fills one page directly and gives it a
 * word list of its own, from which the meanings of a cross reference come.
 */
#include "Gameplay/Dictionary/DictionaryDialog.h"

#include <gtest/gtest.h>

#include "Data/Journey/LevelState.h"
#include "Gameplay/Dictionary/DictionaryItem.h"
#include "Gameplay/Dictionary/DictionaryManager.h"
#include "Gameplay/Dictionary/DictionaryNodes.h"
#include "Gameplay/Dictionary/DictionaryWordList.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "UI/SwipeNavigateList.h"

namespace {

// Without a second argument the word gets one meaning and so a page in the dialog; std::nullopt
// gives a word that is listed but has no page.
WordDefinition Definition(std::string word, std::optional<std::vector<std::string>> meanings = std::vector<std::string>{"a meaning"}) {
    WordDefinition definition;
    definition.Word = std::move(word);
    definition.MeaningText = std::move(meanings);
    return definition;
}

class DictionaryDialogTest : public ::testing::Test, protected engine::TestHost {
protected:
    DictionaryDialog* dialog_ = nullptr;
    std::vector<std::string> announced_;
    // Kept so that the destructor can take the handler off again.
    engine::Event<const std::string&>::Token announcing_ = 0;
    int opened_ = 0;

    DictionaryDialogTest() {
        // The inner lists hold the words of three to seven letters, in that order. Only eat has
        // meanings, and the test of restored words counts on that for its number of pages.
        assets::Resources::Register("Dictionary/en-US/dictionary", std::make_shared<assets::TextAsset>("dictionary",
            R"({"words":[[{"w":"eat","m":["to take food","to wear away"]},{"w":"tea"},{"w":"ate"}],[],[],[],[]]})"));
        RegisterGameplayScreens();
        engine::GameObject* root = engine::GameObject::Create("Dictionary");
        assets::TemplateBuilder::Build(DictionaryTemplate(), *root);
        // Words are added while the dialog is still inactive in these tests, so AddItem has to
        // work before the first ShowDictionaryDialog.
        root->SetActive(false);
        dialog_ = root->GetComponent<DictionaryDialog>();
        dialog_->SetInitialLevelValues();
        announcing_ = DictionaryDialog::WordAdded().Subscribe([this](const std::string& word) { announced_.push_back(word); });
        DictionaryDialog::Opened().Subscribe([this] { ++opened_; });
    }
    // WordAdded is reached through a static call and its handler captures this fixture, so it must
    // go before the fixture does.
    ~DictionaryDialogTest() override { DictionaryDialog::WordAdded().Unsubscribe(announcing_); }

    // Reads the labels from top to bottom as the player sees them: with a capital, where the
    // definition holds the word in lower case.
    std::vector<std::string> Listed() const {
        std::vector<std::string> labels;
        for (const auto& label : dialog_->WordList()->WordLabels()) {
            labels.push_back(label->text());
        }
        return labels;
    }
    // Index 0 is the word list itself; the pages of words with meanings follow it.
    SwipeNavigateList& Pages() const { return *dialog_->m_SwipeList; }
    std::string PageName(int index) const { return Pages().ItemAt(index)->gameObject()->name(); }
    // The scale tells whether the button is shown: 0 on the word list, 1 on a word's page.
    float BackButtonScale() const { return dialog_->m_BackButton->transform()->localScale().x; }
};

TEST_F(DictionaryDialogTest, EntriesListTheNewestFirstOrAlphabeticallyAndOpenTheirWordsPage) {
    // Added in this order, the newest first gives eat, ate, tea and the alphabet gives ate, eat,
    // tea, so neither result can pass for the other or for the order of adding.
    for (const char* word : {"tea", "ate", "eat"}) {
        dialog_->AddItem(Definition(word), false);
    }
    dialog_->ShowDictionaryDialog();
    Advance(0.3f);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Eat", "Ate", "Tea"}));
    EXPECT_EQ(PageName(0), "DictionaryWordList");
    EXPECT_EQ(PageName(1), "DictionaryItem_eat");

    dialog_->WordList()->UI__SetSorting();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ate", "Eat", "Tea"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DictionaryWordList::kSortPreference), 1);
    // Sorting moves the entries but not the pages. The top entry is now Ate, while its page is
    // still the second after the list because ate was added second to last, so the press must lead
    // to index 2 and not 1.
    ASSERT_TRUE(dialog_->WordList()->Buttons()[0]->Press());
    Advance(0.3f);
    EXPECT_EQ(Pages().ActiveIndex(), 2);
    EXPECT_EQ(PageName(2), "DictionaryItem_ate");
    // The page is active after 0.3 seconds, but the button is only checked for its full scale
    // after 0.5.
    Advance(0.2f);
    EXPECT_EQ(BackButtonScale(), 1.0f);

    dialog_->UI__BackToListView();
    Advance(0.3f);
    EXPECT_EQ(Pages().ActiveIndex(), 0);
    EXPECT_EQ(BackButtonScale(), 0.0f);
}

TEST_F(DictionaryDialogTest, TheSortPreferenceHoldsForTheNextLevel) {
    // The constructor has already reset the dialog once, so the preference is set first and the
    // reset repeated for the dialog to start with it. 1 stands for alphabetical, 0 for newest
    // first.
    engine::PlayerPrefs::SetInt(DictionaryWordList::kSortPreference, 1);
    dialog_->SetInitialLevelValues();
    for (const char* word : {"tea", "ate"}) {
        dialog_->AddItem(Definition(word), true);
    }
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ate", "Tea"}));
    dialog_->WordList()->UI__SetSorting();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ate", "Tea"})) << "newest first";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DictionaryWordList::kSortPreference), 0);
}

TEST_F(DictionaryDialogTest, AWordWithoutMeaningsIsListedWithoutAPageAndOnlyWordsMadeInPlayAreAnnounced) {
    // The second argument marks a word that was not just made in play: false announces it through
    // WordAdded, true adds it silently.
    dialog_->AddItem(Definition("zed", std::nullopt), false);
    dialog_->AddItem(Definition("tea"), true);
    EXPECT_EQ(dialog_->WordList()->Words().size(), 2u);
    EXPECT_EQ(Pages().Count(), 2) << "the word list and the page of tea";
    EXPECT_EQ(announced_, std::vector<std::string>{"zed"});
}

TEST_F(DictionaryDialogTest, TheDialogPausesTheLevelWhileShownAndOpensOnce) {
    EXPECT_FALSE(LevelManager::IsPaused());
    dialog_->AddItem(Definition("tea"), false);
    dialog_->ShowDictionaryDialog();
    Advance(0.3f);
    // A second call while the dialog is open must not raise Opened again, hence the count of 1.
    dialog_->ShowDictionaryDialog();
    EXPECT_EQ(opened_, 1);
    EXPECT_TRUE(dialog_->IsShowing());
    EXPECT_TRUE(LevelManager::IsPaused());
    EXPECT_FLOAT_EQ(dialog_->m_CanvasGroup->alpha(), 1.0f);
    EXPECT_FALSE(dialog_->m_SwipeList->m_Explanation->activeSelf()) << "the explanation shows only without words";

    // The level runs on at once, before the closing has played; the dialog itself counts as
    // showing until that is over, which is why time passes before the last check.
    dialog_->OnEscapePressed();
    EXPECT_FALSE(LevelManager::IsPaused());
    Advance(0.3f);
    EXPECT_FALSE(dialog_->IsShowing());
}

TEST_F(DictionaryDialogTest, WithoutWordsTheExplanationShowsInsteadOfThePages) {
    dialog_->ShowDictionaryDialog();
    Advance(0.3f);
    EXPECT_TRUE(dialog_->m_SwipeList->m_Explanation->activeSelf());
    EXPECT_FALSE(dialog_->WordList()->gameObject()->activeSelf());
}

TEST_F(DictionaryDialogTest, TheNineteenthEntrySwitchesToTwoColumnsWhenNextShown) {
    // No meanings means no pages, so only the list grows.
    for (int n = 0; n < 19; ++n) {
        dialog_->AddItem(Definition("w" + std::to_string(n), std::nullopt), true);
    }
    EXPECT_EQ(dialog_->WordList()->Columns(), 0);
    // The columns are chosen while showing and not while adding: 0 before this call, 2 right after
    // it with no time passed.
    dialog_->ShowDictionaryDialog();
    EXPECT_EQ(dialog_->WordList()->Columns(), 2);
    EXPECT_EQ(dialog_->WordList()->m_ScrollView->movementType(), ui::ScrollRect::MovementType::Elastic);
    // A reset drops the words but keeps the word list's own page, which is the one left in the
    // count.
    dialog_->SetInitialLevelValues();
    EXPECT_TRUE(dialog_->WordList()->Words().empty());
    EXPECT_EQ(Pages().Count(), 1);
}

TEST_F(DictionaryDialogTest, RestoredWordsReachTheDialogWhenTheDictionaryKnowsThem) {
    LevelState state("lvl_1");
    // "Eat" is found although the dictionary has it in lower case, xyz is dropped as unknown, and
    // tea is listed without a page.
    for (const char* word : {"Eat", "xyz", "tea"}) {
        auto made = std::make_shared<WordMadeAt>();
        made->word = word;
        state.wordsMade.push_back(made);
    }
    DictionaryManager::WordList().AddLevelStateWordsToDictionaryDialog(state.wordsMade, *dialog_);
    ASSERT_EQ(dialog_->WordList()->Words().size(), 2u);
    EXPECT_EQ(dialog_->WordList()->Words()[0].Word, "eat");
    EXPECT_EQ(Pages().Count(), 2) << "only eat has meanings";
    EXPECT_TRUE(announced_.empty());
}

class DictionaryItemTest : public ::testing::Test, protected engine::TestHost {
protected:
    DictionaryItem* page_ = nullptr;
    std::unique_ptr<WordList> dictionary_ = WordList::FromText(
        R"({"words":[[{"w":"eat","m":["to take food","to wear away"]},{"w":"abc","m":["letters"]}],[],[],[],[]]})", "en-US");

    DictionaryItemTest() {
        engine::GameObject* root = engine::GameObject::Create("DictionaryItem");
        assets::TemplateBuilder::Build(DictionaryItemTemplate(), *root);
        page_ = root->GetComponent<DictionaryItem>();
    }
};

TEST_F(DictionaryItemTest, OnlyTheFirstMeaningNamingTheCrossReferenceGetsItsMeanings) {
    // The first meaning gets the link and eat's two meanings as (a) and (b), the second only the
    // link, and the third stays as it is. A blank line closes each of them.
    WordDefinition ate = Definition("ate", std::vector<std::string>{"past of eat.", "we eat, they ate", "no mention"});
    ate.CrossReference = "eat";
    page_->SetWordItem(&ate, dictionary_.get());
    const std::string link = "<color=#006600><u><link=\"eat\">eat</link></u></color>";
    EXPECT_EQ(page_->m_DescriptionLabel->text(),
              "past of " + link + ".\n  (a) to take food\n  (b) to wear away\n\n"
              "we " + link + ", they ate\n\nno mention\n\n");
    EXPECT_EQ(page_->m_WordLabel->text(), "Ate");
    EXPECT_EQ(page_->m_MeaningIndicator->text(), "1");
    // The first number has a label of its own, so three meanings need two more, and the one at
    // index 1 shows 3.
    ASSERT_EQ(page_->MeaningNumbers().size(), 2u);
    EXPECT_EQ(page_->MeaningNumbers()[1]->text(), "3");
    EXPECT_FALSE(page_->m_OffensiveIcon->gameObject()->activeSelf());
}

// A cross reference is matched as the text it is: characters of a pattern in it match only themselves.
TEST_F(DictionaryItemTest, ACrossReferenceCannotChangeThePattern) {
    struct Case {
        std::string reference;
        std::string meaning;
        bool linked;
    };
    // Read as patterns, "a.c" would match abc, ".*" would match anything and "a|b" a lone b, while
    // "e(a" and "[" would not even be valid.
    const Case cases[] = {
        {"a.c", " abc ", false},
        {"a.c", " a.c ", true},
        {".*", " anything at all ", false},
        {"e(a", " e(a ", true},
        {"a|b", " b ", false},
        {"[", " x ", false},
    };
    for (const Case& c : cases) {
        bool mentioned = false;
        const std::string linked = DictionaryItem::LinkCrossReference(c.meaning, c.reference, mentioned);
        EXPECT_EQ(mentioned, c.linked) << c.reference;
        // The flag and the text must agree: a meaning that does not mention the reference comes
        // back unchanged.
        EXPECT_EQ(linked != c.meaning, c.linked) << c.reference;
    }
}

TEST_F(DictionaryItemTest, AnOffensiveWordShowsItsMark) {
    WordDefinition word = Definition("gin");
    word.IsBadWord = true;
    page_->SetWordItem(&word, dictionary_.get());
    EXPECT_TRUE(page_->m_OffensiveIcon->gameObject()->activeSelf());
    EXPECT_EQ(page_->m_DescriptionLabel->text(), "a meaning\n\n");
    // One short meaning leaves the page clamped, while the list of 19 words above scrolls
    // elastically.
    EXPECT_EQ(page_->m_ScrollView->movementType(), ui::ScrollRect::MovementType::Clamped);
}

}  // namespace
