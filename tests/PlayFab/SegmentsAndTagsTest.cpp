/*
 * Follows the player's tags and segments through sign-in, tag calls and campaign attribution. Tags
 * are cleaned, compared with those the user holds and sent in an "addPlayerTags" call; the
 * segments are read again afterwards and reported in a "segment_changed" event. Calls wait in a
 * queue until Drain, so the tests look at results after draining. Campaign replaces the manager's
 * two sources, the campaign text and the deep links, from which TryCampaignTagCall picks listed
 * tags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/SignInFixture.h"

namespace {

using sdk::playfab::PlayFabClientTesting;
using sdk::playfab::PlayFabError;

class SegmentsAndTagsTest : public SignInTest {
protected:
    // Gives the tags of each call as compact JSON text, so a test can compare one with a literal
    // such as ["CPE"].
    std::vector<std::string> TagCalls() {
        std::vector<std::string> calls;
        for (const auto& sent : Sent()) {
            if (sent.FunctionName == "addPlayerTags") {
                calls.push_back(sent.FunctionParameter.at("tags").dump());
            }
        }
        return calls;
    }
    static const sdk::analytics::LoggedEvent* LastEvent(const std::string& name) {
        const auto& events = sdk::analytics::LoggedEvents();
        // Searches from the newest event backwards, because an event of the same name may be
        // logged again after a later change. The result points into the recorded list, so read it
        // before more is logged.
        const auto found = std::find_if(events.rbegin(), events.rend(), [&](const auto& e) { return e.name == name; });
        return found == events.rend() ? nullptr : &*found;
    }
    void Campaign(std::optional<std::string> campaign, std::vector<std::string> links = {}) {
        // The lambdas capture copies, since the manager calls them after this function has
        // returned.
        Manager().TagSources = {[campaign] { return campaign; }, [links] { return links; }};
    }
};

TEST_F(SegmentsAndTagsTest, SignInKnowsThePlayersSegmentsAndReportsThem) {
    LoginAndDrain();
    EXPECT_EQ(PlayFabSegments::UserSegments(), (std::vector<std::string>{"All Players"}));
    const auto* event = LastEvent("segment_changed");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(std::get<std::string>(event->parameters.at("segments")), "All Players");
    EXPECT_EQ(std::get<std::string>(event->parameters.at("segment1")), "All Players");
}

TEST_F(SegmentsAndTagsTest, NewTagsAreSentOnceAndTheSegmentsFollowThemInTheConfiguredOrder) {
    LoginAndDrain();
    Manager().TitleData().ConfigValues()->segmentOrder = {"PAYER", "All Players"};
    // Tags are cleaned before use: "payer" becomes "PAYER", and "a.i!" becomes "A.I", losing the
    // "!" but keeping the dot. A.I is missing from the configured order and so comes after the two
    // segments listed there.
    EXPECT_TRUE(Manager().AddPlayerTagsCall({"payer", "a.i!"}, nullptr));
    Drain();
    EXPECT_EQ(PlayFabSegments::UserSegments(), (std::vector<std::string>{"PAYER", "All Players", "A.I"}));
    const auto* event = LastEvent("segment_changed");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(std::get<std::string>(event->parameters.at("segments")), "PAYER,All Players,A.I");
    EXPECT_EQ(std::get<std::string>(event->parameters.at("segment3")), "A.I");

    bool done = false;
    // "PAYER" is already held and the other two hold nothing usable as a tag, so nothing is left
    // to send. The callback has to run even so, before any Drain, or a caller waiting for it would
    // hang.
    EXPECT_FALSE(Manager().AddPlayerTagsCall({"PAYER", "  ", "++"}, [&] { done = true; }));
    EXPECT_TRUE(done) << "held tags make no call and finish at once";
    Drain();
    EXPECT_EQ(TagCalls().size(), 1u);
}

TEST_F(SegmentsAndTagsTest, TheNextRunKnowsTheTagsTheBackendHolds) {
    LoginAndDrain();
    ASSERT_TRUE(Manager().AddPlayerTagsCall({"payer"}, nullptr));
    Drain();
    // The tag has to come back from the backend at the next sign-in; without it the last call here
    // would send "PAYER" a second time.
    Restart();
    LoginAndDrain();
    EXPECT_EQ(User().Tags, (std::vector<std::string>{"PAYER"}));
    EXPECT_EQ(PlayFabSegments::UserSegments(), (std::vector<std::string>{"All Players", "PAYER"}));
    EXPECT_FALSE(Manager().AddPlayerTagsCall({"PAYER"}, nullptr));
}

struct MissingListCase {
    int answersWithoutList;
    std::vector<std::string> segments;
};

TEST_F(SegmentsAndTagsTest, AnAnswerWithoutAListIsAskedOnceMore) {
    // With one answer lacking the list, the second request brings "All Players". With two, the
    // second request fails as well, and the empty result shows that no third one follows.
    const MissingListCase cases[] = {{1, {"All Players"}}, {2, {}}};
    for (const auto& c : cases) {
        FreshDevice();
        PlayFabClientTesting::PlayerSegments().FailNext(c.answersWithoutList, std::nullopt);
        LoginAndDrain();
        EXPECT_EQ(PlayFabSegments::UserSegments(), c.segments) << c.answersWithoutList;
    }
}

TEST_F(SegmentsAndTagsTest, AFailedSegmentRequestLeavesItsCrumbAndSignInGoesOn) {
    // A real error this time, not an answer without its list: it has to leave a trace without
    // stopping sign-in.
    PlayFabClientTesting::PlayerSegments().FailNext(1, PlayFabError("ServiceUnavailable", "down", 1123, 503));
    LoginAndDrain();
    const auto crumbs = Crumbs();
    EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "on_playfab_error:getPlayerSegments"), crumbs.end());
}

struct CampaignCase {
    const char* name;
    std::optional<std::string> campaign;
    std::vector<std::string> links;
    std::vector<std::string> heldTags;
    std::optional<std::string> sent;  // the tags of the one "addPlayerTags", or none
};

TEST_F(SegmentsAndTagsTest, TheCampaignOrADeepLinkTagsThePlayerWithListedTagsOnly) {
    // A campaign of five parts gives its type in the third: "x|y|roas|ai|z" yields ROAS, then AI
    // from the next part. With CPI already held, AI is dropped and ROAS stays. A text of four
    // parts does not count as a campaign, so the deep links are tried instead. In
    // "x|hybridROAS_CPI" the first listed tag wins, so CPI is not sent.
    const CampaignCase cases[] = {
        {"the campaign's type, then the other types", "x|y|roas|ai|z", {}, {}, R"(["ROAS","AI"])"},
        {"a held type keeps only the campaign's own", "x|y|roas|ai|z", {}, {"CPI"}, R"(["ROAS"])"},
        {"split at _ without |", "net_app_cpe_geo_x", {}, {}, R"(["CPE"])"},
        {"an unlisted campaign type is no tag", "net|app|anything-goes|geo|x", {}, {}, std::nullopt},
        {"four parts try the deep links", "x|y|roas|ai", {"", "game://open_CPI"}, {}, R"(["CPI"])"},
        {"a deep link's first listed tag", std::nullopt, {"game://x|hybridROAS_CPI"}, {}, R"(["HYBRIDROAS"])"},
        {"a link without a listed tag", std::nullopt, {"game://open_FREE"}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDevice();
        LoginAndDrain();
        for (const auto& tag : c.heldTags) {
            User().AddPlayerTag(tag);
        }
        // Counted after sign-in, so that calls made by sign-in itself do not blur the result.
        const auto before = TagCalls().size();
        Campaign(c.campaign, c.links);
        // Called twice before draining: the second call must see the tags as taken although the
        // first request has not been answered yet.
        Manager().TryCampaignTagCall();
        Manager().TryCampaignTagCall();
        Drain();
        const auto calls = TagCalls();
        ASSERT_EQ(calls.size(), before + (c.sent ? 1 : 0)) << "each tag is sent once";
        if (c.sent) {
            EXPECT_EQ(calls.back(), *c.sent);
        }
    }
}

// Without sources of its own the manager reads the services hub's attribution data; without a hub, nothing.
TEST_F(SegmentsAndTagsTest, TheHubsAttributionDataTagsThePlayer) {
    LoginAndDrain();
    // The same attempt is made before and after the hub exists, so the one extra call can come
    // from nothing but its campaign data.
    const auto before = TagCalls().size();
    Manager().TryCampaignTagCall();
    Drain();
    EXPECT_EQ(TagCalls().size(), before) << "no hub yet";
    ServicesHandler* hub = ServicesHandler::CreateInstance();
    hub->CampaignData["campaign"] = "net|app|cpe|geo|x";
    Manager().TryCampaignTagCall();
    Drain();
    ASSERT_EQ(TagCalls().size(), before + 1);
    EXPECT_EQ(TagCalls().back(), R"(["CPE"])");
}

TEST_F(SegmentsAndTagsTest, NoTagIsTakenBeforeThePlayersDataIsLoaded) {
    Campaign("x|y|roas|ai|z");
    Manager().TryCampaignTagCall();
    // Tags held on the backend are not known yet, so a tag taken now could repeat one of them. The
    // attempt queues nothing, and sign-in makes it again.
    EXPECT_EQ(Queue().NumRequests(), 0u);
    LoginAndDrain();
    ASSERT_EQ(TagCalls().size(), 1u) << "sent once the data is loaded, by sign-in itself";
    EXPECT_EQ(User().Tags, (std::vector<std::string>{"ROAS", "AI"}));
}

}  // namespace
