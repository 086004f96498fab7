/*
 * Checks how records turn into JSON text and back through the serial functions, using the sample
 * records of SerialSampleRecords.h. The writing tests fix the exact text for the modes All, Lean
 * and Sparse: Lean leaves out members that are null or empty, and Sparse also those that are zero,
 * false or the zero enumeration value. The reading tests cover key order, conversions, ranges and
 * the key path that serial::Error carries. Others join both directions, or compare a plain
 * populate with the all-or-nothing one. The tests share no state, so each can run alone.
 */
#include "Platform/Json/Serial.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SerialSampleRecords.h"

namespace {

using jsonsample::Gauge;
using jsonsample::Ledger;
using jsonsample::Ordered;
using jsonsample::Shelf;

using jsonsample::Basket;
using jsonsample::Fruit;

// A fresh Basket has thirteen keys in All. Lean drops the six that are null or empty (in, l, lim,
// sz, ty, x) and Sparse drops the other seven as well, which leaves an empty object.
TEST(SerialRecords, DefaultRecordInEachMode) {
    const Basket basket;
    EXPECT_EQ(serial::ToText(basket, serial::Mode::All),
              R"({"c":0,"f":"Apple","in":null,"l":"","lim":null,"o":false,"p":0.0,"s":0,"sz":[],"t":0,)"
              R"("ty":{},"w":0.0,"x":null})");
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Lean), R"({"c":0,"f":"Apple","o":false,"p":0.0,"s":0,"t":0,"w":0.0})");
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Sparse), "{}");
}

TEST(SerialRecords, ZeroAndFalseAreLeftOutOnlyInSparseMode) {
    Basket basket;
    basket.label = "x";
    // A list counts as empty by its length, not by its content: {0} is written as [0] even in
    // Sparse, since dropping an element would shift the ones after it.
    basket.sizes = {0};
    // An optional holding 0 is set, so "lim":0 survives Sparse, while the plain count member is
    // dropped at 0.
    basket.limit = 0;
    // Raw JSON follows the rule for numbers: 0 goes in Sparse and stays in Lean as "x":0.
    basket.extra = 0;
    // A set pointer is written even when every member of its record is left out, so "in":{} still
    // tells a default record from no record.
    basket.inner = std::make_shared<Basket>();
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Sparse), R"({"in":{},"l":"x","lim":0,"sz":[0]})");
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Lean),
              R"({"c":0,"f":"Apple","in":{"c":0,"f":"Apple","o":false,"p":0.0,"s":0,"t":0,"w":0.0},"l":"x",)"
              R"("lim":0,"o":false,"p":0.0,"s":0,"sz":[0],"t":0,"w":0.0,"x":0})");
}

// Ordinal order compares character codes: B is 66, Z 90, _ 95 and a 97, so capitals come first and
// the underscore falls between the two cases.
TEST(SerialRecords, KeysAreWrittenInOrdinalOrderWhateverTheDeclarationOrder) {
    EXPECT_EQ(serial::ToText(Ordered{}, serial::Mode::All), R"({"B":6,"Z":4,"_x":5,"a":1,"b":2,"z":3})");
}

