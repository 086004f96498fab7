// The reminder a player gets on leaving a level unfinished, as the game's own boot and level rounds make it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Data/Config/TitleDataManager.h"
#include "Platform/Engine/Application.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Notifications/LocalNotifications.h"
#include "Utilities/Strings.h"

namespace {

using sdk::notifications::LocalNotification;
using sdk::notifications::LocalNotifications;

// ReminderOnLeaving picks the reminder out of everything scheduled by this id alone, so other
// notifications never reach the checks.
constexpr std::int32_t kReminderId = 100;

class ReminderWordTest : public apptest::BootedGameTest {
protected:
    // The backend's title data names the reminder's texts; the sample content has none of its own.
    static void ConfigureReminder() {
        // Header and body name the same term, so the title alone is enough to tell which word was
        // chosen.
        TitleDataManager::Instance()->InitializeTitleData(
            nullptr, {{"notifications", R"({"secretWord": [{"headerId": "notif/secret", "bodyId": "notif/secret",
                                           "duration": 60000, "removeWhenQuiet": false}]})"}},
            nullptr);
        // The word takes the place of {0}. Named() builds the same sentence by hand, so the two
        // texts have to change together.
        loc::Localization::AddTerms(loc::Localization::CurrentLanguage(), {{"notif/secret", "Find {0}"}});
    }

    // The player leaves the game and comes back: what the device was handed meanwhile.
    static std::optional<LocalNotification> ReminderOnLeaving() {
        engine::Application::SetPause(true);
        engine::Application::SetFocus(false);
        std::optional<LocalNotification> reminder;
        // The list is read between leaving and coming back, and the match is copied, so the result
        // does not depend on what the return does to the list. No match leaves the optional empty,
        // which the test reads as "no reminder".
        for (const LocalNotification& scheduled : LocalNotifications::Scheduled()) {
            if (scheduled.id == kReminderId) {
                reminder = scheduled;
            }
        }
        engine::Application::SetFocus(true);
        engine::Application::SetPause(false);
        return reminder;
    }

    static std::string Named(const std::string& word) { return "Find " + Strings::ToUppercase(word); }
};

TEST_F(ReminderWordTest, TheReminderNamesAWordOfTheLevelBeingPlayedAndNoneOnceItIsWon) {
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    ConfigureReminder();
    const std::vector<std::string> words = level->CurrentMission()->GetAllWordsInPuzzle();
    // Two words are the least that will do: the first is traced and the second is then expected in
    // the title.
    ASSERT_GE(words.size(), 2u);
    // The reminder follows this order, which need not be that of `words`; equal sizes make
    // order[1] a valid index.
    const std::vector<std::string>& order = ActiveTask()->levelState->allWords;
    ASSERT_EQ(order.size(), words.size());

    Trace(order[0]);
    const auto reminder = ReminderOnLeaving();
    ASSERT_TRUE(reminder.has_value());
    EXPECT_EQ(reminder->title, Named(order[1])) << "the first word not made yet";

    // HasMadeWord is asked before each trace, which skips the word already made above.
    for (const std::string& word : words) {
        if (!level->CurrentMission()->HasMadeWord(word)) {
            Trace(word);
        }
    }
    ASSERT_FALSE(level->IsLevelPlaying());
    EXPECT_FALSE(ReminderOnLeaving().has_value()) << "a won level leaves no word to remind of";

    LevelManager* next = RunUntilALevelPlays(engine::Ref<LevelManager>(level));
    ASSERT_NE(next, nullptr);
    const auto nextReminder = ReminderOnLeaving();
    ASSERT_TRUE(nextReminder.has_value());
    // The active task is asked again because `order` belongs to the level already won. Nothing is
    // made in the new level yet, so its first word is the one due.
    EXPECT_EQ(nextReminder->title, Named(ActiveTask()->levelState->allWords.front()))
        << "the level now played, not the one won";
}

}  // namespace
