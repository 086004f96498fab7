// Reads a dictionary file straight into the word list, without building a JSON document first: the
// dictionary is the largest file the game reads at start-up.
#include <algorithm>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Gameplay/Dictionary/WordList.h"

// Turns the text of a dictionary into a filled WordList, by one of two readers. FromText first
// tries the plain reader, which walks the text with a pointer and builds the words in place inside
// the list. When that one stops, its half-filled list is dropped and the text is parsed again from
// the start into a new list, with this class as the handler of the JSON parser's events. Here
// state_ says what may come next, word_ gathers one word until its object closes, and a handler
// that returns false ends the parse. Both ways index the signatures once, after the last word,
// because the search by letters cannot find words before that.
class WordListReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit WordListReader(WordList& list) : list_(list) {}

    const std::string& Failure() const { return failure_; }
    // A well-formed object without "words" also reaches Done with no failure noted, so the number
    // of lists has to be checked too.
    bool Finished() const { return state_ == State::Done && buckets_ == kBuckets; }

    // A field of a word given as null is a field not given.
    bool null() override {
        if (skipDepth_ == 0 && state_ == State::WordValue) {
            // Nothing is stored and the word stays open. A word whose only "w" is null therefore
            // still counts as having none, and EndWord refuses it.
            state_ = State::Word;
            return true;
        }
        return Scalar("null");
    }
    bool boolean(bool) override { return Scalar("a boolean"); }
    // The parser reports negative whole numbers here and the others through number_unsigned; the
    // flag needs only to know whether the value is zero.
    bool number_integer(number_integer_t value) override { return Number(value != 0); }
    bool number_unsigned(number_unsigned_t value) override { return Number(value != 0); }
    // Refused even under "b", so 1.0 is no flag although 1 is; under an unknown key it is read
    // past.
    bool number_float(number_float_t, const string_t&) override { return Scalar("a decimal number"); }
    bool binary(binary_t&) override { return Scalar("binary data"); }

    bool string(string_t& value) override {
        if (skipDepth_ > 0 || state_ == State::SkipValue) {
            return SkipScalar();
        }
        switch (state_) {
            case State::WordValue:
                return WordText(value);
            case State::Meanings:
                word_.MeaningText->push_back(std::move(value));
                return true;
            default:
                return Fail("a text where none belongs");
        }
    }

    bool start_object(std::size_t) override {
        if (StartSkipped()) {
            return true;
        }
        switch (state_) {
            case State::Start:
                state_ = State::Root;
                return true;
            case State::Bucket:
                // Starts from a fresh definition, since word_ was moved from when the word before
                // it closed and no field of that word may carry over.
                word_ = WordDefinition();
                hasWord_ = false;
                wordOpen_ = true;
                state_ = State::Word;
                return true;
            default:
                return Fail("an object where none belongs");
        }
    }

    bool key(string_t& name) override {
        if (skipDepth_ > 0) {
            return true;
        }
        if (state_ == State::Root) {
            // Other keys at the top, "Language" among them, are read past whatever their value is.
            state_ = name == "words" ? State::WordsKey : State::SkipValue;
            return true;
        }
        if (state_ == State::Word) {
            // The value arrives in a later event that does not carry its key, so the key is kept
            // for WordText, Number and start_array to choose the field by.
            key_ = name;
            state_ = (name == "w" || name == "n" || name == "m" || name == "b" || name == "x") ? State::WordValue
                                                                                                : State::SkipValue;
            return true;
        }
        return Fail("a key where none belongs");
    }

    bool end_object() override {
        if (EndSkipped()) {
            return true;
        }
        if (state_ == State::Root) {
            state_ = State::Done;
            return true;
        }
        if (state_ == State::Word) {
            return EndWord();
        }
        return Fail("an object ends where none began");
    }

    bool start_array(std::size_t) override {
        if (StartSkipped()) {
            return true;
        }
        switch (state_) {
            case State::WordsKey:
                if (sawWords_) {
                    return Fail("\"words\" twice");
                }
                sawWords_ = true;
                state_ = State::Buckets;
                return true;
            case State::Buckets:
                // Checked as a list opens, so a sixth one is refused before any of its words is
                // read.
                if (buckets_ == kBuckets) {
                    return Fail("more than five lists of words");
                }
                state_ = State::Bucket;
                return true;
            case State::WordValue:
                if (key_ != "m") {
                    return Fail(fmt::format("a list under \"{}\"", key_));
                }
                // Creates the list even if no meaning follows, so "m": [] differs from a word
                // without "m"; a second "m" in the same word replaces the first.
                word_.MeaningText.emplace();
                state_ = State::Meanings;
                return true;
            default:
                return Fail("a list where none belongs");
        }
    }

    bool end_array() override {
        if (EndSkipped()) {
            return true;
        }
        switch (state_) {
            case State::Meanings:
                state_ = State::Word;
                return true;
            case State::Bucket:
                // Counted when the list closes, so that while its words are read buckets_ is still
                // the list's own index.
                ++buckets_;
                state_ = State::Buckets;
                return true;
            case State::Buckets:
                if (buckets_ != kBuckets) {
                    return Fail("fewer than five lists of words");
                }
                state_ = State::Root;
                return true;
            default:
                return Fail("a list ends where none began");
        }
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Fail(error.what());
    }

