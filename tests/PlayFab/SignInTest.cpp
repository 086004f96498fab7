/*
 * Drives whole sign-ins through the fixture and compares three things afterwards: the player data
 * in memory, the preferences and cached files on the device, and the balances the backend holds.
 * Most tests log in, drain the request queue and then look at the calls sent; a restart in between
 * stands for the next run of the app on the same device. Other tests inject login failures, stale
 * caches or changed ids before the login. The restart tests at the end replay one session many
 * times, cutting it after a different call each time, and require the same final balances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Engine/Time.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/SignInFixture.h"

namespace {

using sdk::playfab::PlayFabClientTesting;
using sdk::playfab::PlayFabError;

TEST_F(SignInTest, ANewDeviceSignsInLoadsTheContentAndSavesThePlayer) {
    LoginAndDrain();
    const std::string player = PlayerId();
    ASSERT_FALSE(player.empty());
    EXPECT_EQ(User().PlayFabId, player);
    EXPECT_TRUE(User().IsInitialized);
    // Both ids are stored for the next run, which compares them to notice a changed device or a
    // different player.
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_deviceId"), engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_playfabId"), player);
    EXPECT_FALSE(Manager().CatalogItems().CatalogItems().empty());
    EXPECT_NE(Manager().TitleData().RegionsConfig(), nullptr);
    const auto names = SentNames();
    ASSERT_FALSE(names.empty());
    // The authenticate call has to come first. The later "authenticated" call carries the grants
    // for the new player.
    EXPECT_EQ(names.front(), "authenticate");
    EXPECT_NE(std::find(names.begin(), names.end(), "authenticated"), names.end()) << "the new player's items are granted";
    EXPECT_FALSE(Backend().Sections(player).empty());
}

TEST_F(SignInTest, EveryCallNamesTheDevice) {
    LoginAndDrain();
    const auto* authenticate = LastSent("authenticate");
    ASSERT_NE(authenticate, nullptr);
    EXPECT_EQ(authenticate->FunctionParameter.value("deviceId", ""), PlayFabProvider::DeviceID());
}

TEST_F(SignInTest, TheNextRunFindsTheSamePlayerAndGrantsNothingAgain) {
    LoginAndDrain();
    const std::string player = PlayerId();
    const auto sections = Backend().Sections(player);
    const auto coins = Backend().Balance(player, "CO");
    (*User().Currency)["CO"] += 7;
    // The coins were added in memory only; this call reports them to the backend. The drain has to
    // finish before the restart, so that the next run finds the 7 coins on both sides.
    Manager().SoftCurrencyChangedCall({Resource::Make(ResType::Currency, 7, "CO")});
    Drain();

    Restart();
    LoginAndDrain();
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(User().Currency->GetAmount("CO"), coins + 7);
    EXPECT_EQ(Backend().Balance(player, "CO"), coins + 7);
    // The whole list is compared, not just its first entry, so a second grant or a needless repair
    // call would show up here.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"authenticate"})) << "nothing to repair, nothing dirty";
}

TEST_F(SignInTest, TheOldDataCleanUpRunsOnceAndTheBackendHoldsItsHint) {
    LoginAndDrain();
    const std::string player = PlayerId();
    const auto* first = LastSent("authenticated");
    ASSERT_NE(first, nullptr);
    // The id is searched with its quotes in the dumped JSON, so a longer id that merely contains
    // H1 does not match.
    EXPECT_NE(first->FunctionParameter.dump().find("\"H1\""), std::string::npos) << "the clean-up's hint is sent";
    const auto hints = Backend().Balance(player, "H1");
    EXPECT_EQ(User().Currency->GetAmount("H1"), hints);
    // Two more runs, because a clean-up that failed to remember it was done would raise the
    // balance on each start.
    for (int run = 0; run < 2; ++run) {
        Restart();
        LoginAndDrain();
        EXPECT_EQ(Backend().Balance(player, "H1"), hints) << "run " << run;
        EXPECT_EQ(User().Currency->GetAmount("H1"), hints) << "run " << run;
    }
}

TEST_F(SignInTest, ANegativeBalanceIsRaisedToZeroByTheRepairAndSent) {
    LoginAndDrain();
    (*User().Currency)["CO"] = -25;
    const auto sentBefore = Sent().size();
    Manager().CheckDataIntegrityOnLogin(PlayFabManager::ServerTime());
    // The repair changes memory at once, but its call goes out through the queue and needs time to
    // be sent.
    host_.Advance(2.0f);
    ASSERT_GT(Sent().size(), sentBefore);
    const auto& call = Sent().back();
    EXPECT_EQ(call.FunctionName, "authenticated");
    // The call carries the difference and not the new balance: from -25 it takes +25 to reach 0.
    // The match is on the exact JSON text.
    EXPECT_NE(call.FunctionParameter.dump().find(R"({"CO":25})"), std::string::npos) << call.FunctionParameter.dump();
    EXPECT_EQ(User().Currency->GetAmount("CO"), 0);
}

TEST_F(SignInTest, NothingToRepairAndNothingDirtySendsNothing) {
    LoginAndDrain();
    const auto sentBefore = Sent().size();
    Manager().CheckDataIntegrityOnLogin(PlayFabManager::ServerTime());
    // Longer than the two seconds in which the repair of the test above is sent, so a call that
    // was merely late would be caught.
    host_.Advance(3.0f);
    EXPECT_EQ(Sent().size(), sentBefore);
}

TEST_F(SignInTest, TheSameVersionsLoadFromTheDeviceAndAForcedCatalogueIsFetchedOnce) {
    LoginAndDrain();
    // An empty read means nothing was written to the cache, hence nothing was downloaded.
    EXPECT_TRUE(GameVersionHandler::ReadLocalDataFromCachedFile("catalog").empty()) << "the built-in copy served";
    EXPECT_TRUE(GameVersionHandler::ReadLocalDataFromCachedFile("TitleData/regionsConfig").empty());

    Restart();
    // The flag works once: the login removes the key, fetches the catalogue and caches both its
    // text and its version.
    engine::PlayerPrefs::SetInt(PlayFabProvider::ForceUpdateCatalogKey, 1);
    LoginAndDrain();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayFabProvider::ForceUpdateCatalogKey));
    EXPECT_EQ(GameVersionHandler::ReadLocalDataFromCachedFile("catalog"), Backend().GetCatalogItems());
    EXPECT_FALSE(GameVersionHandler::ReadLocalDataFromCachedFile("catalogVersion").empty());
    EXPECT_FALSE(Manager().CatalogItems().CatalogItems().empty());
}

// Nothing tells which version a cached text is without the versions that name it.
TEST_F(SignInTest, CachedTitleDataWithoutItsVersionsIsClearedAndTheBuiltInCopyServes) {
    // The planted text has no regions at all. Finding some after the login proves that the
    // built-in copy was loaded instead of this one.
    GameVersionHandler::CacheLocalData("TitleData/regionsConfig", R"({"regions":[]})");
    ASSERT_TRUE(GameVersionHandler::ReadLocalDataFromCachedFile("versions").empty());
    LoginAndDrain();
    EXPECT_TRUE(GameVersionHandler::ReadLocalDataFromCachedFile("TitleData/regionsConfig").empty());
    ASSERT_NE(Manager().TitleData().RegionsConfig(), nullptr);
    EXPECT_FALSE(Manager().TitleData().RegionsConfig()->regions.empty());
}

struct EnvironmentCase {
    const char* preference;  // nullptr: none stored
    const char* environment;
    // Whether the first answer outlives a later change of the preference within the same run.
    bool kept;
};

TEST_F(SignInTest, TheEnvironmentPreferenceChoosesTheTitleId) {
    const EnvironmentCase cases[] = {{nullptr, "PROD", true}, {"QA", "QA", true}, {"DEV1", "DEV1", true}, {"MOON", "PROD", false}};
    for (const auto& c : cases) {
        // A known environment is remembered once it has been read, so each case needs a new run to
        // be judged on its own preference.
        Restart();
        // Preferences survive a restart, and the previous pass left "DEV" in this key. Without the
        // delete, the case that stores nothing would read that value.
        engine::PlayerPrefs::DeleteKey(PlayFabManager::EnvironmentKey);
        if (c.preference) {
            engine::PlayerPrefs::SetString(PlayFabManager::EnvironmentKey, c.preference);
        }
        const auto ids = PlayFabManager::TitleIds();
        const auto wanted = std::find_if(ids.begin(), ids.end(), [&](const auto& e) { return e.first == c.environment; });
        ASSERT_NE(wanted, ids.end());
        EXPECT_EQ(Manager().GetTitleIDForPlayFab(), wanted->second) << (c.preference ? c.preference : "none");
        EXPECT_EQ(Manager().GetActiveEnvironmentName(), c.environment);
        // Asks again after the preference has changed. "QA" was remembered, so the name is still
        // QA and kept is true. "MOON" fell back to PROD without being remembered, so "DEV" now
        // counts, the names differ and kept is false.
        engine::PlayerPrefs::SetString(PlayFabManager::EnvironmentKey, "DEV");
        EXPECT_EQ(Manager().GetActiveEnvironmentName() == c.environment, c.kept)
            << "an unknown environment is not kept, so a later preference counts";
    }
}

TEST_F(SignInTest, AChangedDeviceIdSignsInWithTheOldOneAndLinksTheNew) {
    engine::PlayerPrefs::SetString("last_deviceId", "the-old-device");
    LoginAndDrain();
    const std::string player = PlayerId();
    // Logging in with the old id now gives another player, which shows that the link was moved and
    // not merely copied to the new id.
    EXPECT_EQ(Backend().LoginWithDevice("the-old-device").PlayFabId == player, false) << "the old id moved on";
    EXPECT_EQ(Backend().LoginWithDevice(engine::SystemInfo::deviceUniqueIdentifier()).PlayFabId, player);
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_deviceId"), engine::SystemInfo::deviceUniqueIdentifier());
}

TEST_F(SignInTest, AnotherPlayerThanLastTimeKeepsTheEarlierIdAsTheOriginal) {
    // Any id other than the one the backend will hand out serves here; the login then treats the
    // stored one as an earlier player.
    engine::PlayerPrefs::SetString("last_playfabId", "PEARLIER");
    LoginAndDrain();
    EXPECT_EQ(engine::PlayerPrefs::GetString("original_playfabId"), "PEARLIER");
}

TEST_F(SignInTest, ThreeFailedSignInsAreRetriedTheFourthStopsWithTheUnableText) {
    const PlayFabError down("ServiceUnavailable", "The service is down", 1123, 503);
    PlayFabClientTesting::Logins().FailNext(3, down);
    LoginAndDrain();
    // Three requests fail and the fourth gets through, with the counter left at 3.
    EXPECT_EQ(Manager().Provider().LoginAttempts(), 3);

    Restart();
    // One failure more than the retries can absorb. The load never completes, so this part uses
    // Login without waiting for the queue to drain.
    PlayFabClientTesting::Logins().FailNext(4, down);
    Login();
    EXPECT_FALSE(ServicesHandler::PlayFabIsDoneLoading());
    EXPECT_EQ(Manager().SignIn().fatalErrorTitle, "UI/unable_to_log_in");
    const auto crumbs = Crumbs();
    EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "on_playfab_error:login_The service is down"), crumbs.end());
}

TEST_F(SignInTest, ABreadcrumbCutsALongErrorMessageTo80Characters) {
    PlayFabClientTesting::Logins().FailNext(4, PlayFabError("X", std::string(100, 'm'), 1, 500));
    Login();
    const auto crumbs = Crumbs();
    // The limit covers the message alone: 77 characters plus three dots make 80, and the prefix
    // comes on top.
    const std::string expected = "on_playfab_error:login_" + std::string(77, 'm') + "...";
    EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), expected), crumbs.end());
}

TEST_F(SignInTest, AResultWithoutAPlayerIdStopsTheRoad) {
    sdk::playfab::LoginResult empty;
    int logins = 0;
    Manager().Provider().OnLogin().Subscribe([&](const sdk::playfab::LoginResult&) { ++logins; });
    // Called directly with an empty result, because a login through the backend would always carry
    // an id. The false return tells the caller to stop, and the frames below give a late event or
    // call the chance to appear.
    EXPECT_FALSE(Manager().Provider().OnLoginSuccess(empty));
    EXPECT_EQ(Manager().SignIn().fatalErrorTitle, "error_login_missing_player_id_title");
    host_.Frames(3);
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(Sent().empty()) << "no authenticate after the error";
}

TEST_F(SignInTest, AMidGameSignInKeepsTheChangesNotYetSent) {
    LoginAndDrain();
    const std::string player = PlayerId();
    // A reference into the live data, so the assignment below changes the player's balance itself.
    auto& xp = User().SoftCurrency->Get("xp")->Balance;
    const auto earned = xp + 11;
    xp = earned;
    // Writing the balance does not mark the section as changed. Without this mark the login would
    // have no reason to prefer the local value over the backend's.
    User().SoftCurrency->SetUserDataDirty();
    Login();
    ASSERT_TRUE(ServicesHandler::PlayFabIsDoneLoading());
    EXPECT_EQ(User().SoftCurrency->Get("xp")->Balance, earned) << "the dirty section is not replaced by the older copy";
    Drain();
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0) << "and it reaches the backend";
}

// A run of the app cut after each call in turn: the app dies the moment that call reached the backend, the
// next run signs in and plays the rest. Wherever the cut falls, the player ends as the uncut run's.
class SignInRestartTest : public SignInTest {
protected:
    // What one session leaves behind, by item or currency id, on each side. The defaulted
    // comparison covers both maps and the xp, so a missing id counts as a difference just like a
    // wrong amount.
    struct Outcome {
        std::map<std::string, std::int64_t> backend;
        std::map<std::string, std::int64_t> device;
        std::int32_t xp = 0;
        bool operator==(const Outcome&) const = default;
        // GoogleTest finds this function by argument-dependent lookup and prints both outcomes
        // with it when a comparison fails.
        friend void PrintTo(const Outcome& o, std::ostream* out) {
            for (const auto* side : {&o.backend, &o.device}) {
                *out << (side == &o.backend ? "backend:" : " device:");
                for (const auto& [id, amount] : *side) {
                    *out << " " << id << "=" << amount;
                }
            }
            *out << " xp=" << o.xp;
        }
    };

    // Changes the player the way play does: coins and xp in memory first, then the xp section
    // marked dirty and the coins reported. Nothing is sent yet when it returns; the caller has to
    // run the queue.
    void Earn(std::int32_t coins, std::int32_t xp) {
        (*User().Currency)["CO"] += coins;
        User().SoftCurrency->Get("xp")->Balance += xp;
        User().SoftCurrency->SetUserDataDirty();
        Manager().SoftCurrencyChangedCall({Resource::Make(ResType::Currency, coins, "CO")});
    }

    // Steps the run until the queue is empty; true when the app was killed on the way.
    bool RunOrCut(std::size_t cutAt) {
        // At most 600 steps of 0.1 seconds, a minute of game time, so a queue that never empties
        // ends in a failure and not in a hang.
        for (int step = 0; step < 600; ++step) {
            // The count is checked before time moves on, so the app dies before it handles
            // anything further. The cutDone_ flag limits this to one cut per session, as the run
            // after the restart may reach the same count again.
            if (Sent().size() == cutAt && !cutDone_) {
                cutDone_ = true;
                Restart();
                LoginAndDrain();
                return true;
            }
            // Both conditions are needed: the queue can be empty for a moment while the sign-in is
            // still loading.
            if (Queue().NumRequests() == 0 && ServicesHandler::PlayFabIsDoneLoading()) {
                return false;
            }
            host_.Advance(0.1f);
        }
        ADD_FAILURE() << "the run did not settle";
        return false;
    }

    Outcome Play(std::size_t cutAt) {
        cutDone_ = false;
        // Starts the login without waiting for it, so that RunOrCut can step through the sign-in
        // and cut it between its calls.
        Manager().Login();
        RunOrCut(cutAt);
        for (int action = 0; action < 3; ++action) {
            // The three rounds earn 5, 6 and 7 coins, 18 in total, and 2 xp each. Each round is
            // earned exactly once even when the cut falls into it, so a lost or doubled call
            // changes the final sums.
            Earn(5 + action, 2);
            RunOrCut(cutAt);
        }
        Drain();
        Outcome outcome;
        // The ids come from the catalogue, so an item the player does not own is compared as well,
        // and a grant made by mistake would be noticed.
        for (const auto& [id, item] : Manager().CatalogItems().CatalogItems()) {
            outcome.backend[id] = Backend().Balance(PlayerId(), id);
            outcome.device[id] = User().Inventory->GetAmount(id);
        }
        for (const char* code : {"CO", "H1"}) {
            outcome.backend[code] = Backend().Balance(PlayerId(), code);
            outcome.device[code] = User().Currency->GetAmount(code);
        }
        outcome.xp = User().SoftCurrency->Get("xp")->Balance;
        return outcome;
    }

    bool cutDone_ = false;
};

TEST_F(SignInRestartTest, ACutAfterAnyCallOfSignInOrPlayEndsAsTheUncutRun) {
    // No session sends that many calls, so this run is never cut and sets the standard for the
    // others.
    const Outcome uncut = Play(SIZE_MAX);
    const std::size_t calls = Sent().size();
    ASSERT_GE(calls, 5u);
    // The standard has to agree with itself first. Only then does equality with it also prove that
    // device and backend match after a cut.
    EXPECT_EQ(uncut.device, uncut.backend);
    // The cuts go from the first call to the last but one; with five calls they fall after calls
    // 1, 2, 3 and 4.
    for (std::size_t cut = 1; cut < calls; ++cut) {
        SCOPED_TRACE(testing::Message() << "cut after call " << cut);
        // Each session needs a new player, or the coins of the earlier ones would be counted in
        // its outcome.
        FreshDevice();
        EXPECT_EQ(Play(cut), uncut);
    }
}

}  // namespace