TEST(SerialRecords, EveryMemberTypeSurvivesARoundTrip) {
    Basket basket;
    basket.open = true;
    // 2147483648 does not fit an int, so the smallest 32-bit value is reached by one subtraction
    // from -2147483647.
    basket.count = -2147483647 - 1;
    // Needs more than 32 bits, so a narrowing step on the way out or back would show.
    basket.stamp = 1767225600123;
    basket.small = 255;
    basket.weight = 0.1f;
    basket.price = 2.5;
    basket.label = "grüße \"quoted\"";
    basket.fruit = Fruit::Plum;
    basket.sizes = {3, 0, -1};
    basket.tally = {{"a", 1}, {"b", 0}};
    basket.limit = 9;
    basket.inner = std::make_shared<Basket>();
    basket.inner->label = "inside";
    // nlohmann takes a list of pairs that start with a string as an object, so this is
    // {"k":[1,2]}; the inner {1, 2} has no leading string and becomes an array.
    basket.extra = {{"k", {1, 2}}};

    const std::string text = serial::ToText(basket, serial::Mode::All);
    // Widened to double, 0.1f would print as 0.10000000149011612. The comma in the searched text
    // rules that out, because it must follow 0.1 directly.
    EXPECT_NE(text.find(R"("w":0.1,)"), std::string::npos) << "floats are written in their shortest form";
    const auto back = serial::FromText<Basket>(text);
    EXPECT_TRUE(back.open);
    EXPECT_EQ(back.count, basket.count);
    EXPECT_EQ(back.stamp, basket.stamp);
    EXPECT_EQ(back.small, 255);
    EXPECT_EQ(back.weight, 0.1f);
    EXPECT_EQ(back.price, 2.5);
    EXPECT_EQ(back.label, basket.label);
    EXPECT_EQ(back.fruit, Fruit::Plum);
    EXPECT_EQ(back.sizes, basket.sizes);
    EXPECT_EQ(back.tally, basket.tally);
    EXPECT_EQ(back.limit, 9);
    ASSERT_NE(back.inner, nullptr);
    EXPECT_EQ(back.inner->label, "inside");
    EXPECT_EQ(back.inner->inner, nullptr);
    EXPECT_EQ(back.extra, basket.extra);
    // Writing the copy again compares all members at once, so a member added to Basket is covered
    // here even without a line of its own above.
    EXPECT_EQ(serial::ToText(back, serial::Mode::All), text);
}

// Ledger gives each key another kind of access: a second key for reading, Always, Never, a getter
// with a setter, and setters alone. The setters change what they receive, so the stored value
// tells whether they ran.
TEST(SerialRecords, MarksDecideWhatIsReadAndWritten) {
    const auto ledger = serial::FromText<Ledger>(R"({"balance":40,"v":3,"scratch":99,"ow":"ann","pts":4})");
    EXPECT_EQ(ledger.balance, 40) << "the older key is read";
    EXPECT_EQ(ledger.version, 3);
    EXPECT_EQ(ledger.scratch, 7) << "a member marked never is not read";
    EXPECT_EQ(ledger.owner, "owner:ann") << "the setter is used";
    EXPECT_EQ(ledger.legacyPoints, 40) << "a setter-only key is read";
    // The value read under "balance" is written under "b". Neither legacyPoints, which has only
    // setters, nor scratch reaches the text, although both are nonzero.
    EXPECT_EQ(serial::ToText(ledger, serial::Mode::Sparse), R"({"b":40,"ow":"owner:ann","v":3})");
    EXPECT_EQ(serial::ToText(Ledger{}, serial::Mode::Sparse), R"({"v":0})") << "always is written when 0";
    EXPECT_EQ(serial::FromText<Ledger>(R"({"half":9})").legacyPoints, 4) << "a lambda setter";
}

TEST(SerialRecords, LambdaPropertiesAndRawMembersInTextOrder) {
    // The number for "tot" is the largest 64-bit unsigned value; it would lose digits if it passed
    // through a double or a signed integer.
    const auto gauge = serial::FromText<Gauge>(R"({"v":1.5,"tot":18446744073709551615,"n":{"z":1,"a":0}})");
    EXPECT_EQ(gauge.tenths, 15);
    EXPECT_EQ(gauge.total, UINT64_MAX);
    EXPECT_EQ(gauge.notes.dump(), R"({"z":1,"a":0})");
    // The mode reaches into raw members: "a":0 inside notes is dropped and "z":1 stays. The
    // record's own keys are sorted, whereas notes keeps z before a in the dump above.
    EXPECT_EQ(serial::ToText(gauge, serial::Mode::Sparse), R"({"n":{"z":1},"tot":18446744073709551615,"v":1.5})");
    EXPECT_EQ(serial::ToText(Gauge{}, serial::Mode::Sparse), R"({"v":0.0})");
    // A negative number for an unsigned member is an error; it does not wrap around to a huge
    // value.
    EXPECT_THROW(serial::FromText<Gauge>(R"({"tot":-1})"), serial::Error);
}