private:
    // The way down is Start, Root, WordsKey, Buckets, Bucket, Word, WordValue, and for "m" on to
    // Meanings. Closing brackets lead back up: Meanings to Word, Word to Bucket, Bucket to
    // Buckets, Buckets to Root, and Root to Done. SkipValue is entered from Root or Word and
    // returns to the one it came from.
    enum class State { Start, Root, WordsKey, Buckets, Bucket, Word, WordValue, Meanings, SkipValue, Done };
    static constexpr int32_t kBuckets = WordList::MAX_DICT_WORD_LENGTH - WordList::MIN_DICT_WORD_LENGTH + 1;

    WordList& list_;
    State state_ = State::Start;
    // Unknown keys are read past: the depth of the object or list being skipped.
    int32_t skipDepth_ = 0;
    // Lists closed so far, which is also the index of the one being read: at 2 the third list is
    // open and its words must have 2 + 3 = 5 letters.
    int32_t buckets_ = 0;
    bool sawWords_ = false;
    bool hasWord_ = false;
    // True from a word's opening brace to its closing one; tells a skip inside a word from one at
    // the top of the file.
    bool wordOpen_ = false;
    std::string key_;
    WordDefinition word_;
    std::string failure_;

    // Returns false so that a handler can end the parse with it; the first reason is kept, and a
    // later one does not replace it.
    bool Fail(std::string what) {
        if (failure_.empty()) {
            failure_ = std::move(what);
        }
        return false;
    }

    // For an unknown key with the value {"a": [1]}, the depth goes to 1 at the brace and 2 at the
    // bracket, the 1 is passed over, and the depth falls back to 0 at the closing brace, where
    // normal reading resumes. state_ stays SkipValue all the while.
    bool StartSkipped() {
        if (skipDepth_ > 0 || state_ == State::SkipValue) {
            ++skipDepth_;
            return true;
        }
        return false;
    }

    bool EndSkipped() {
        if (skipDepth_ == 0) {
            return false;
        }
        if (--skipDepth_ == 0) {
            ResumeAfterSkip();
        }
        return true;
    }

    // At depth 0 the scalar is itself the unknown key's whole value, so the skip ends with it;
    // deeper down it is one item among others and the skip goes on.
    bool SkipScalar() {
        if (skipDepth_ == 0) {
            ResumeAfterSkip();
        }
        return true;
    }

    void ResumeAfterSkip() { state_ = wordOpen_ ? State::Word : State::Root; }

    bool Scalar(std::string_view what) {
        if (skipDepth_ > 0 || state_ == State::SkipValue) {
            return SkipScalar();
        }
        return Fail(fmt::format("{} where none belongs", what));
    }

    bool Number(bool nonZero) {
        if (skipDepth_ > 0 || state_ == State::SkipValue) {
            return SkipScalar();
        }
        // "b" is the one field that takes a number, so "w": 5 is refused, as is a number among the
        // meanings.
        if (state_ != State::WordValue || key_ != "b") {
            return Fail("a number where none belongs");
        }
        word_.IsBadWord = nonZero;
        state_ = State::Word;
        return true;
    }

    bool WordText(std::string& value) {
        if (key_ == "w") {
            word_.Word = std::move(value);
            hasWord_ = true;
        } else if (key_ == "n") {
            word_.DisplayName = std::move(value);
        } else if (key_ == "x") {
            word_.CrossReference = std::move(value);
        } else {
            return Fail(fmt::format("a text under \"{}\"", key_));
        }
        state_ = State::Word;
        return true;
    }

    // A word must stand with the words of its length; one known already keeps its first definition.
    bool EndWord() {
        wordOpen_ = false;
        state_ = State::Bucket;
        if (!hasWord_) {
            return Fail("a word without \"w\"");
        }
        // Counts UTF-16 units rather than bytes: "été" with precomposed letters is 5 bytes of
        // UTF-8 but 3 units, and so belongs in the first list.
        if (WordList::LetterCount(word_.Word) != buckets_ + WordList::MIN_DICT_WORD_LENGTH) {
            return Fail(fmt::format("\"{}\" among the words of {} letters", word_.Word,
                                    buckets_ + WordList::MIN_DICT_WORD_LENGTH));
        }
        list_.Add(std::move(word_));
        return true;
    }
};

