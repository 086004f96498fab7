/*
 * Exercises a list of flags, each a key of plus-separated parts paired with a count: adding,
 * limiting, removing, querying, tidying, loading and saving. Most tests assign the list directly,
 * run one operation and compare the whole result, so order counts as well as content. The dirty
 * state is static and shared between managers, so a test clears it just before the step whose
 * effect on it is checked. Saving has two routes, the backend section from GetJson(true) and the
 * device copy from SaveToDisk, and FromJson decides between them at load.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/JourneyBuilders.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/ModelWorld.h"
#include "Data/Player/StateFlagManager.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

using Flags = std::vector<StateFlagManager::Flag>;

// GoogleTest builds a new fixture for each test, so the list starts afresh, while the static dirty
// state is not a member and does not restart with it.
class StateFlagManagerTest : public ::testing::Test, public engine::TestHost {
protected:
    StateFlagManager flags;

    // The gathered section without the time it was written at, which must be there.
    std::string Gathered() {
        // Passing true is a real gathering with side effects: it tidies the list, clears the dirty
        // state and deletes the device copy. Call it once for each state to be checked.
        serial::Doc section = serial::ParseText(flags.GetJson(true));
        EXPECT_TRUE(section.contains(StateFlagManager::SavedAtMember));
        // The time differs from run to run, so it has to go before the text can be compared with a
        // literal.
        section.erase(std::string(StateFlagManager::SavedAtMember));
        return section.dump();
    }

    // Returns the keys in list order without their counts, for tests where only survival and order
    // matter.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& flag : flags.m_StateFlags) {
            keys.push_back(flag.first);
        }
        return keys;
    }
};

TEST_F(StateFlagManagerTest, AddingTwiceKeepsOneKeyAndItsCount) {
    flags.AddFlag(StateFlagManager::NewTask, "t1");
    // A count that AddFlag would not produce itself: a second add that reset or raised it would
    // show as something other than 4.
    flags.m_StateFlags[0].second = 4;
    StateFlagManager::SetDirty(false);
    flags.AddFlag(StateFlagManager::NewTask, "t1");
    EXPECT_EQ(flags.m_StateFlags, (Flags{{"newtask+t1", 4}}));
    // Adding a key that is already there leaves the list as it was but still marks the flags
    // dirty.
    EXPECT_TRUE(StateFlagManager::IsDirty());
    // The value is 8 while dirty and 0 once the flags have been gathered.
    EXPECT_EQ(StateFlagManager::TitleDataFlag(), 8);
}

TEST_F(StateFlagManagerTest, LimitRemovesTheOldestSoThatTheMaximumRemain) {
    // Adds e0 to e10, eleven entries of one category. The generic flag added after them must
    // neither count towards the limit nor be removed by it.
    for (int i = 0; i < 11; ++i) {
        flags.AddFlag(StateFlagManager::NewJournalEntry, "e" + std::to_string(i));
    }
    flags.AddFlag(StateFlagManager::Generic, "other");
    // Eleven entries fit a limit of 11, and nullopt, not an empty list, says that nothing was
    // removed.
    EXPECT_EQ(flags.LimitFlags(StateFlagManager::NewJournalEntry, 11), std::nullopt);
    StateFlagManager::SetDirty(false);
    const auto removed = flags.LimitFlags(StateFlagManager::NewJournalEntry, 10);
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, (std::vector<std::string>{"newjournalentry+e0"}));
    // Twelve flags less e0 leave ten journal entries and the generic one.
    EXPECT_EQ(flags.m_StateFlags.size(), 11u);
    EXPECT_EQ(flags.m_StateFlags.front().first, "newjournalentry+e1");
    EXPECT_TRUE(StateFlagManager::IsDirty());
    // Ten entries cut to 2 give eight removed keys, e1 to e8. Age is the position in the list, not
    // the text order: sorted as text, e10 would come before e9 and be taken for older.
    EXPECT_EQ(flags.LimitFlags(StateFlagManager::NewJournalEntry, 2)->size(), 8u);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"newjournalentry+e9", "newjournalentry+e10", "generic+other"}));
}

// One call of RemoveFlags on a fixed list. The ignoreCase member applies to the end tag alone, and
// remaining holds the surviving keys in order.
struct RemoveCase {
    const char* name;
    const char* endTag;
    bool ignoreCase;
    std::vector<std::string> remaining;
};

TEST_F(StateFlagManagerTest, RemoveFlagsMatchesTheCategoryAsGivenAndTheEndTagOptionallyWithoutCase) {
    // With "Intro" only "tutorial+Intro" goes. With "INTRO" and case ignored, "tutorial+x+intro"
    // goes too, since the end tag is matched at the end of a key with a middle part as well.
    // "Tutorial+Intro" survives all three cases because the category is compared with its case.
    const std::vector<RemoveCase> cases = {
        {"empty end tag removes the category", "", false, {"Tutorial+Intro", "generic+intro"}},
        {"exact end tag", "Intro", false, {"tutorial+x+intro", "tutorial+map", "Tutorial+Intro", "generic+intro"}},
        {"end tag in any case", "INTRO", true, {"tutorial+map", "Tutorial+Intro", "generic+intro"}},
    };
    for (const auto& c : cases) {
        // Reassigned for each case, as the call before has removed flags from the list.
        flags.m_StateFlags = {{"tutorial+Intro", 1}, {"tutorial+x+intro", 1}, {"tutorial+map", 1},
                              {"Tutorial+Intro", 1}, {"generic+intro", 1}};
        EXPECT_TRUE(flags.RemoveFlags(StateFlagManager::Tutorial, c.endTag, c.ignoreCase)) << c.name;
        EXPECT_EQ(Keys(), c.remaining) << c.name;
    }
    // A call that matches nothing must return false and leave the dirty state alone, so no
    // needless save follows.
    StateFlagManager::SetDirty(false);
    EXPECT_FALSE(flags.RemoveFlags("nothing", "", false));
    EXPECT_FALSE(StateFlagManager::IsDirty());
}

TEST_F(StateFlagManagerTest, RemoveFlagByKey) {
    flags.m_StateFlags = {{"tutorial+Intro", 1}, {"tutorial+intro", 1}, {"generic+a", 1}};
    EXPECT_FALSE(flags.RemoveFlag(std::nullopt, false));
    EXPECT_FALSE(flags.RemoveFlag("generic+A", false));
    // One call removes every key that matches, here both spellings of the tutorial flag, not just
    // the first.
    EXPECT_TRUE(flags.RemoveFlag("TUTORIAL+INTRO", true));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"generic+a"}));
}

TEST_F(StateFlagManagerTest, Queries) {
    // The first key has an empty last part, and the generic flag shares its ending with a newtask
    // flag, so a query that ignored the category would give itself away.
    flags.m_StateFlags = {{"newtask+", 1}, {"newtask+Road+T2", 2}, {"newtask+t3", 3}, {"generic+t3", 9}};
    // An empty end tag finds the first flag of the category in list order.
    EXPECT_EQ(flags.GetFlagID(StateFlagManager::NewTask, "", false), "newtask+");
    EXPECT_EQ(flags.GetFlagID(StateFlagManager::NewTask, "t2", true), "newtask+Road+T2");
    EXPECT_EQ(flags.GetFlagID(StateFlagManager::NewTask, "t2", false), std::nullopt);
    EXPECT_TRUE(flags.HasFlag(StateFlagManager::NewTask, "t3", false));
    EXPECT_EQ(flags.GetFlagThatContains(StateFlagManager::NewTask, "road", true), "newtask+Road+T2");
    std::vector<std::string> containing;
    // The search covers the whole key, category included. "newtask+" has nothing after its
    // separator and "Road+T2" has no small t, yet both are found through the t in "newtask".
    for (const auto& key : flags.GetFlagsThatContain("newtask", "t", false)) {
        containing.push_back(key);
    }
    EXPECT_EQ(containing, (std::vector<std::string>{"newtask+", "newtask+Road+T2", "newtask+t3"}));
    // 1 + 2 + 3 from the newtask flags; the generic 9 stays out.
    EXPECT_EQ(flags.GetCategorySum(StateFlagManager::NewTask), 6);
    EXPECT_TRUE(flags.HasCategoryFlags("generic"));
    // A category has to match as a whole, so a mere beginning of its name finds nothing.
    EXPECT_FALSE(flags.HasCategoryFlags("gener"));
    std::vector<std::string> generic;
    for (const auto& key : flags.GetCategoryFlags("generic")) {
        generic.push_back(key);
    }
    EXPECT_EQ(generic, (std::vector<std::string>{"generic+t3"}));
}

TEST_F(StateFlagManagerTest, AbsurdCountsSumWithoutOverflow) {
    flags.m_StateFlags = {{"generic+a", 2'000'000'000}, {"generic+b", 2'000'000'000}};
    // The true sum of 4,000,000,000 does not fit a 32-bit signed integer, so the result stops at
    // that type's maximum instead of wrapping to a negative number.
    EXPECT_EQ(flags.GetCategorySum("generic"), 2'147'483'647);
}

// A list before and after tidying. Whether the two differ also gives the expected return value and
// dirty state.
struct TidyCase {
    const char* name;
    Flags before;
    Flags after;
};

TEST_F(StateFlagManagerTest, TidyingLeavesOneTwoPartFlagPerId) {
    // Tidying turns "newtask+road+t1" into "newtask+t1". If the two-part key already exists, its
    // count of 3 wins; if not, the new flag starts at 1 and the old count of 5 is not carried
    // over. Ids are compared whole, otherwise t1 would swallow t10. Categories such as tutorial
    // keep their middle part, because there it tells two flags apart.
    const std::vector<TidyCase> cases = {
        {"three-part then two-part keeps the two-part count",
         {{"newtask+road+t1", 1}, {"newtask+t1", 3}},
         {{"newtask+t1", 3}}},
        {"three-part alone becomes two-part", {{"newtask+road+t1", 5}}, {{"newtask+t1", 1}}},
        {"a task and its tenth sibling both stay",
         {{"completedtask+t1", 1}, {"completedtask+t10", 1}},
         {{"completedtask+t1", 1}, {"completedtask+t10", 1}}},
        {"repeated ids keep the first", {{"newCollection+c+a", 1}, {"newCollection+d+a", 1}}, {{"newCollection+a", 1}}},
        {"other categories untouched", {{"tutorial+x+a", 1}, {"tutorial+y+a", 1}}, {{"tutorial+x+a", 1}, {"tutorial+y+a", 1}}},
    };
    for (const auto& c : cases) {
        flags.m_StateFlags = c.before;
        StateFlagManager::SetDirty(false);
        const bool changed = flags.RemoveDuplicates();
        EXPECT_EQ(flags.m_StateFlags, c.after) << c.name;
        EXPECT_EQ(changed, c.before != c.after) << c.name;
        EXPECT_EQ(StateFlagManager::IsDirty(), changed) << c.name;
    }
}

TEST_F(StateFlagManagerTest, TidyingDropsOnlyTaskFlagsOfTasksNoRegionKeepsLasting) {
    const std::set<std::string> lasting = {"north_1", "south_4"};
    // The set has no lookup by string_view, hence the copy into a string. The check refers to the
    // local set, so it must not outlive this test.
    const StateFlagManager::TaskCheck check = [&](std::string_view id) { return lasting.contains(std::string(id)); };
    // "gone" appears under two categories: the check rejects it both times, but only the
    // completedtask flag may fall, as newlandmarkf does not name a task.
    flags.m_StateFlags = {{"completedtask+north_1", 1}, {"completedtask+south_4", 1}, {"completedtask+gone", 1},
                          {"newtask+instant_2", 1}, {"newlandmarkf+gone", 1}};
    EXPECT_TRUE(flags.RemoveDuplicates(check));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"completedtask+north_1", "completedtask+south_4", "newlandmarkf+gone"}));
}

// The player is in the north; flags of the south's tasks must survive tidying all the same.
TEST_F(StateFlagManagerTest, TheRegionsCheckKeepsFlagsOfEveryRegionsLastingTasks) {
    auto instant = journey_test::Task("north_now");
    // Marks the task as instant. Its flag must go although the task is configured, so being listed
    // in a region is not enough to be lasting.
    instant->type = std::string(TaskData::InstantType);
    RegionsConfig regions;
    regions.regions = {journey_test::Region("north", {}, {}, {journey_test::Task("north_1"), instant}),
                       journey_test::Region("south", {}, {}, {journey_test::Task("south_4")})};
    flags.m_StateFlags = {{"completedtask+north_1", 1}, {"newtask+south_4", 1}, {"completedtask+gone", 1},
                          {"newtask+north_now", 1}};
    EXPECT_TRUE(flags.RemoveDuplicates(StateFlagManager::LastingTaskOf(regions)));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"completedtask+north_1", "newtask+south_4"}));
}

struct LoadCase {
    const char* name;
    const char* text;
    Flags expected;
};

TEST_F(StateFlagManagerTest, LoadingTheSectionDropsOldFormatKeysWithoutDirtying) {
    // "newtask_road_t1" is dropped, while "newtask_t1" with its single underscore and
    // "newtask+road_a_b" with its plus both stay. A count of 0 is loaded as a flag like any other.
    // The text null means there is nothing to load, not an empty list.
    const std::vector<LoadCase> cases = {
        {"old format dropped", R"({"newtask_road_t1":1,"newtask_t1":2,"newtask+road_a_b":1,"tutorial+x":0})",
         {{"newtask_t1", 2}, {"newtask+road_a_b", 1}, {"tutorial+x", 0}}},
        {"null keeps the flags", "null", {{"generic+keep", 1}}},
    };
    for (const auto& c : cases) {
        flags.m_StateFlags = {{"generic+keep", 1}};
        StateFlagManager::SetDirty(false);
        flags.FromJson(c.text, "P1");
        EXPECT_EQ(flags.m_StateFlags, c.expected) << c.name;
        // Dropping old keys on load is no change worth saving, so loading alone must not trigger a
        // save.
        EXPECT_FALSE(StateFlagManager::IsDirty()) << c.name;
    }
}

TEST_F(StateFlagManagerTest, MalformedSectionsAreRefusedAndChangeNothing) {
    // In turn a cut-off object, an array, a text, a fraction, a number too large for a count, and
    // a bare number. The list must be untouched after the throw, so nothing may be assigned before
    // the whole text has been accepted.
    for (const char* text : {"{", "[1,2]", R"({"a":"x"})", R"({"a":1.5})", R"({"a":1e20})", "7"}) {
        flags.m_StateFlags = {{"generic+keep", 1}};
        EXPECT_THROW(flags.FromJson(text, "P1"), serial::Error) << text;
        EXPECT_EQ(flags.m_StateFlags, (Flags{{"generic+keep", 1}})) << text;
    }
}

TEST_F(StateFlagManagerTest, TheDeviceCopyWinsOnlyForThePlayerItWasWrittenFor) {
    flags.m_StateFlags = {{"tutorial+done", 0}, {"generic+local", 2}};
    flags.SaveToDisk("P1");

    StateFlagManager other;
    other.FromJson(R"({"generic+server":1})", "P2");
    EXPECT_EQ(other.m_StateFlags, (Flags{{"generic+server", 1}})) << "another player's copy is not taken";
    // The copy has to stay for P1, whose changes have not been sent yet; loading as P2 must not
    // discard them.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(StateFlagManager::StateFlagsPlayerPrefsKey));

    StateFlagManager::SetDirty(false);
    StateFlagManager mine;
    mine.FromJson(R"({"generic+server":1})", "P1");
    EXPECT_EQ(mine.m_StateFlags, (Flags{{"tutorial+done", 0}, {"generic+local", 2}}));
    EXPECT_TRUE(StateFlagManager::IsDirty()) << "the local changes still have to reach the backend";
    // Once taken over, the copy is deleted, so it cannot replace a later section at another load.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateFlagManager::StateFlagsPlayerPrefsKey));
}

// A device copy holds this device's unsent changes; the player may since have played on another device,
// whose later section must not be replaced by it. Copies and sections from before either carried a time
// count as the oldest.
TEST_F(StateFlagManagerTest, TheNewerOfTheDeviceCopyAndTheSectionWins) {
    struct Case {
        const char* copy;
        const char* section;
        Flags expected;
    };
    const Flags local = {{"generic+local", 2}};
    const Flags server = {{"generic+server", 1}};
    // A tie goes to the device copy: 5000 against 5000 keeps local, 5001 gives server. Two missing
    // times tie as well. A time that is not a number counts as missing, so "soon" loses to 1. A
    // broken section does not throw here, because a readable copy can take its place.
    const Case cases[] = {
        {R"({"generic+local":2,"savedAt":5000})", R"({"generic+server":1,"savedAt":4999})", local},
        {R"({"generic+local":2,"savedAt":5000})", R"({"generic+server":1,"savedAt":5000})", local},
        {R"({"generic+local":2,"savedAt":5000})", R"({"generic+server":1,"savedAt":5001})", server},
        {R"({"generic+local":2})", R"({"generic+server":1})", local},
        {R"({"generic+local":2})", R"({"generic+server":1,"savedAt":1})", server},
        {R"({"generic+local":2,"savedAt":5000})", R"({"generic+server":1})", local},
        {R"({"generic+local":2,"savedAt":"soon"})", R"({"generic+server":1,"savedAt":1})", server},
        {R"({"generic+local":2,"savedAt":5000})", "{broken", local},
    };
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetString(StateFlagManager::StateFlagsPlayerPrefsKey, c.copy);
        // The owner is stored under its own key; both are needed for the copy to count as P1's.
        engine::PlayerPrefs::SetString(StateFlagManager::StateFlagsOwnerPlayerPrefsKey, "P1");
        StateFlagManager::SetDirty(false);
        StateFlagManager loaded;
        loaded.FromJson(c.section, "P1");
        EXPECT_EQ(loaded.m_StateFlags, c.expected) << c.copy << " / " << c.section;
        // Dirty only when the copy won: then the backend still holds other flags than the player
        // does.
        EXPECT_EQ(StateFlagManager::IsDirty(), c.expected == local) << c.copy << " / " << c.section;
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateFlagManager::StateFlagsPlayerPrefsKey)) << "used or stale";
    }
}

TEST_F(StateFlagManagerTest, BothCopiesCarryTheServerTimeTheyWereWrittenAt) {
    ModelWorld world;
    world.SetServerTimeAtLogin(1'709'622'000'000);
    flags.m_StateFlags = {{"generic+a", 1}};
    flags.SaveToDisk("P1");
    const auto savedAt = [](const std::string& text) {
        // A missing member makes at() throw, so a copy without its time fails the test.
        return serial::ParseText(text).at(std::string(StateFlagManager::SavedAtMember)).get<std::int64_t>();
    };
    // Compared as a lower bound, since the server time may move on between setting it and writing.
    EXPECT_GE(savedAt(engine::PlayerPrefs::GetString(StateFlagManager::StateFlagsPlayerPrefsKey)), 1'709'622'000'000);
    const std::string section = flags.GetJson(true);
    EXPECT_GE(savedAt(section), 1'709'622'000'000);
    StateFlagManager loaded;
    loaded.FromJson(section, "P1");
    EXPECT_EQ(loaded.m_StateFlags, (Flags{{"generic+a", 1}})) << "the time is no flag";
}

// Unlike a malformed section, a malformed copy raises no error: the section is used and the bad
// text deleted, so it is not met again at the next load.
TEST_F(StateFlagManagerTest, AnUnreadableDeviceCopyIsDroppedForTheSection) {
    engine::PlayerPrefs::SetString(StateFlagManager::StateFlagsPlayerPrefsKey, "{broken");
    engine::PlayerPrefs::SetString(StateFlagManager::StateFlagsOwnerPlayerPrefsKey, "P1");
    flags.FromJson(R"({"generic+server":1})", "P1");
    EXPECT_EQ(flags.m_StateFlags, (Flags{{"generic+server", 1}}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateFlagManager::StateFlagsPlayerPrefsKey));
}

TEST_F(StateFlagManagerTest, GatheringTidiesWritesSparselyAndClearsTheCopy) {
    flags.m_StateFlags = {{"newtask+road+t1", 1}, {"tutorial+zero", 0}, {"generic+a", 2}};
    flags.SaveToDisk("P1");
    // Three flags and the time make 4 members: neither tidying nor the dropping of zero counts
    // applies to the device copy.
    EXPECT_EQ(serial::ParseText(engine::PlayerPrefs::GetString(StateFlagManager::StateFlagsPlayerPrefsKey)).size(), 4u)
        << "the device copy is written in full, with its time";
    // The road part is tidied away, the zero count left out, and the members come out ordered by
    // key, not in list order.
    EXPECT_EQ(Gathered(), R"({"generic+a":2,"newtask+t1":1})");
    EXPECT_FALSE(StateFlagManager::IsDirty());
    EXPECT_EQ(StateFlagManager::TitleDataFlag(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateFlagManager::StateFlagsPlayerPrefsKey));
}

// Saving tidies against the whole journey: the player stands in the north, the south's task flags stay,
// and only flags of gone or instant tasks go. A journey of no region drops nothing.
TEST_F(StateFlagManagerTest, GatheringKeepsTaskFlagsOfEveryConfiguredRegion) {
    auto instant = journey_test::Task("north_now");
    instant->type = std::string(TaskData::InstantType);
    auto regions = std::make_shared<RegionsConfig>();
    regions->regions = {journey_test::Region("north", {}, {}, {journey_test::Task("north_1"), instant}),
                        journey_test::Region("south", {}, {}, {journey_test::Task("south_4")})};
    ModelWorld world;
    TitleDataManager& titleData = world.TitleData();
    const Flags saved = {{"completedtask+north_1", 1}, {"newtask+south_4", 1}, {"completedtask+gone", 1},
                         {"newtask+north_now", 1},      {"tutorial+map", 1}};
    // With no region no task can be found lasting. Tidying by that check would delete every task
    // flag, so all five must survive.
    titleData.SetRegionsConfig(std::make_shared<RegionsConfig>());
    flags.m_StateFlags = saved;
    EXPECT_EQ(serial::ParseText(Gathered()).size(), saved.size()) << "no region configured";
    titleData.SetRegionsConfig(regions);
    // The same manager gathers again, now with regions set. "gone" is in no region and "north_now"
    // is instant, which leaves three of the five flags.
    EXPECT_EQ(Gathered(), R"({"completedtask+north_1":1,"newtask+south_4":1,"tutorial+map":1})");
}

}  // namespace