// With a=1, b=2, a=3 the result is a=3, b=2: the repeat overwrites the value in the place of the
// first a instead of adding an entry at the end.
TEST(SerialRecords, ARepeatedKeyKeepsItsFirstPlaceAndTakesTheLastValue) {
    EXPECT_EQ(serial::FromText<Gauge>(R"({"n":{"a":1,"b":2,"a":3}})").notes.dump(), R"({"a":3,"b":2})");

    // The same rule in an object of 100 keys. The repeats come in the order k70, k5, the reverse
    // of their first places, so the result must follow the first places and not the repeats.
    std::string large = R"({"n":{)";
    std::string expected = "{";
    for (int i = 0; i < 100; ++i) {
        large += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        expected += "\"k" + std::to_string(i) + "\":" + std::to_string(i == 5 ? -5 : i == 70 ? -70 : i) + ",";
    }
    large += R"("k70":-70,"k5":-5}})";
    // The loop leaves a comma at the end, which the closing brace replaces. In the large text that
    // comma is needed, as more keys follow it.
    expected.back() = '}';
    EXPECT_EQ(serial::FromText<Gauge>(large).notes.dump(), expected);
}

// The document a read walks is built from the parser's events; it must be the one nlohmann's own ordered
// parse makes, key order and repeated keys included, at every depth and in every kind of container.
TEST(SerialRecords, TheParsedDocumentIsTheOrderedParseOfTheText) {
    std::string wide = "{";
    for (int i = 0; i < 40; ++i) {
        // Keys run down from w39 to w0, so text order differs from sorted order. The repeats added
        // below hit w39, the first key, and w3, near the end, and replace their arrays with an
        // object and with null.
        wide += "\"w" + std::to_string(39 - i) + "\":[" + std::to_string(i) + ",{\"i\":" + std::to_string(i) + "}],";
    }
    wide += R"("w3":{"again":[[],{}]},"w39":null})";
    const std::string texts[] = {
        "7",
        R"("text")",
        "[]",
        "{}",
        R"([[1,[2,[3]]],[],{"a":[{}]}])",
        R"({"z":{"y":{"x":[1,{"w":2,"v":[3,4]}]}},"a":[],"m":{}})",
        R"({"k":[1,2],"j":{"n":1},"k":{"replaced":[{"deep":{"k":1,"k":2}}]},"j":3})",
        R"([{"a":1,"a":{"b":[{"a":2}]}},{"a":3}])",
        wide,
    };
    for (const std::string& text : texts) {
        // Comparing the dumps, not the values, makes the key order part of the check.
        EXPECT_EQ(serial::ParseText(text).dump(), serial::Doc::parse(text).dump()) << text;
    }
}

TEST(SerialRecords, ADictionaryReadsTheSameWhateverTheOrderOfItsKeys) {
    using Flags = std::map<std::string, int32_t>;
    // The four texts give the keys sorted, reversed, mixed and with a repeat. In the last one a is
    // first 9 and then 1, so the later value must overwrite the entry already in the map.
    const Flags flags{{"a", 1}, {"b", 2}, {"c", 3}};
    for (const char* text : {R"({"a":1,"b":2,"c":3})", R"({"c":3,"b":2,"a":1})", R"({"b":2,"c":3,"a":1})",
                             R"({"a":9,"b":2,"c":3,"a":1})"}) {
        EXPECT_EQ(serial::FromText<Flags>(text), flags) << text;
    }
    using Numbered = std::map<int32_t, std::string>;
    EXPECT_EQ(serial::FromText<Numbered>(R"({"10":"ten","9":"nine","1":"one","01":"again"})"),
              (Numbered{{1, "again"}, {9, "nine"}, {10, "ten"}}))
        << "keys in text order, not number order; two texts of one number: the later wins";
}