// The form the game's dictionaries are written in, read directly: word objects of "w", "n", "x" (texts of
// printable ASCII without escapes), "m" (a list of such texts) and "b" (a whole number), the five lists under
// "words" and a "Language" text, with any JSON white space between. Whatever else a file holds (escapes,
// other letters, other keys, nulls, a mistake) stops it, and the whole file is read again by the JSON reader
// above, which knows every form and says what is wrong; so a file reads to the same words either way.
class PlainDictionaryReader {
public:
    // Keeps pointers into the text and a reference to the list, so both must outlive the reader.
    // After a failed Read the list may hold part of the words and is to be thrown away.
    PlainDictionaryReader(std::string_view text, WordList& list) : at_(text.data()), end_(text.data() + text.size()), list_(list) {}

    bool Read() {
        if (!Take('{')) {
            return false;
        }
        bool sawWords = false;
        do {
            std::string_view key;
            if (!Text(key) || !Take(':')) {
                return false;
            }
            // A second "words" falls through to the test below and stops the reader, which leaves
            // it to the JSON reader to report.
            if (key == "words" && !sawWords) {
                sawWords = true;
                if (!Buckets()) {
                    return false;
                }
            } else if (key != "Language" || !Text(key)) {
                return false;
            }
        } while (Take(','));
        if (!Take('}') || !sawWords) {
            return false;
        }
        Space();
        // Anything but white space after the closing brace makes the read fail.
        return at_ == end_;
    }

private:
    static constexpr int32_t kBuckets = WordList::MAX_DICT_WORD_LENGTH - WordList::MIN_DICT_WORD_LENGTH + 1;

    const char* at_;
    const char* end_;
    WordList& list_;

