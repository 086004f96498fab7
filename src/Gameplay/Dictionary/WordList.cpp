/*
 * Holds one language's dictionary and answers whether a word exists and which words some letters
 * can spell. Create takes a list prefetched on another thread or reads the text itself.
 * Definitions lie in buckets by letter count; m_ByWord finds them by text, and m_BySignature finds
 * them by their sorted letters. Words too long to pack are listed in m_Unpacked and checked one by
 * one. Both indexes point into the buckets, so they are filled and cleared together, and
 * m_BySignature must be sorted again after words are added.
 */
#include "Gameplay/Dictionary/WordList.h"

#include <algorithm>
#include <array>
#include <future>
#include <optional>

#include <fmt/format.h>

#include "Data/Config/MissionData.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/StaticState.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

// Both limits are inclusive and count letters as LetterCount does, not bytes.
constexpr int32_t kShortest = WordList::MIN_DICT_WORD_LENGTH;
constexpr int32_t kLongest = WordList::MAX_DICT_WORD_LENGTH;
// Beyond this many sets of letters to look up, reading every word is the quicker search.
constexpr std::size_t kMostLetterSetsToLookUp = 4096;

// Words made of the same letters get the same result: "cat" and "tac" both give "act". The sorting
// is by byte, as in PackedSignature, so that the two agree.
std::string Signature(std::string_view word) {
    std::string sorted(word);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The word's letters sorted and packed (WordIndex::Pack) without a copy on the heap; nothing for a word that
// does not pack.
std::optional<uint64_t> PackedSignature(std::string_view word) {
    // Checked before the copy, which would otherwise run past the array.
    if (word.size() > WordIndex::kMostPackedBytes) {
        return std::nullopt;
    }
    std::array<char, WordIndex::kMostPackedBytes> sorted{};
    std::copy(word.begin(), word.end(), sorted.begin());
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(word.size()));
    return WordIndex::Pack(std::string_view(sorted.data(), word.size()));
}

// Counts bytes, not letters, so a letter of several bytes is counted as its parts. The cast keeps
// bytes from 0x80 up from becoming negative indices.
std::array<int32_t, 256> Available(std::string_view letters) {
    std::array<int32_t, 256> available{};
    for (const char c : letters) {
        ++available[static_cast<unsigned char>(c)];
    }
    return available;
}

// Uses up a copy of the counts, so the caller can test many words against one count. With the
// letters "no", "noon" fails at its second "o", when the count falls to -1.
bool Spelt(std::string_view word, const std::array<int32_t, 256>& available) {
    std::array<int32_t, 256> left = available;
    for (const char c : word) {
        if (--left[static_cast<unsigned char>(c)] < 0) {
            return false;
        }
    }
    return true;
}

// A null list hides nothing.
bool IsHidden(const std::vector<std::string>* hidden, std::string_view word) {
    return hidden != nullptr && std::find(hidden->begin(), hidden->end(), word) != hidden->end();
}

}  // namespace

// Gives the length in UTF-16 units for UTF-8 text: continuation bytes count nothing, a character
// of four bytes counts two and any other one. "é" has two bytes and counts 1.
int32_t WordList::LetterCount(std::string_view text) {
    int32_t count = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {
            count += byte >= 0xF0 ? 2 : 1;
        }
    }
    return count;
}

// "en" gives "Dictionary/en/dictionary".
std::string WordList::ResourcePath(std::string_view language) { return fmt::format("Dictionary/{}/dictionary", language); }

namespace {

// A dictionary being read on a thread of its own; the future's end waits for the thread.
struct Prefetched {
    // Tells which language the future belongs to, so that a list read for another one is not
    // handed out.
    std::string language;
    std::future<std::unique_ptr<WordList>> list;
};

Prefetched& ThePrefetched() { return engine::StaticState::Fresh<Prefetched>(); }

// What the prefetch of the language read, once it is done; nullptr when none was started or the text needs the
// full reader.
std::unique_ptr<WordList> TakePrefetched(const std::string& language) {
    Prefetched& prefetched = ThePrefetched();
    // A prefetch for another language is left where it is.
    if (!prefetched.list.valid() || prefetched.language != language) {
        return nullptr;
    }
    // Waits for the thread if it is still reading. Taking the result also empties the future, so a
    // second call for the same language gets nullptr and Create reads the text again.
    return prefetched.list.get();
}

}  // namespace

void WordList::Prefetch(const std::string& language) {
    // The resource is loaded and its text fetched on the calling thread; only the parsing runs on
    // the other one.
    const auto* file = assets::Resources::Load<assets::TextAsset>(ResourcePath(language));
    if (file == nullptr) {
        return;  // Create reports it
    }
    Prefetched& prefetched = ThePrefetched();
    prefetched.language = language;
    // Replacing the future of a read still under way blocks here until that read has ended.
    prefetched.list = std::async(std::launch::async, [text = file->text(), language] { return FromPlainText(text, language); });
}

