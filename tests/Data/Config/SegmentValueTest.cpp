/*
 * Checks configuration values that depend on the player or the language. A SegmentValue keeps a
 * plain value plus overrides for segments and experiments, and picks among them when it is asked,
 * using the global lists in PlayFabSegments that the tests fill in. The remaining tests cover
 * sorting and filling those lists, the fallback order of LocalizedValue, and the joining and
 * matching of invite addresses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/LocalizedValue.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/SegmentValue.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

class SegmentValueTest : public ::testing::Test {
protected:
    engine::TestHost host_;  // a fresh world and data folder for each test
};

struct PlayerCase {
    const char* name;
    std::vector<std::string> segments;
    std::vector<std::string> experiments;
    std::int32_t expected;
};

// value 1; segment "whale" 3, "fish" 4; experiment "exp_a" with value 7 and segment "whale" 8.
constexpr const char* kLayered =
    R"({"value":1,"segments":{"whale":3,"fish":4},"experiments":{"exp_a":{"value":7,"segments":{"whale":8}}}})";

TEST_F(SegmentValueTest, ThePlayersListsPickTheValue) {
    // The order of the player's own list decides between segments: fish stands before whale, so
    // the result is 4. Experiments are consulted first, and a matching one applies its own
    // segments in turn, so whale inside exp_a gives 8 and not the outer 3. For fish, exp_a has no
    // entry and falls back to its value 7.
    const std::vector<PlayerCase> cases = {
        {"in no segment", {}, {}, 1},
        {"in a configured segment", {"whale"}, {}, 3},
        {"in an unconfigured segment", {"minnow"}, {}, 1},
        {"first listed segment wins", {"fish", "whale"}, {}, 4},
        {"experiment wins over segment", {"fish"}, {"exp_a"}, 7},
        {"experiment resolves its own segments", {"whale"}, {"exp_a"}, 8},
        {"unknown experiment falls to segments", {"fish"}, {"exp_b"}, 4},
    };
    // Parsed once, before the lists are set. The same object must give a new answer after each
    // change of the lists, so a result may not be cached in it.
    const auto value = serial::FromText<SegmentValue<std::int32_t>>(kLayered);
    for (const auto& c : cases) {
        PlayFabSegments::UserSegments() = c.segments;
        PlayFabSegments::UserExperiments() = c.experiments;
        EXPECT_EQ(value.Value(), c.expected) << c.name;
        EXPECT_EQ(static_cast<std::int32_t>(value), c.expected) << c.name;
    }
}

TEST_F(SegmentValueTest, PlainFormsAreThePlainValue) {
    EXPECT_EQ(serial::FromText<SegmentValue<std::int32_t>>("12").Value(), 12);
    EXPECT_EQ(serial::FromText<SegmentValue<bool>>("true").Value(), true);
    // An object with none of the keys value, segments or experiments is taken as the plain value
    // itself, which lets a map be written without a wrapper.
    const auto table = serial::FromText<SegmentValue<std::map<std::string, std::int32_t>>>(R"({"shop":30,"deal":60})");
    EXPECT_EQ(table.Value(), (std::map<std::string, std::int32_t>{{"deal", 60}, {"shop", 30}}));
}

TEST_F(SegmentValueTest, WrongTypesAreRefused) {
    for (const char* text : {R"({"value":"many"})", R"({"segments":[1,2]})", R"({"value":1,"experiments":3})",
                             R"("text")"}) {
        EXPECT_THROW(serial::FromText<SegmentValue<std::int32_t>>(text), serial::Error) << text;
    }
}

TEST_F(SegmentValueTest, WrittenFormReadsBack) {
    const auto value = serial::FromText<SegmentValue<std::int32_t>>(kLayered);
    // The result 8 sits in the deepest layer, the segment inside the experiment, so it is reached
    // after the second read just when the written text kept both levels.
    const auto again = serial::FromText<SegmentValue<std::int32_t>>(serial::ToText(value, serial::Mode::Sparse));
    PlayFabSegments::UserExperiments() = {"exp_a"};
    PlayFabSegments::UserSegments() = {"whale"};
    EXPECT_EQ(again.Value(), 8);
}

TEST_F(SegmentValueTest, AllValuesListsPlainThenExperimentsThenSegments) {
    PlayFabSegments::UserSegments() = {"whale"};
    const auto value = serial::FromText<SegmentValue<std::int32_t>>(kLayered);
    std::vector<std::int32_t> all;
    for (std::int32_t v : value.AllValues()) {
        all.push_back(v);
    }
    // The experiment contributes one resolved value: the player is in whale, so 8 appears and its
    // plain 7 does not. The outer segments follow by name, fish with 4 before whale with 3,
    // whether or not the player belongs to them.
    EXPECT_EQ(all, (std::vector<std::int32_t>{1, 8, 4, 3}));
}

struct SortCase {
    const char* name;
    std::vector<std::string> list;
    std::vector<std::string> order;
    // Chooses between passing a pointer to the order, which may be an empty list, and passing
    // null.
    bool withOrder;
    std::vector<std::string> expected;
};

TEST_F(SegmentValueTest, SegmentsSortByTheConfiguredOrderThenNaturally) {
    // "b" is not in the order and goes behind x and a although it came first. Natural order
    // compares digit runs as numbers, so seg2 precedes seg10.
    const std::vector<SortCase> cases = {
        {"listed first, in order", {"b", "x", "a"}, {"x", "a"}, true, {"x", "a", "b"}},
        {"unlisted go natural", {"seg10", "seg2", "seg1"}, {}, true, {"seg1", "seg2", "seg10"}},
        {"no order at all", {"beta", "alpha"}, {}, false, {"alpha", "beta"}},
    };
    for (const auto& c : cases) {
        // Sort works in place, so it gets a copy of the constant case.
        auto list = c.list;
        PlayFabSegments::Sort(list, c.withOrder ? &c.order : nullptr);
        EXPECT_EQ(list, c.expected) << c.name;
    }
}

TEST_F(SegmentValueTest, SetClearsOnlyWhenAsked) {
    std::vector<std::string> list = {"a"};
    const std::vector<std::string> more = {"b"};
    // Without the clear flag the new names are appended. A null source adds nothing, so combined
    // with the flag it empties the list.
    PlayFabSegments::Set(list, &more, false);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    PlayFabSegments::Set(list, nullptr, true);
    EXPECT_TRUE(list.empty());
}

TEST(LocalizedValueTest, FallsBackToDefaultThenEnglishOnlyWhenAsked) {
    LocalizedValue<std::string> names;
    names.Add("en-US", "Ring");
    // The flag governs the English fallback alone: with false and no default entry the result is
    // an empty value, while a "default" entry is used under either setting and goes before
    // English.
    EXPECT_EQ(names.GetFor("fr-FR", false), "");
    EXPECT_EQ(names.GetFor("fr-FR", true), "Ring");
    names.Add("default", "Anneau");
    EXPECT_EQ(names.GetFor("fr-FR", true), "Anneau");
    names.Add("fr-FR", "");
    EXPECT_EQ(names.GetFor("fr-FR", false), "Anneau") << "an entry holding the default value counts as absent";
    names.GetOrAdd("de-DE") = "Ring (de)";
    EXPECT_EQ(names.GetFor("de-DE", false), "Ring (de)");
    names.Clear();
    EXPECT_TRUE(names.Data.empty());
}

TEST(InviteUrlDataTest, JoinsWithOneSlash) {
    EXPECT_EQ(InviteUrlData("https://l.ink/a", "friend", "x").URL(), "https://l.ink/a/friend");
    EXPECT_EQ(InviteUrlData("https://l.ink/a/", "friend", "x").URL(), "https://l.ink/a/friend");
}

TEST(InviteUrlDataTest, RecognisesOnlyItsOwnAddress) {
    struct Case {
        const char* url;
        const char* extension;
        const char* link;
        bool isInvite;
    };
    // A link matches when it begins with the joined address and then ends or continues with ? or
    // #. A longer last part, a further path segment, or the address appearing inside another
    // link's query does not match. A missing base or extension matches nothing, otherwise an empty
    // prefix would accept any link.
    const Case cases[] = {
        {"https://l.ink/a", "StoryShare", "https://l.ink/a/StoryShare", true},
        {"https://l.ink/a/", "StoryShare", "https://l.ink/a/StoryShare?id=3", true},
        {"https://l.ink/a", "StoryShare", "https://l.ink/a/StoryShare#top", true},
        {"https://l.ink/a", "StoryShare", "https://l.ink/a/friend", false},
        {"https://l.ink/a", "StoryShare", "https://other.example/StoryShare", false},
        {"https://l.ink/a", "StoryShare", "https://evil.example/?next=https://l.ink/a/StoryShare", false},
        {"https://l.ink/a", "StoryShare", "https://l.ink/a/StoryShareX", false},
        {"https://l.ink/a", "StoryShare", "https://l.ink/a/StoryShare/more", false},
        {"https://l.ink/a", "Share", "https://l.ink/a/StoryShare", false},
        {"https://l.ink/a", "", "https://l.ink/a/", false},
        {"https://l.ink/a", "", "https://anything.example/", false},
        {"", "StoryShare", "/StoryShare", false},
        {"https://l.ink/a", "StoryShare", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InviteUrlData(c.url, c.extension, "x").IsInviteUrl(c.link), c.isInvite) << c.url << " " << c.extension << " " << c.link;
    }
}

}  // namespace
