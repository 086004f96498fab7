/*
 * Checks the hooks by which a record shapes its own JSON: setters and a post-read hook on the way
 * in, a custom form and a pre-write hook on the way out. Token uses the reading hooks and an
 * optional compact form, Visit is written as a Stamp, and Route computes a member just before
 * writing. Purse nests them all, to show that hooks also run for records inside fields and lists.
 */
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace jsonsample {

enum class Coin { Gold = 1, Silver = 2, Ticket = 5 };
// The argument is unnamed because only its type matters: it selects this table among overloads.
constexpr auto EnumTable(Coin) {
    return std::to_array<engine::EnumEntry<Coin>>({{Coin::Gold, "Gold"}, {Coin::Silver, "Silver"}, {Coin::Ticket, "Ticket"}});
}

// A value with a compact written form: {"g": 5} is five gold, {"tk": "id"} a ticket, anything else its members.
struct Token {
    Coin coin = Coin::Gold;
    int32_t amount = 0;
    std::string id = "g";
    // Not listed in SerialMembers, so it never appears in the written text; it only records what
    // the post-read hook saw.
    std::vector<std::string> rawKeys;

    void SetGold(int32_t value) { Set(Coin::Gold, "g", value); }
    // A ticket read in compact form always has amount 1. The form carries no amount, so a ticket
    // written with amount 3 comes back with 1.
    void SetTicket(std::string ticket) { Set(Coin::Ticket, std::move(ticket), 1); }

    // Receives the raw object, including keys that match no member, which is how "b_s" can be
    // handled at all. The first loop notes every key before the second may return early. With
    // {"z_s":1,"b_s":7} the first match wins and the token becomes 1 silver with the id "z_s".
    void PostDeserialization(const serial::Doc& raw) {
        for (auto it = raw.begin(); it != raw.end(); ++it) {
            rawKeys.push_back(it.key());
        }
        // The first key ending in "_s" is a silver purse, in the order the text gives the keys.
        for (auto it = raw.begin(); it != raw.end(); ++it) {
            // The size check rules out a bare "_s", and a value that is not an integer is passed
            // over, so the search goes on.
            if (it.key().size() > 2 && it.key().ends_with("_s") && it.value().is_number_integer()) {
                Set(Coin::Silver, it.key(), it.value().get<int32_t>());
                return;
            }
        }
    }

    // Returning nullopt hands the writing back to SerialMembers, which is how silver gets its full
    // form. For gold the id itself becomes the key, so the "g" setter reads it back only while the
    // id is "g".
    std::optional<serial::Json> CustomSerialize() const {
        if (coin == Coin::Gold) {
            return serial::Json{{id, amount}};
        }
        if (coin == Coin::Ticket) {
            return serial::Json{{"tk", id}};
        }
        return std::nullopt;
    }

    // The Setter entries act only on reading; the written full form holds just Coin, Amount and
    // ID.
    static auto SerialMembers() {
        return serial::Members(serial::Field("Coin", &Token::coin), serial::Field("Amount", &Token::amount),
                               serial::Field("ID", &Token::id), serial::Setter("g", &Token::SetGold),
                               serial::Setter("tk", &Token::SetTicket));
    }
    SERIAL_RECORD(Token);

private:
    void Set(Coin newCoin, std::string newId, int32_t newAmount) {
        coin = newCoin;
        id = std::move(newId);
        amount = newAmount;
    }
};
SERIAL_DEFINE(Token)

// A record written as another record.
struct Stamp {
    int32_t day = 0;
    static auto SerialMembers() { return serial::Members(serial::Field("d", &Stamp::day)); }
    SERIAL_RECORD(Stamp);
};
SERIAL_DEFINE(Stamp)

struct Visit {
    int32_t year = 0;
    int32_t day = 0;
    // Packs both numbers into one: year 2026 and day 31 give 2026 * 1000 + 31 = 2026031. The "y"
    // member below plays no part in writing.
    Stamp CustomSerialize() const { return Stamp{year * 1000 + day}; }
    static auto SerialMembers() { return serial::Members(serial::Field("y", &Visit::year)); }
    SERIAL_RECORD(Visit);
};
SERIAL_DEFINE(Visit)

// A pre-write hook fills a member from the record's state just before it is written.
struct Route {
    std::vector<std::string> stops;
    // Both fields are mutable because the pre-write hook is const yet has to change them.
    mutable std::string first;
    mutable int32_t writes = 0;

    void BeforeSerialize() const {
        first = stops.empty() ? std::string() : stops.front();
        // Counted so that a test can tell whether one write runs the hook exactly once; the count
        // is not written.
        ++writes;
    }
    static auto SerialMembers() {
        return serial::Members(serial::Field("st", &Route::stops), serial::Field("f", &Route::first));
    }
    SERIAL_RECORD(Route);
};
SERIAL_DEFINE(Route)

struct Purse {
    std::vector<Token> tokens;
    Token single;
    std::vector<Route> routes;
    Visit visit;
    static auto SerialMembers() {
        return serial::Members(serial::Field("t", &Purse::tokens), serial::Field("s", &Purse::single),
                               serial::Field("r", &Purse::routes), serial::Field("v", &Purse::visit));
    }
    SERIAL_RECORD(Purse);
};
SERIAL_DEFINE(Purse)

}  // namespace jsonsample

