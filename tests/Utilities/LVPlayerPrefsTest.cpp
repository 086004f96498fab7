/*
 * Round-trips string lists and a sample record through LVPlayerPrefs and looks at the raw text
 * that engine::PlayerPrefs then holds. Snapshot, with its member list and the name table for Mood,
 * gives the record tests a type with a number, a flag, text, a list, an enumeration and a nested
 * record. Several tests reuse the keys "list" and "snap", so a later store has to replace the
 * earlier one.
 */
#include "Platform/Json/RecordCodec.h"
#include "Utilities/LVPlayerPrefs.h"

#include <gtest/gtest.h>

#include "Platform/Engine/TestHost.h"

namespace {

enum class Mood { Calm = 0, Happy = 1 };

// Pairs each enumerator with its stored name; the record test expects "Calm" in the text, not 0. A
// new Mood needs an entry here too.
constexpr auto EnumTable(Mood) {
    using Entry = engine::EnumEntry<Mood>;
    return std::to_array<Entry>({{Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}});
}

struct Snapshot {
    int count = 0;
    bool seen = false;
    std::string name;
    std::vector<int> marks;
    Mood mood = Mood::Calm;
    // Nests a record of the same type; null ends the chain and is written as null.
    std::shared_ptr<Snapshot> previous;

    static auto SerialMembers() {
        return serial::Members(serial::Field("count", &Snapshot::count), serial::Field("seen", &Snapshot::seen),
                               serial::Field("name", &Snapshot::name), serial::Field("marks", &Snapshot::marks),
                               serial::Field("mood", &Snapshot::mood), serial::Field("previous", &Snapshot::previous));
    }
    SERIAL_RECORD(Snapshot);
};
SERIAL_DEFINE(Snapshot)

class LVPlayerPrefsTest : public ::testing::Test, public engine::TestHost {};

TEST_F(LVPlayerPrefsTest, StringListsComeBackAsTheyWereStored) {
    using List = std::vector<std::string>;
    for (const List& list : {List{"a", "", "b"}, List{""}, List{"one"}, List{"", ""}, List{"x", "y", ""}}) {
        LVPlayerPrefs::SetStrings("list", list);
        EXPECT_EQ(LVPlayerPrefs::GetStrings("list"), list);
    }
    // Pins the stored form itself: items are joined by a line break, so a and b become one text.
    LVPlayerPrefs::SetStrings("list", List{"a", "b"});
    EXPECT_EQ(engine::PlayerPrefs::GetString("list"), "a\nb");
}

TEST_F(LVPlayerPrefsTest, NoListStoresNoText) {
    EXPECT_EQ(LVPlayerPrefs::GetStrings("never"), std::nullopt);
    LVPlayerPrefs::SetStrings("list", std::vector<std::string>{"a"});
    LVPlayerPrefs::SetStrings("list", std::nullopt);
    EXPECT_EQ(LVPlayerPrefs::GetStrings("list"), std::nullopt);
}

TEST_F(LVPlayerPrefsTest, RecordsAreStoredWithEveryMemberAndEnumerationsByName) {
    // The expected keys come out in alphabetical order, not in the order of SerialMembers, and
    // members at their defaults are still written.
    LVPlayerPrefs::Serialize("snap", Snapshot{});
    EXPECT_EQ(engine::PlayerPrefs::GetString("snap"),
              R"({"count":0,"marks":[],"mood":"Calm","name":"","previous":null,"seen":false})");
    auto stored = std::make_shared<Snapshot>();
    stored->count = 3;
    stored->mood = Mood::Happy;
    stored->previous = std::make_shared<Snapshot>();
    stored->previous->name = "before";
    LVPlayerPrefs::Serialize("snap", stored);
    auto read = LVPlayerPrefs::Deserialize<std::shared_ptr<Snapshot>>("snap");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->count, 3);
    EXPECT_EQ(read->mood, Mood::Happy);
    ASSERT_NE(read->previous, nullptr);
    EXPECT_EQ(read->previous->name, "before");
}

TEST_F(LVPlayerPrefsTest, AMissingOrUnreadableRecordReadsAsNothing) {
    EXPECT_EQ(LVPlayerPrefs::Deserialize<std::shared_ptr<Snapshot>>("never"), nullptr);
    // This text is broken twice, with no closing brace and with words where count needs a number.
    // Reading it has to give null and log an error that mentions the key.
    engine::PlayerPrefs::SetString("snap", "{\"count\": \"many\"");
    EXPECT_EQ(LVPlayerPrefs::Deserialize<std::shared_ptr<Snapshot>>("snap"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "snap"));
}

}  // namespace