// When several keys feed one member, the last in the text wins, whatever the order in
// SerialMembers. With "pts":1 then "half":8 the member becomes 10 and then 4; the other way round
// it becomes 4 and then 10.
TEST(SerialRecords, KeysAreAppliedInTheOrderOfTheText) {
    EXPECT_EQ(serial::FromText<Ledger>(R"({"b":1,"balance":2})").balance, 2);
    EXPECT_EQ(serial::FromText<Ledger>(R"({"balance":2,"b":1})").balance, 1);
    EXPECT_EQ(serial::FromText<Ledger>(R"({"pts":1,"half":8})").legacyPoints, 4);
    EXPECT_EQ(serial::FromText<Ledger>(R"({"half":8,"pts":1})").legacyPoints, 10);
}

TEST(SerialRecords, EnumerationsAreWrittenByNameAndReadFromNameOrNumber) {
    struct Case {
        const char* text;
        Fruit expected;
    };
    // A number is accepted even without a name, as with 5, and so is a float with a whole value,
    // as with 7.0. Names must match exactly, which is why "pear" is among the failures below.
    const Case cases[] = {
        {R"({"f":"Pear"})", Fruit::Pear}, {R"({"f":1})", Fruit::Pear},     {R"({"f":7})", Fruit::Plum},
        {R"({"f":"Plum"})", Fruit::Plum}, {R"({"f":5})", Fruit{5}},         {R"({"f":7.0})", Fruit::Plum},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serial::FromText<Basket>(c.text).fruit, c.expected) << c.text;
    }
    for (const char* bad : {R"({"f":"pear"})", R"({"f":"Banana"})", R"({"f":1.5})", R"({"f":true})", R"({"f":[]})"}) {
        EXPECT_THROW(serial::FromText<Basket>(bad), serial::Error) << bad;
    }
    Basket basket;
    basket.fruit = Fruit::Pear;
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Sparse), R"({"f":"Pear"})");
    // Writing the bare number keeps the value readable: the cases above show that {"f":5} reads
    // back as the same Fruit{5}.
    basket.fruit = Fruit{5};
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Sparse), R"({"f":5})") << "a value without name as its number";
}

TEST(SerialRecords, NumbersOutOfRangeOfTheMemberAreErrors) {
    struct Case {
        const char* text;
        bool readable;
    };
    // Conversion goes by value and not by notation: 1e3 fits an int32_t as 1000, while 2.5 has a
    // fraction and 1e30 is too large. Limits are tried on both sides: 255 passes and 256 fails for
    // the uint8_t, 3.4e38 lies just below the largest float and 1e39 above it. Texts, numbers and
    // booleans do not stand in for one another, and null is no number.
    const Case cases[] = {
        {R"({"c":2147483647})", true},
        {R"({"c":-2147483648})", true},
        {R"({"c":2147483648})", false},
        {R"({"c":-2147483649})", false},
        {R"({"c":1e3})", true},
        {R"({"c":2.5})", false},
        {R"({"c":1e30})", false},
        {R"({"c":"5"})", false},
        {R"({"c":null})", false},
        {R"({"c":18446744073709551616})", false},
        {R"({"t":9223372036854775807})", true},
        {R"({"t":9223372036854775808})", false},
        {R"({"t":-9223372036854775808})", true},
        {R"({"t":9.3e18})", false},
        {R"({"s":255})", true},
        {R"({"s":256})", false},
        {R"({"s":-1})", false},
        {R"({"w":3.4e38})", true},
        {R"({"w":1e39})", false},
        {R"({"p":1e308})", true},
        {R"({"p":"1"})", false},
        {R"({"o":1})", false},
        {R"({"o":"true"})", false},
    };
    for (const Case& c : cases) {
        if (c.readable) {
            EXPECT_NO_THROW(serial::FromText<Basket>(c.text)) << c.text;
        } else {
            EXPECT_THROW(serial::FromText<Basket>(c.text), serial::Error) << c.text;
        }
    }
    // The table above only shows that the limits are accepted; these two lines show that they also
    // arrive unchanged.
    EXPECT_EQ(serial::FromText<Basket>(R"({"c":-2147483648})").count, INT32_MIN);
    EXPECT_EQ(serial::FromText<Basket>(R"({"t":9223372036854775807})").stamp, INT64_MAX);
}