// Tries the prefetched list first and falls back to reading the text. A missing resource gives an
// empty list with its failure recorded, not nullptr.
std::unique_ptr<WordList> WordList::Create(const std::string& language) {
    if (auto prefetched = TakePrefetched(language)) {
        return prefetched;
    }
    const auto* file = assets::Resources::Load<assets::TextAsset>(ResourcePath(language));
    if (file == nullptr) {
        auto empty = std::make_unique<WordList>();
        // Set on the empty list too: DictionaryManager compares it with the current language, so a
        // missing dictionary is not looked for again until the language changes.
        empty->Language = language;
        empty->Clear(fmt::format("There is no dictionary for {} at {}", language, ResourcePath(language)));
        return empty;
    }
    return FromText(file->text(), language);
}

// Empties the buckets together with the indexes that point into them, then keeps the reason and
// reports it.
void WordList::Clear(std::string failure) {
    for (Bucket& bucket : m_Words) {
        bucket.clear();
    }
    m_ByWord.clear();
    m_BySignature.clear();
    m_Unpacked.clear();
    m_LoadFailure = std::move(failure);
    LVDebug::Verify(false, LogTag::Gameplay, m_LoadFailure);
}

namespace {

// A word's place with its share of the bucket's map of blocks.
constexpr std::size_t kBytesPerWord = sizeof(WordDefinition) + 2 * sizeof(void*);
// Gives the memory a usable first block when few words or none are expected.
constexpr std::size_t kLeastBlock = 4096;

}  // namespace

static_assert(WordList::MAX_DICT_WORD_LENGTH - WordList::MIN_DICT_WORD_LENGTH + 1 == 5, "a bucket for each length below");

// The buckets take their memory from m_Memory, which therefore has to be set up before them and
// outlive them. Its first block is sized for the expected words, and the indexes reserve room for
// the same number, so that loading a dictionary seldom has to allocate again or rehash.
WordList::WordList(std::size_t expectedWords)
    : m_Memory(std::max(expectedWords * kBytesPerWord, kLeastBlock)),
      m_Words{Bucket(&m_Memory), Bucket(&m_Memory), Bucket(&m_Memory), Bucket(&m_Memory), Bucket(&m_Memory)} {
    m_ByWord.Reserve(expectedWords);
    m_BySignature.reserve(expectedWords);
}

// False when the letter count is out of range or the word is known already. A word added here is
// found by its text at once, but its signature goes to the end of m_BySignature, so the caller
// must sort that index before letters are searched.
bool WordList::Add(WordDefinition definition) {
    const int32_t length = LetterCount(definition.Word);
    if (length < kShortest || length > kLongest) {
        return false;
    }
    // The shortest words go to bucket 0 and the longest to bucket 4.
    const auto bucket = static_cast<uint8_t>(length - kShortest);
    m_Words[bucket].emplace_back(std::move(definition));
    return IndexLast(bucket);
}

// Placed first and taken back when known, so that the index is searched once per word.
bool WordList::IndexLast(uint8_t bucket) {
    Bucket& words = m_Words[bucket];
    const WordDefinition& added = words.back();
    // The index keeps the address of the placed definition, so a bucket must not move its elements
    // as it grows. A refused word left nothing in the index, and can simply be taken off the
    // bucket again.
    if (!m_ByWord.Insert(added.Word, &added)) {
        words.pop_back();
        return false;
    }
    const Place place{bucket, static_cast<uint32_t>(words.size() - 1)};
    // A word of more than seven bytes has no packed signature; its place is noted apart, for
    // GetAllWordsWithLetters to test directly.
    if (const auto signature = PackedSignature(added.Word)) {
        m_BySignature.emplace_back(*signature, place);
    } else {
        m_Unpacked.push_back(place);
    }
    return true;
}

// A radix sort, a byte of the signature at a time from the lowest, each pass keeping the order of the one
// before; a byte that all signatures share is skipped. Several times quicker than comparing whole signatures
// on a dictionary of tens of thousands of words.
void WordList::IndexSignatures() {
    std::vector<std::pair<uint64_t, Place>> sorted(m_BySignature.size());
    for (int shift = 0; shift < 64; shift += 8) {
        // One element more than there are byte values: the count of a byte is kept one place
        // higher, so that the sums below turn into start positions.
        std::array<std::size_t, 257> starts{};
        for (const auto& entry : m_BySignature) {
            ++starts[((entry.first >> shift) & 0xFF) + 1];
        }
        // A count equal to the whole size means that one byte value is shared by all entries. With
        // no entries each count matches, and all passes are skipped.
        if (std::find(starts.begin(), starts.end(), m_BySignature.size()) != starts.end()) {
            continue;
        }
        // For the bytes 2, 0, 2 the starts of 0, 1 and 2 become 0, 1 and 1: the 0 goes first and
        // the two 2s follow in their old order.
        for (std::size_t digit = 1; digit < starts.size(); ++digit) {
            starts[digit] += starts[digit - 1];
        }
        for (const auto& entry : m_BySignature) {
            sorted[starts[(entry.first >> shift) & 0xFF]++] = entry;
        }
        m_BySignature.swap(sorted);
    }
}