namespace {

using jsonsample::Coin;
using jsonsample::Token;

TEST(SerialHooks, TheWrittenFormIsTheOneTheRecordSupplies) {
    struct Case {
        Token token;
        serial::Mode mode;
        const char* expected;
    };
    Token gold;
    gold.amount = 250;
    Token emptyGold;
    Token ticket;
    ticket.coin = Coin::Ticket;
    ticket.id = "tk.big";
    ticket.amount = 3;
    Token silver;
    silver.coin = Coin::Silver;
    silver.id = "a_s";
    silver.amount = 2;
    // Sparse mode drops default values even inside the custom form, so empty gold shrinks to "{}",
    // while Lean keeps the zero. In the full form the keys come out sorted, not in the order they
    // were declared.
    const Case cases[] = {
        {gold, serial::Mode::Sparse, R"({"g":250})"},
        {emptyGold, serial::Mode::Sparse, "{}"},
        {emptyGold, serial::Mode::Lean, R"({"g":0})"},
        {ticket, serial::Mode::Sparse, R"({"tk":"tk.big"})"},
        {silver, serial::Mode::Sparse, R"({"Amount":2,"Coin":"Silver","ID":"a_s"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serial::ToText(c.token, c.mode), c.expected);
    }
}

TEST(SerialHooks, CompactFormsReadBackThroughSettersAndThePostReadHook) {
    struct Case {
        const char* text;
        Coin coin;
        const char* id;
        int32_t amount;
    };
    // An enum may be given by name or by number, so "Coin":2 also means Silver. The last two rows
    // differ only in key order, which decides which purse is taken.
    const Case cases[] = {
        {R"({"g":120})", Coin::Gold, "g", 120},
        {R"({"tk":"tk.big"})", Coin::Ticket, "tk.big", 1},
        {"{}", Coin::Gold, "g", 0},
        {R"({"Amount":2,"Coin":"Silver","ID":"a_s"})", Coin::Silver, "a_s", 2},
        {R"({"Coin":2,"ID":"x"})", Coin::Silver, "x", 0},
        {R"({"b_s":7})", Coin::Silver, "b_s", 7},
        {R"({"z_s":1,"b_s":7})", Coin::Silver, "z_s", 1},
        {R"({"b_s":7,"z_s":1})", Coin::Silver, "b_s", 7},
    };
    for (const Case& c : cases) {
        const auto token = serial::FromText<Token>(c.text);
        EXPECT_EQ(token.coin, c.coin) << c.text;
        EXPECT_EQ(token.id, c.id) << c.text;
        EXPECT_EQ(token.amount, c.amount) << c.text;
    }
}

TEST(SerialHooks, ThePostReadHookSeesTheRawObjectInTheOrderOfTheText) {
    const auto token = serial::FromText<Token>(R"({"zeta":1,"Amount":2,"alpha":3,"ID":"m"})");
    EXPECT_EQ(token.rawKeys, (std::vector<std::string>{"zeta", "Amount", "alpha", "ID"}));
    // The nested keys are deliberately out of alphabetical order, so a reader that sorted them
    // would fail here.
    const auto purse = serial::FromText<jsonsample::Purse>(R"({"t":[{"y":1,"x":2},{}],"s":{"b":0,"a":0}})");
    ASSERT_EQ(purse.tokens.size(), 2u);
    EXPECT_EQ(purse.tokens[0].rawKeys, (std::vector<std::string>{"y", "x"})) << "every nested record gets its hook";
    EXPECT_TRUE(purse.tokens[1].rawKeys.empty());
    EXPECT_EQ(purse.single.rawKeys, (std::vector<std::string>{"b", "a"}));
}

TEST(SerialHooks, ARecordMayBeWrittenAsAnotherRecord) {
    jsonsample::Purse purse;
    purse.visit = {2026, 31};
    // Empty lists are left out, but a record with nothing to write still appears as an empty
    // object, as "s" does.
    EXPECT_EQ(serial::ToText(purse, serial::Mode::Sparse), R"({"s":{},"v":{"d":2026031}})");
}

TEST(SerialHooks, ThePreWriteHookRunsBeforeTheMembersAreWritten) {
    jsonsample::Purse purse;
    purse.routes.resize(2);
    purse.routes[0].stops = {"north", "east"};
    // The second route has only defaults, yet it stays in the list as "{}", so the positions of
    // the elements are kept.
    EXPECT_EQ(serial::ToText(purse, serial::Mode::Sparse),
              R"({"r":[{"f":"north","st":["north","east"]},{}],"s":{},"v":{}})");
    EXPECT_EQ(purse.routes[0].writes, 1);
    EXPECT_EQ(purse.routes[1].writes, 1);
}

}  // namespace
