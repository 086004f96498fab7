/*
 * Checks when a news item is shown, what its popup displays and how its rewards and read marks
 * follow. The rules of time and app version are asked directly through MustShowNews, with items
 * written as JSON and a given time. The other tests load a news list as title data and start
 * CheckNewsWithCallback; some then press the popup's button and tap through the reward screen as a
 * player would. Read marks live in the shared user data and tell both whether a news may return
 * and whether a popup has come up yet.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Config/LTNewsItem.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/UserData.h"
#include "HubFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Text.h"
#include "PlayFab/AppVersion.h"
#include "PlayFab/AuthenticateResult.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/RewardSequence.h"
#include "Data/Economy/Resource.h"
#include "Progression/RewardSequenceNodes.h"
#include "UI/NewsScreenController.h"
#include "UI/NewsScreenView.h"
#include "UI/UIController.h"
#include "Utilities/Timing.h"

namespace {

// 2026-06-10 12:00:00 UTC.
constexpr std::int64_t kNow = 1'781'092'800'000;

std::shared_ptr<LTNewsItem> News(const std::string& json) {
    return std::make_shared<LTNewsItem>(serial::FromText<LTNewsItem>(json));
}

class NewsScreenControllerTest : public uitest::HubTest {
protected:
    NewsScreenControllerTest() : backend_(PlayFabManager::CreateInstance()) {
        backend_.SetInstallDate(kNow - 30 * Timing::DAY);
        // The dirty flag is static and could carry over from an earlier test, so it is cleared for
        // the one that expects a read mark to set it.
        ReadNewsData::SetDirty(false);
    }

    ReadNewsData& Marks() { return *UserData::Instance().ReadTitleNews; }

    bool MustShow(LTNewsItem& news, std::int64_t at = kNow) {
        std::string reason;
        return NewsScreenController::MustShowNews(news, at, false, reason);
    }

    // Passes both lists in as title data; the deep-link one defaults to no news, so that just the
    // title news can show.
    void LoadNews(const std::string& titleNews, const std::string& deepLinkNews = R"({"news":[]})") {
        backend_.TitleData().InitializeTitleData(nullptr, {{"newsConfig", titleNews}, {"deepLinkConfig", deepLinkNews}},
                                                 nullptr);
    }

    NewsScreenView* ShownPopup() {
        NewsScreenController* holder = NewsScreenController::FindOrCreate();
        return holder != nullptr ? holder->CurrentView() : nullptr;
    }

    RewardSequence* RewardScreen() { return hub_->Kept<RewardSequence>(kRewardSequence); }

    // The reward screen while it shows: its pages to come and the one on screen, each reward's amount by id.
    std::vector<std::pair<std::string, int>> RewardsOnTheScreen() {
        std::vector<std::pair<std::string, int>> shown;
        const RewardSequence* screen = RewardScreen();
        if (screen == nullptr || !screen->IsOpeningOrOpen()) {
            return shown;
        }
        const auto add = [&shown](const RewardSequence::Rewards& page) {
            for (const auto& reward : page) {
                shown.emplace_back(reward->ID(), reward->Amount);
            }
        };
        // The page on screen goes before those to come, which gives the order in which the player
        // meets the rewards.
        add(screen->CurrentRewards());
        for (const auto& page : screen->PagesToCome()) {
            add(page);
        }
        return shown;
    }

    // The player taps the reward screen until it has gone.
    void CollectTheRewards() {
        // The screen is looked up anew for each tap because it may be gone after the last one.
        // Twenty taps are the limit, so a screen that will not close fails the test instead of
        // hanging it. The second after the loop leaves time for the next popup.
        for (int tap = 0; tap < 20 && RewardScreen() != nullptr && RewardScreen()->IsOpeningOrOpen(); ++tap) {
            ui::Click(*RewardScreen()->m_CollectClick);
            Advance(0.5F);
        }
        Advance(1.0F);
    }

    PlayFabManager& backend_;
};

struct DatesCase {
    const char* name;
    const char* news;
    std::int64_t readAt;  // 0: no read mark
    std::int64_t at;
    bool shows;
};

// The time rules: a start, its durations and its read mark, and a weekly news three weeks on.
TEST_F(NewsScreenControllerTest, ShowsANewsWithinItsWindowAndOnceReadNotAgain) {
    const std::string threeWeeksAgo = "\"2026-05-20 11:00:00\"";
    // The cases keep a pointer to this string's characters, so it must outlive them. The start, 20
    // May 11:00, plus 21 days is 10 June 11:00, so kNow is one hour into a window that lasts until
    // 11 June 11:00. Two days on lies outside it; seven days on is one hour into the next.
    const std::string weekly = R"({"id":"w","every_days":7,"duration_hours":24,"timestamp":)" + threeWeeksAgo + "}";
    // A window excludes its end: one day from 9 June 12:00 ends exactly at kNow, and nothing
    // shows. A news without a start shows until it has been read once. For a weekly one a read
    // mark counts just for the window it falls in, so last week's mark, 3 June, does not hold this
    // one back.
    const std::vector<DatesCase> cases = {
        {"started yesterday for 2 days", R"({"id":"a","duration_days":2,"timestamp":"2026-06-09 12:00:00"})", 0, kNow,
         true},
        {"read now", R"({"id":"a","duration_days":2,"timestamp":"2026-06-09 12:00:00"})", kNow, kNow + 1, false},
        {"one day only", R"({"id":"a","duration_days":1,"timestamp":"2026-06-09 12:00:00"})", 0, kNow, false},
        {"not started", R"({"id":"a","timestamp":"2026-06-11 12:00:00"})", 0, kNow, false},
        {"no start, never read", R"({"id":"a"})", 0, kNow, true},
        {"no start, read once", R"({"id":"a"})", kNow - Timing::DAY, kNow, false},
        {"weekly, 1 h into this week's start", weekly.c_str(), 0, kNow, true},
        {"weekly, read in this week's window", weekly.c_str(), kNow, kNow + Timing::HOUR, false},
        {"weekly, read last week", weekly.c_str(), kNow - 7 * Timing::DAY, kNow, true},
        {"weekly, between two starts", weekly.c_str(), 0, kNow + 2 * Timing::DAY, false},
        {"weekly, next week's start", weekly.c_str(), kNow, kNow + 7 * Timing::DAY, true},
    };
    for (const DatesCase& c : cases) {
        // Ids repeat across the cases, so a mark left by one would decide the next.
        Marks().m_ReadNews.clear();
        const auto news = News(c.news);
        if (c.readAt != 0) {
            Marks().TimestampRead(news->id, c.readAt, false);
        }
        EXPECT_EQ(MustShow(*news, c.at), c.shows) << c.name;
    }
}

// The limit is inclusive and compared with the previous major version: a player coming from 4.1 is
// past 3 but within 4. The refused news gets a read mark with the time that was passed in, so
// merely asking changes the marks and sets the dirty flag.
TEST_F(NewsScreenControllerTest, ANewsForOlderAppVersionsNeverShowsAndIsMarkedRead) {
    AuthenticateResult result;
    result.prevVersion = AppVersion::Parse("4.1");
    backend_.OnAuthenticate(result);
    ASSERT_EQ(backend_.PrevMajorAppVersion(), 4);
    const auto news = News(R"({"id":"old","players_until_app_version":3})");
    EXPECT_FALSE(MustShow(*news));
    std::int64_t read = 0;
    EXPECT_TRUE(Marks().GetMaxReadTimestamp("old", read));
    EXPECT_EQ(read, kNow);
    EXPECT_TRUE(ReadNewsData::IsDirty());
    const auto current = News(R"({"id":"current","players_until_app_version":4})");
    EXPECT_TRUE(MustShow(*current));
}

TEST_F(NewsScreenControllerTest, SkipNewsShowsNothingAndANewPlayerGetsNoTitleNews) {
    LoadNews(R"({"news":[{"id":"gift"}]})");
    std::vector<bool> answers;
    auto record = [&answers](bool shown) { answers.push_back(shown); };
    backend_.CurrentServerSettings().skipNews = true;
    // A refusal reaches the callback as well as the return value, so a caller waiting on either
    // one can go on.
    EXPECT_FALSE(NewsScreenController::CheckNewsWithCallback(NewsScreenLocation::LoadingScreen, record));
    backend_.CurrentServerSettings().skipNews = false;
    EXPECT_FALSE(NewsScreenController::CheckNewsWithCallback(NewsScreenLocation::LoadingScreen_NewPlayer, record));
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_TRUE(NewsScreenController::CheckNewsWithCallback(NewsScreenLocation::LoadingScreen, record));
    EXPECT_NE(ShownPopup(), nullptr);
}

TEST_F(NewsScreenControllerTest, ADroppedNewsLosesItsReadMarkAtTheNextCheck) {
    LoadNews(R"({"news":[{"id":"kept"}]})");
    Marks().TimestampRead("kept", kNow, false);
    Marks().TimestampRead("gone", kNow, false);
    // The check removes marks whose ids are not in the loaded news, here that of gone. An empty
    // callback is accepted.
    NewsScreenController::CheckNewsWithCallback(NewsScreenLocation::LoadingScreen, {});
    EXPECT_EQ(Marks().m_ReadNews.count("kept"), 1u);
    EXPECT_EQ(Marks().m_ReadNews.count("gone"), 0u);
}

// Each popup grants at once and marks its news read; its rewards come on the reward screen once it closed, and
// the next popup only once they were collected.
TEST_F(NewsScreenControllerTest, PopupsShowInTurnEachAfterThePreviousOnesRewards) {
    LoadNews(R"({"news":[{"id":"first","rewards":[{"DI":10}],"title":"One"},
                          {"id":"second","rewards":[{"CO":30}],"title":"Two"}]})");
    bool ended = false;
    ASSERT_TRUE(NewsScreenController::CheckNewsWithCallback(NewsScreenLocation::LoadingScreen,
                                                            [&ended](bool shown) { ended = shown; }));
    EXPECT_TRUE(UIController::IsOnboardingActive(NewsScreenController::NewsOnboardingName));
    NewsScreenView* first = ShownPopup();
    ASSERT_NE(first, nullptr);
    Frames(1);
    std::int64_t read = 0;
    EXPECT_TRUE(Marks().GetMaxReadTimestamp("first", read)) << "marked read as it shows";
    EXPECT_EQ(RewardScreen(), nullptr) << "rewards wait for the popup to close";
    ASSERT_TRUE(first->m_Button);
    ui::Click(*first->m_Button);
    Frames(2);
    ASSERT_NE(RewardScreen(), nullptr);
    EXPECT_THAT(RewardsOnTheScreen(), ::testing::ElementsAre(std::pair<std::string, int>{"DI", 10}));
    // A read mark is set as a popup shows, so its absence proves that the second popup has not
    // come up.
    EXPECT_FALSE(Marks().GetMaxReadTimestamp("second", read)) << "the second waits for the first's rewards";
    CollectTheRewards();
    EXPECT_TRUE(Marks().GetMaxReadTimestamp("second", read));
    NewsScreenView* second = ShownPopup();
    ASSERT_NE(second, nullptr);
    ui::Click(*second->m_Button);
    Frames(2);
    EXPECT_THAT(RewardsOnTheScreen(), ::testing::ElementsAre(std::pair<std::string, int>{"CO", 30}));
    // The callback waits for the last rewards to be collected, not for the last popup to close.
    EXPECT_FALSE(ended);
    CollectTheRewards();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(UIController::IsOnboardingActive(NewsScreenController::NewsOnboardingName));
}

// A part's own term "News/" + id + "_" + its name wins over the body; the body's value is a term or a text; a
// bool hides or shows the part.
TEST_F(NewsScreenControllerTest, APartsOwnTermWinsOverTheBody) {
    loc::Localization::AddTerms("en-US", {{"News/promo_title", "Translated title"}, {"News/promo_text", "Body term"}});
    // The title has its own term, News/promo_title, so Body title is not used. The body's value
    // promo_text is itself looked up under News/ and gives Body term. The false hides the button's
    // label.
    LoadNews(R"({"news":[{"id":"promo","title":"Body title","body":"promo_text","button":false}]})");
    ASSERT_TRUE(NewsScreenController::CheckNewsWithCallback(NewsScreenLocation::LoadingScreen, {}));
    NewsScreenView* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    std::string title;
    for (ui::Text* text : popup->GetComponentsInChildren<ui::Text>(true)) {
        if (text->gameObject()->name() == "title") {
            title = text->text();
        }
    }
    EXPECT_EQ(title, "Translated title");
    EXPECT_EQ(popup->m_BodyText->text(), "Body term");
    Frames(1);
    EXPECT_TRUE(popup->m_BodyTextBackground->gameObject()->activeSelf()) << "shown behind a body";
    // Starts as true, so the test also fails if no label named button is found. Inactive children
    // have to be included in the search, or the hidden label would be skipped.
    bool buttonLabelShown = true;
    for (ui::Text* text : popup->GetComponentsInChildren<ui::Text>(true)) {
        if (text->gameObject()->name() == "button") {
            buttonLabelShown = text->gameObject()->activeSelf();
        }
    }
    EXPECT_FALSE(buttonLabelShown);
}

// A news whose template does not exist still grants and presents its rewards.
TEST_F(NewsScreenControllerTest, AMissingTemplateSkipsThePopupButNotTheRewards) {
    LoadNews(R"({"news":[{"id":"odd","prefab":"nowhere","rewards":[{"DI":3}]}]})");
    // The check still answers true without a popup, because there are rewards to present; no press
    // is needed to bring them up.
    ASSERT_TRUE(NewsScreenController::CheckNewsWithCallback(NewsScreenLocation::LoadingScreen, {}));
    EXPECT_EQ(ShownPopup(), nullptr);
    Frames(1);
    EXPECT_THAT(RewardsOnTheScreen(), ::testing::ElementsAre(std::pair<std::string, int>{"DI", 3}));
}

}  // namespace