std::size_t WordList::WordCount() const { return m_ByWord.size(); }

// Matches the text exactly, so it has to be in lower case already; ValidateWord is the entry point
// for text in any case.
const WordDefinition* WordList::GetWord(std::string_view text) const {
    const int32_t length = LetterCount(text);
    if (length < kShortest || length > kLongest) {
        return nullptr;
    }
    return m_ByWord.Find(text);
}

// Traced words are short and in a to z: those are lower-cased in place, and only other texts take the
// full case mapping.
const WordDefinition* WordList::ValidateWord(std::string_view text) const {
    // No UTF-8 character takes more than four bytes, so longer text cannot be a word. The limit
    // also keeps the loop below inside its buffer.
    if (text.empty() || text.size() > static_cast<std::size_t>(kLongest) * 4) {
        return nullptr;
    }
    char lower[kLongest * 4];
    bool ascii = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    // The buffer is dropped here, as only A to Z were lowered in it; GetWord then checks the
    // letter count.
    if (!ascii) {
        return GetWord(Strings::ToLowercase(text));
    }
    // In plain ASCII a byte is a letter, so the size stands in for LetterCount.
    if (text.size() < static_cast<std::size_t>(kShortest) || text.size() > static_cast<std::size_t>(kLongest)) {
        return nullptr;
    }
    return m_ByWord.Find(std::string_view(lower, text.size()));
}

// Gives nullptr for a length that has no bucket.
const WordList::Bucket* WordList::GetList(int32_t length) const {
    if (length < kShortest || length > kLongest) {
        return nullptr;
    }
    return &m_Words[static_cast<std::size_t>(length - kShortest)];
}

// A word listed twice in a level is added once: the search would otherwise offer it twice.
void WordList::AddLevelWords(const MissionData* missionData) {
    if (missionData == nullptr) {
        return;
    }
    // A copy, as the crossword words are appended to it.
    std::vector<std::string> levelWords = missionData->wordList;
    for (const CrosswordWord& entry : missionData->crosswords) {
        levelWords.push_back(entry.word);
    }
    // Everything before this position is sorted already, and Add only appends after it.
    const std::size_t indexed = m_BySignature.size();
    for (const std::string& word : levelWords) {
        WordDefinition definition;
        // Look-ups compare bytes, so a word stored with capitals would not be found by
        // ValidateWord.
        definition.Word = Strings::ToLowercase(word);
        Add(std::move(definition));
    }
    // Every level start adds its words, mostly known ones: only the few new entries are sorted into the index.
    const auto firstNew = m_BySignature.begin() + static_cast<std::ptrdiff_t>(indexed);
    const auto bySignature = [](const auto& a, const auto& b) { return a.first < b.first; };
    // The merge needs both parts sorted. The iterator to the new part is taken after the loop
    // because adding may move the index's storage.
    std::sort(firstNew, m_BySignature.end(), bySignature);
    std::inplace_merge(m_BySignature.begin(), firstNew, m_BySignature.end(), bySignature);
}

std::vector<std::string> WordList::GetAllWordsWithLetters(std::string_view letters, int32_t min, int32_t max,
                                                          const std::vector<std::string>* hidden) const {
    // The number of letter bytes is an upper bound too, since no word can use more than are given.
    const int32_t longest = std::min({kLongest, static_cast<int32_t>(letters.size()), max});
    const int32_t shortest = std::max(min, kShortest);
    std::vector<std::string> result;
    // Covers an empty set of letters as well as a minimum above the maximum.
    if (longest < shortest) {
        return result;
    }
    // Indexed by word length directly; the lists below the shortest length stay unused.
    std::vector<std::vector<uint32_t>> found(static_cast<std::size_t>(kLongest + 1));
    // ScanSpelt reads the buckets themselves and so covers the unpacked words. They are added
    // separately only after a successful look-up, or they would appear twice.
    if (!CollectSpelt(letters, shortest, longest, found)) {
        ScanSpelt(letters, shortest, longest, found);
    } else if (!m_Unpacked.empty()) {
        const auto available = Available(letters);
        for (const Place& place : m_Unpacked) {
            const int32_t length = place.bucket + kShortest;
            if (length >= shortest && length <= longest && Spelt(m_Words[place.bucket][place.index].Word, available)) {
                found[static_cast<std::size_t>(length)].push_back(place.index);
            }
        }
    }
    // Longer words come first. Sorting the indices puts words of one length in the order they were
    // added, whichever search found them.
    for (int32_t length = longest; length >= shortest; --length) {
        std::vector<uint32_t>& indices = found[static_cast<std::size_t>(length)];
        std::sort(indices.begin(), indices.end());
        const Bucket& bucket = m_Words[static_cast<std::size_t>(length - kShortest)];
        for (const uint32_t index : indices) {
            if (!IsHidden(hidden, bucket[index].Word)) {
                result.push_back(bucket[index].Word);
            }
        }
    }
    return result;
}