    void Space() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) {
            ++at_;
        }
    }

    // Moves past the character only if it is the wanted one. A caller can thus try a comma and
    // then a closing bracket at the same spot.
    bool Take(char wanted) {
        Space();
        if (at_ == end_ || *at_ != wanted) {
            return false;
        }
        ++at_;
        return true;
    }

    // The result is a view into the file's text, without the quotes, and must be copied to be
    // kept. A text that is still open at the end of the input fails.
    bool Text(std::string_view& text) {
        if (!Take('"')) {
            return false;
        }
        const char* begin = at_;
        while (at_ != end_ && *at_ != '"') {
            const auto byte = static_cast<unsigned char>(*at_);
            if (byte < 0x20 || byte >= 0x7F || byte == '\\') {
                return false;
            }
            ++at_;
        }
        if (at_ == end_) {
            return false;
        }
        text = std::string_view(begin, static_cast<std::size_t>(at_ - begin));
        ++at_;
        return true;
    }

    bool Number(bool& nonZero) {
        Space();
        const char* begin = at_;
        if (at_ != end_ && *at_ == '-') {
            ++at_;
        }
        const char* digits = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') {
            ++at_;
        }
        // JSON allows no leading zero; a fraction, an exponent or more digits than 64 bits hold make the JSON
        // reader's number a decimal one, which a flag is not.
        constexpr std::ptrdiff_t kMostDigits = 18;
        // The order matters: *digits is read only once there is a digit, and *at_ only before the
        // end. So 0, -0 and 12 pass, while 007, 1.5, 2e3 and a lone minus do not. Eighteen digits
        // fit in 64 bits whatever they are; longer numbers are left to the JSON reader.
        const bool whole = at_ != digits && at_ - digits <= kMostDigits && (*digits != '0' || at_ - digits == 1) &&
                           (at_ == end_ || (*at_ != '.' && *at_ != 'e' && *at_ != 'E'));
        nonZero = std::any_of(digits, at_, [](char c) { return c != '0'; });
        return whole && at_ != begin;
    }

    bool Buckets() {
        if (!Take('[')) {
            return false;
        }
        for (int32_t bucket = 0; bucket < kBuckets; ++bucket) {
            // Takes exactly five lists: with four the fifth comma is missing, and with six a comma
            // stands where the closing bracket must be.
            if ((bucket > 0 && !Take(',')) || !Bucket(bucket + WordList::MIN_DICT_WORD_LENGTH)) {
                return false;
            }
        }
        return Take(']');
    }

    bool Bucket(int32_t length) {
        if (!Take('[')) {
            return false;
        }
        // An empty list has to be caught here, as the loop below requires at least one word.
        if (Take(']')) {
            return true;
        }
        do {
            if (!Word(length)) {
                return false;
            }
        } while (Take(','));
        return Take(']');
    }

    // The word is read in its place among the words of its length: a text that does not read is dropped whole,
    // a word half read with it.
    bool Word(int32_t length) {
        if (!Take('{')) {
            return false;
        }
        const auto bucket = static_cast<uint8_t>(length - WordList::MIN_DICT_WORD_LENGTH);
        // The deque leaves its elements where they are as it grows at the end, so the reference
        // holds while the fields are filled in.
        WordDefinition& word = list_.m_Words[bucket].emplace_back();
        bool hasWord = false;
        do {
            std::string_view key;
            std::string_view value;
            if (!Text(key) || !Take(':')) {
                return false;
            }
            if (key == "b") {
                if (!Number(word.IsBadWord)) {
                    return false;
                }
            } else if (key == "m") {
                if (!Meanings(word)) {
                    return false;
                }
            } else if ((key != "w" && key != "n" && key != "x") || !Text(value)) {
                return false;
            } else {
                std::string& field = key == "w" ? word.Word : key == "n" ? word.DisplayName : word.CrossReference;
                field.assign(value);
                hasWord = hasWord || key == "w";
            }
        } while (Take(','));
        // Text lets through only single-byte characters, so the size in bytes is the number of
        // letters. Add, which tests the length, is bypassed here, so the test has to be made
        // before the word is indexed.
        if (!Take('}') || !hasWord || static_cast<int32_t>(word.Word.size()) != length) {
            return false;
        }
        // A repeated word is taken back off the list by this call. Its result is not looked at, so
        // the repeat does not stop the read and the first definition stays, as with the JSON
        // reader.
        list_.IndexLast(bucket);
        return true;
    }

    bool Meanings(WordDefinition& word) {
        if (!Take('[')) {
            return false;
        }
        // Replaces what an earlier "m" of the same word gave, as the JSON reader does.
        word.MeaningText.emplace();
        if (Take(']')) {
            return true;
        }
        do {
            std::string_view meaning;
            if (!Text(meaning)) {
                return false;
            }
            word.MeaningText->emplace_back(meaning);
        } while (Take(','));
        return Take(']');
    }
};

namespace {

// The most word objects the text can hold: one opening brace each, and none shorter than {"w":"abc"}, so
// that a text of braces alone takes no more room than a dictionary of its size would.
std::size_t MostWords(std::string_view text) {
    constexpr std::size_t kShortestWordObject = 11;
    // A text of 1100 opening braces gives min(1100, 1100 / 11) = 100. In a real dictionary the
    // count of braces includes the outer object's, so it comes out slightly above the number of
    // words, which is fine for an estimate of room.
    return std::min(static_cast<std::size_t>(std::count(text.begin(), text.end(), '{')), text.size() / kShortestWordObject);
}

}  // namespace

std::unique_ptr<WordList> WordList::FromPlainText(std::string_view text, std::string language) {
    auto list = std::make_unique<WordList>(MostWords(text));
    list->Language = std::move(language);
    if (!PlainDictionaryReader(text, *list).Read()) {
        // The list goes with its half-read words, so nothing of the failed attempt reaches the
        // JSON reader.
        return nullptr;
    }
    list->IndexSignatures();
    return list;
}

std::unique_ptr<WordList> WordList::FromText(std::string_view text, std::string language) {
    // The language is copied here, because it is needed again if the plain reader gives up.
    if (auto plain = FromPlainText(text, language)) {
        return plain;
    }
    return FromJsonText(text, std::move(language));
}

std::unique_ptr<WordList> WordList::FromJsonText(std::string_view text, std::string language) {
    auto list = std::make_unique<WordList>();
    list->Language = std::move(language);
    WordListReader reader(*list);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader) || !reader.Finished()) {
        // An empty reason means that the JSON itself was in order but held no "words", as {} does.
        const std::string why = reader.Failure().empty() ? "no \"words\"" : reader.Failure();
        // Words added before the mistake are dropped, so a dictionary is read whole or not at all.
        // The caller still gets a list, never nullptr, and learns of the failure from LoadFailure.
        list->Clear(fmt::format("The dictionary of {} cannot be read: {}", list->Language, why));
    }
    list->IndexSignatures();
    return list;
}