// The path joins keys with dots and puts list positions, counted from 0, in brackets: the third
// element of sz two records down is in.in.sz[2]. When the outermost value itself has the wrong
// kind, the path is empty.
TEST(SerialRecords, FailuresNameTheKeyPath) {
    struct Case {
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {R"({"c":"x"})", "c"},
        {R"({"in":{"in":{"sz":[1,2,"three"]}}})", "in.in.sz[2]"},
        {R"({"ty":{"apples":true}})", "ty.apples"},
        {R"({"in":[]})", "in"},
        {R"([1])", ""},
    };
    for (const Case& c : cases) {
        try {
            serial::FromText<Basket>(c.text);
            // Reached only if the read did not throw; without it such a case would pass unnoticed.
            ADD_FAILURE() << "no failure for " << c.text;
        } catch (const serial::Error& error) {
            EXPECT_EQ(error.Path(), c.path) << c.text;
            // An empty path is skipped because an empty text is found in every message, so the
            // check would prove nothing.
            if (*c.path != '\0') {
                EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
            }
        }
    }
}

TEST(SerialRecords, MalformedAndTruncatedTextsAreErrors) {
    // The deep text is balanced, so its trouble is depth and not a missing bracket. It has to end
    // in serial::Error and must not use up the stack, which would kill the whole test program.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepInString = "{\"l\":\"" + std::string(1000, '[') + "\"}";
    for (const std::string& text :
         {std::string(), std::string("{"), std::string(R"({"c":)"), std::string(R"({"c":1)"),
          std::string(R"({"l":"abc)"), std::string(R"({"c":1,})"), std::string("nul"), std::string(R"({"c":01})"),
          std::string("{\"l\":\"\xff\"}"), std::string(R"({"c":1} trailing)"), deep}) {
        // Among the texts are a leading zero, a trailing comma, extra text after the value and the
        // byte FF, which cannot occur in UTF-8. The failure message is cut to 40 characters
        // because the deep text has 200000.
        EXPECT_THROW(serial::FromText<Basket>(text), serial::Error) << text.substr(0, 40);
    }
    EXPECT_EQ(serial::FromText<Basket>(deepInString).label.size(), 1000u) << "brackets inside texts do not nest";
}

// Null is accepted for texts, lists, dictionaries, optionals, pointers and raw JSON, all of which
// have an empty state. A plain number has none, so {"c":null} is an error in the range test above.
TEST(SerialRecords, NullReadsAsNothingWhereNothingExists) {
    const auto basket =
        serial::FromText<Basket>(R"({"l":null,"sz":null,"ty":null,"lim":null,"in":null,"x":null})");
    EXPECT_EQ(basket.label, "");
    EXPECT_TRUE(basket.sizes.empty());
    EXPECT_TRUE(basket.tally.empty());
    EXPECT_FALSE(basket.limit);
    EXPECT_EQ(basket.inner, nullptr);
    EXPECT_TRUE(basket.extra.is_null());
    EXPECT_EQ(serial::FromText<std::shared_ptr<Basket>>("null"), nullptr);
}