// Looks up every set of the given letters of an allowed size: with a ring of seven letters that is at most
// 120 look-ups, against reading the whole dictionary.
bool WordList::CollectSpelt(std::string_view letters, int32_t shortest, int32_t longest,
                            std::vector<std::vector<uint32_t>>& found) const {
    std::string sorted = Signature(letters);
    std::vector<std::pair<char, int32_t>> counts;
    // Turns the sorted letters into runs: "noon" becomes n twice and o twice.
    for (const char c : sorted) {
        if (counts.empty() || counts.back().first != c) {
            counts.emplace_back(c, 0);
        }
        ++counts.back().second;
    }
    std::size_t sets = 1;
    for (const auto& [letter, count] : counts) {
        // Each letter may be taken from zero to count times, so "noon" has 3 * 3 = 9 sets.
        // Checking inside the loop stops the product before it can overflow.
        sets *= static_cast<std::size_t>(count + 1);
        if (sets > kMostLetterSetsToLookUp) {
            return false;
        }
    }
    std::string key;
    // Decides one distinct letter per level. The letters are taken in sorted order, so the key is
    // itself a signature, and each set is reached once, which keeps a word from being found twice.
    // The lambda receives itself as an argument in order to recurse.
    auto visit = [&](auto&& self, std::size_t next) -> void {
        // Further letters only lengthen the key, so the whole branch can be dropped.
        if (static_cast<int32_t>(key.size()) > longest) {
            return;
        }
        if (next == counts.size()) {
            if (static_cast<int32_t>(key.size()) < shortest) {
                return;
            }
            // Pack must give a value here, so the shortest length has to be at least 1 and the
            // longest within kMostPackedBytes.
            const uint64_t signature = *WordIndex::Pack(key);
            // Words with the same letters stand side by side in the sorted index: this finds the
            // first, and the loop takes the rest.
            auto word = std::lower_bound(m_BySignature.begin(), m_BySignature.end(), signature,
                                         [](const auto& entry, uint64_t wanted) { return entry.first < wanted; });
            for (; word != m_BySignature.end() && word->first == signature; ++word) {
                found[static_cast<std::size_t>(word->second.bucket + kShortest)].push_back(word->second.index);
            }
            return;
        }
        const auto [letter, count] = counts[next];
        const std::size_t before = key.size();
        // Each round keeps the copies already in the key and adds one more, after first trying the
        // sets without the letter.
        for (int32_t taken = 0; taken <= count; ++taken) {
            if (taken > 0) {
                key.push_back(letter);
            }
            self(self, next + 1);
        }
        // Takes this level's letters off again, so the caller goes on with the key it had.
        key.resize(before);
    };
    visit(visit, 0);
    return true;
}

// The fallback for many different letters: its cost depends on the size of the dictionary and not
// on the number of sets.
void WordList::ScanSpelt(std::string_view letters, int32_t shortest, int32_t longest,
                         std::vector<std::vector<uint32_t>>& found) const {
    const auto available = Available(letters);
    for (int32_t length = shortest; length <= longest; ++length) {
        const Bucket& bucket = m_Words[static_cast<std::size_t>(length - kShortest)];
        for (uint32_t index = 0; index < bucket.size(); ++index) {
            if (Spelt(bucket[index].Word, available)) {
                found[static_cast<std::size_t>(length)].push_back(index);
            }
        }
    }
}

// Keeps the order in which the words were made. Empty entries and words the dictionary does not
// know are passed over.
void WordList::AddLevelStateWordsToDictionaryDialog(const std::vector<std::shared_ptr<WordMadeAt>>& wordsMade,
                                                    DictionaryDialog& dialog) const {
    for (const auto& made : wordsMade) {
        if (made == nullptr) {
            continue;
        }
        if (const WordDefinition* definition = ValidateWord(made->word)) {
            dialog.AddItem(*definition, true);
        }
    }
}
