#pragma once

// serial:: reads and writes the game's stored formats (saved sections, configuration, cloud-call payloads)
// over nlohmann::json. A record declares its members once, beside itself:
//
//   enum class Kind { Coin = 1, Gem = 2 };
//   constexpr auto EnumTable(Kind) { ... }                  // engine::EnumEntry table: written by name
//
//   struct Progress {
//       int32_t level = 1;                                   // "lv"; the older key "level" is still read
//       Kind kind = Kind::Coin;                              // "k": written "Gem", read from "Gem" or 2
//       std::vector<std::string> seen;                       // "sn": left out while empty
//       std::shared_ptr<Progress> previous;                  // "p": nullptr is "nothing"
//       int64_t stamp = 0;                                   // "t": written even when 0
//
//       std::string Name() const;                            // a getter/setter pair
//       void SetName(std::string name);
//       void SetLegacyScore(int32_t score);                  // a key that is only read
//
//       static auto SerialMembers() {
//           return serial::Members(
//               serial::Field("lv", &Progress::level),
//               serial::Field("level", &Progress::level, serial::ReadOnly),
//               serial::Field("k", &Progress::kind),
//               serial::Field("sn", &Progress::seen),
//               serial::Field("p", &Progress::previous),
//               serial::Field("t", &Progress::stamp, serial::Always),
//               serial::Property("n", &Progress::Name, &Progress::SetName),
//               serial::Setter("score", &Progress::SetLegacyScore));
//       }
//
//       // Optional hooks, found by name:
//       void PostDeserialization(const serial::Doc& raw);   // after reading; raw keeps the text's key order
//                                                            // (a hook without the argument works too)
//       void BeforeSerialize() const;                        // before writing (fill `mutable` members)
//       std::optional<serial::Json> CustomSerialize() const; // written in this record's place; nullopt
//                                                            // writes the members (any writable type works)
//       SERIAL_RECORD(Progress);                             // the entry points; Progress.cpp holds
//   };                                                       // SERIAL_DEFINE(Progress) (see Record.h)
//
// Entry points (V is any supported type: a record, a shared record, a list, a dictionary, a number...):
//   auto progress = serial::FromText<Progress>(text);          // also FromJson<V>(serial::Doc or serial::Json)
//   auto shared = serial::FromText<std::shared_ptr<Progress>>("null");           // nullptr: "nothing"
//   std::string saved = serial::ToText(progress, serial::Mode::Sparse);         // ToJson gives the value
//   serial::PopulateFromText(section, text);       // keeps what the text lacks (PopulateFromJson likewise)
//   serial::PopulateAllOrNothing(section, text);   // ...and the whole old state when the text cannot be read
//   serial::Doc raw = serial::ParseText(text);     // a generic document, key order kept
//
// A key is declared once per record, members of an Inherit<Base>() included (a repeat throws
// std::logic_error at first use). SerialMembers() and the hooks must be public to be found.
//
// Rules: members are written under their keys with the keys of every object in ordinal order (the byte order
// of the UTF-8 keys, which matches ordinal order for the game's ASCII keys). Keys are read in the order of the
// text; unknown keys are ignored; a missing key leaves the member as it was (its constructor value for a fresh
// read). Members read from JSON take their value whole: lists and dictionaries are replaced, shared records
// are new objects. Mode::Sparse leaves out members and dictionary entries that are nothing (null pointer,
// empty optional), empty texts, empty collections, 0 (also enumeration values numbered 0) or false; Mode::Lean
// only nothing, empty texts and empty collections; Mode::All nothing. List elements and records by value are
// never left out; an optional that holds a value is always written; a dictionary that holds entries is
// written, as {} when the mode leaves out all of them. Raw nlohmann::json members and written forms have their
// object entries left out by the same rules, at every depth. null reads as nothing, an empty text, list or
// dictionary; for numbers, booleans and enumerations it is a wrong value.
//
// Class-named kinds: the marked base declares `using SerialKindRoot = Base;` and a virtual destructor; each
// kind is registered with serial::RegisterKind<Kind>("Kind") by its subsystem's registration function, which
// start-up and the test programs call before anything is read (see Records.h). A shared_ptr to
// such a record is written with "Class": the kind's name (the base itself carries none) and read as the kind
// named by "Class", or by "type" when "Class" is absent or empty ("type" naming no kind is ignored). A "Class"
// naming no kind of the declared type fails with "Field: {0} => No type found called {1}! Cannot construct
// field of type: {2}\n(Data: {3})": the key holding the object, the name, the declared C++ type and the
// object's compact text.
//
// Every failure -- malformed text, a value of the wrong type, a number out of range of its member, a "Class"
// naming no kind -- throws serial::Error naming the key path.

#include "Platform/Json/Codec.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Members.h"
#include "Platform/Json/Records.h"

#include <string>
#include <string_view>
#include <utility>

namespace serial {

// Parses a JSON text, keeping the key order of its objects; throws Error on malformed or too deeply nested
// text (deeper than kMaxDepth).
Doc ParseText(std::string_view text);

// Compact text of a written value; throws Error when a text in it is not valid UTF-8.
std::string DumpText(const Json& value);

template <class V>
V FromJson(const Doc& document) {
    Context context;
    V value{};
    Codec<V>::Read(document, value, context);
    return value;
}

template <class V>
V FromJson(const Json& document) {
    return FromJson<V>(Doc(document));
}

template <class V>
V FromText(std::string_view text) {
    return FromJson<V>(ParseText(text));
}

// Reads into an existing record; keys the document lacks keep their current values. A failure can leave the
// record partly changed -- use PopulateAllOrNothing where that matters.
template <Record T>
void PopulateFromJson(T& target, const Doc& document) {
    Context context;
    Codec<T>::Read(document, target, context);
}

template <Record T>
void PopulateFromText(T& target, std::string_view text) {
    PopulateFromJson(target, ParseText(text));
}

// Reads into a copy and takes it over only when the whole read succeeded.
template <Record T>
void PopulateAllOrNothing(T& target, std::string_view text) {
    T copy = target;
    PopulateFromText(copy, text);
    target = std::move(copy);
}

template <class V>
Json ToJson(const V& value, Mode mode) {
    Context context(mode);
    return Codec<V>::Write(value, context);
}

template <class V>
std::string ToText(const V& value, Mode mode) {
    return DumpText(ToJson(value, mode));
}

}  // namespace serial