TEST(SerialRecords, CollectionsOfRecordsAndDictionariesWithTypedKeys) {
    // Dictionary keys are texts in JSON and are converted to the key type: "Pear" and "7" both
    // become Fruit values, "-4" becomes an int32_t.
    const auto shelf = serial::FromText<Shelf>(
        R"({"b":[{"c":1},{}],"sh":[null,{"l":"s"}],"bf":{"Pear":2,"7":3},"bn":{"-4":"minus","10":"ten"},"fr":{"o":true}})");
    // The sizes are asserted, not just expected, since the lines after them index the lists.
    ASSERT_EQ(shelf.baskets.size(), 2u);
    EXPECT_EQ(shelf.baskets[0].count, 1);
    ASSERT_EQ(shelf.shared.size(), 2u);
    EXPECT_EQ(shelf.shared[0], nullptr);
    EXPECT_EQ(shelf.shared[1]->label, "s");
    EXPECT_EQ(shelf.byFruit, (std::map<Fruit, int32_t>{{Fruit::Pear, 2}, {Fruit::Plum, 3}}));
    EXPECT_EQ(shelf.byNumber, (std::map<int32_t, std::string>{{-4, "minus"}, {10, "ten"}}));
    EXPECT_TRUE(shelf.front.open);
    // List elements are not left out: the default basket stays as {} and the empty pointer as
    // null, so the others keep their positions. The key read as "7" comes back as "Plum".
    EXPECT_EQ(serial::ToText(shelf, serial::Mode::Sparse),
              R"({"b":[{"c":1},{}],"bf":{"Pear":2,"Plum":3},"bn":{"-4":"minus","10":"ten"},"fr":{"o":true},)"
              R"("sh":[null,{"l":"s"}]})");

    // Keys have to convert completely and fit: "1x" has a trailing letter, 99999999999 exceeds an
    // int32_t and "Banana" names no Fruit. The last two swap a list and a dictionary.
    for (const char* bad : {R"({"bf":{"Banana":1}})", R"({"bn":{"ten":"x"}})", R"({"bn":{"99999999999":"x"}})",
                            R"({"bn":{"1x":"x"}})", R"({"b":{}})", R"({"bf":[]})"}) {
        EXPECT_THROW(serial::FromText<Shelf>(bad), serial::Error) << bad;
    }
}

// The mode is applied to each entry of a dictionary as to a member: a zero goes in Sparse, an
// empty text already in Lean.
TEST(SerialRecords, DictionaryEntriesAreLeftOutLikeMembers) {
    Basket basket;
    basket.tally = {{"zero", 0}, {"one", 1}};
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Sparse), R"({"ty":{"one":1}})");
    const std::map<std::string, std::string> texts{{"empty", ""}, {"full", "x"}};
    EXPECT_EQ(serial::ToText(texts, serial::Mode::Lean), R"({"full":"x"})");
    EXPECT_EQ(serial::ToText(texts, serial::Mode::All), R"({"empty":"","full":"x"})");

    basket.tally = {{"zero", 0}};
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Sparse), R"({"ty":{}})")
        << "a dictionary that holds entries is written, even when the mode leaves all of them out";
}

// The raw member of Basket is a sorted nlohmann::json, so the keys come back as a, f, z and not in
// text order.
TEST(SerialRecords, RawJsonIsKeptAndItsEntriesFollowTheMode) {
    const auto basket = serial::FromText<Basket>(R"({"x":{"z":0,"a":{"n":null,"t":"","k":[0,false]},"f":false}})");
    EXPECT_EQ(basket.extra.dump(), R"({"a":{"k":[0,false],"n":null,"t":""},"f":false,"z":0})");
    // The mode filters objects at each depth but not arrays: n and t vanish inside a, z and f
    // beside it, while [0,false] stays whole.
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Sparse), R"({"x":{"a":{"k":[0,false]}}})");
    EXPECT_EQ(serial::ToText(basket, serial::Mode::Lean), R"({"c":0,"f":"Apple","o":false,"p":0.0,"s":0,"t":0,"w":0.0,)"
                                                            R"("x":{"a":{"k":[0,false]},"f":false,"z":0}})");
}

// What one sparse save writes, the next save writes again: nested objects that hold only left-out values go
// in one save, never one level per save.
TEST(SerialRecords, RawJsonWrittenOnceWritesTheSameAfterReadingBack) {
    // In the second case c and d are dropped, which empties b and then a, so just e is left after
    // one save. An object that is an array element is emptied but stays as {}, as the third case
    // shows. The outer x stays as {} in the first case.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"x":{"":{"":{}}}})", R"({"x":{}})"},
        {R"({"x":{"a":{"b":{"c":0,"d":""}},"e":1}})", R"({"x":{"e":1}})"},
        {R"({"x":{"a":[{"b":{}}]}})", R"({"x":{"a":[{}]}})"},
        {R"({"x":{"a":{"b":{"c":1}}}})", R"({"x":{"a":{"b":{"c":1}}}})"},
    };
    const auto resave = [](const std::string& text) {
        return serial::ToText(serial::FromText<Basket>(text), serial::Mode::Sparse);
    };
    for (const auto& [text, written] : cases) {
        const std::string once = resave(text);
        EXPECT_EQ(once, written) << text;
        // The first save is compared with the expected text. From the second save on, saving again
        // must change nothing.
        const std::string again = resave(once);
        EXPECT_EQ(resave(again), again) << text;
    }
}

// Populating writes into an existing record and touches just the members whose keys appear: count
// and sizes change, label keeps its value.
TEST(SerialRecords, PopulateKeepsWhatTheTextLacks) {
    Basket basket;
    basket.count = 5;
    basket.label = "kept";
    basket.sizes = {1, 2};
    serial::PopulateFromText(basket, R"({"c":6,"sz":[9]})");
    EXPECT_EQ(basket.count, 6);
    EXPECT_EQ(basket.label, "kept");
    EXPECT_EQ(basket.sizes, std::vector<int32_t>{9}) << "lists are replaced, not appended to";
}

TEST(SerialRecords, AllOrNothingKeepsThePreviousStateOnAFailedRead) {
    // Keys apply in text order, so c and l are already stored when element 1 of sz fails. That
    // makes the difference between the two populate functions visible.
    const char* failing = R"({"c":6,"l":"changed","sz":[1,"bad"]})";
    Basket partial;
    EXPECT_THROW(serial::PopulateFromText(partial, failing), serial::Error);
    EXPECT_EQ(partial.count, 6) << "a plain populate stops half-way";

    Basket section;
    section.count = 5;
    section.label = "kept";
    EXPECT_THROW(serial::PopulateAllOrNothing(section, failing), serial::Error);
    EXPECT_EQ(section.count, 5);
    EXPECT_EQ(section.label, "kept");
    serial::PopulateAllOrNothing(section, R"({"c":7})");
    EXPECT_EQ(section.count, 7);
    EXPECT_EQ(section.label, "kept");

    // The test keeps its own pointer to the inner record, so it can see both a swapped pointer and
    // a change made through the old one.
    const auto shared = std::make_shared<Basket>();
    shared->count = 1;
    section.inner = shared;
    // "in" is read successfully before "c" fails. Had the read written through the pointer,
    // restoring section alone would not bring back the 1 in the shared record.
    EXPECT_THROW(serial::PopulateAllOrNothing(section, R"({"in":{"c":2},"c":"bad"})"), serial::Error);
    EXPECT_EQ(section.inner, shared);
    EXPECT_EQ(shared->count, 1) << "a shared record is replaced by a new one, never changed in place";
}

TEST(SerialRecords, ReadsFromEitherKindOfJsonValue) {
    const nlohmann::json sorted = nlohmann::json::parse(R"({"c":3,"l":"a"})");
    EXPECT_EQ(serial::FromJson<Basket>(sorted).count, 3);
    EXPECT_EQ(serial::FromJson<Basket>(serial::ParseText(R"({"c":4})")).count, 4);
    // Sparse keeps just c and l, the two keys the source had, so the result can equal the source
    // value.
    EXPECT_EQ(serial::ToJson(serial::FromJson<Basket>(sorted), serial::Mode::Sparse), sorted);
}

TEST(SerialRecords, UnwritableValuesAreErrors) {
    Basket basket;
    // JSON has no notation for infinity, and nlohmann's dump would write null in its place, losing
    // the value silently; an error is expected instead.
    basket.price = std::numeric_limits<double>::infinity();
    EXPECT_THROW(serial::ToText(basket, serial::Mode::All), serial::Error);
    Basket badText;
    // C3 opens a two-byte UTF-8 sequence whose second byte is missing, so the text is not valid
    // UTF-8.
    badText.label = "\xc3";
    EXPECT_THROW(serial::ToText(badText, serial::Mode::All), serial::Error);
}

}  // namespace
