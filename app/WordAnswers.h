#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class WordResult;

// The answers the game gives the player's words, heard as they come (`WordManager::WordAnswered`), in the
// words the front ends show them: "sate: found", "sea: bonus word", "tse: not a word".
class WordAnswers {
public:
    struct Answer {
        std::string word;
        WordResult result;
    };

    WordAnswers();
    ~WordAnswers();
    WordAnswers(const WordAnswers&) = delete;
    WordAnswers& operator=(const WordAnswers&) = delete;

    // The answers heard since the last call, oldest first.
    std::vector<Answer> Take();

    // "found", "already found", "bonus word", "not a word", "too short", "not in this game".
    static const char* NameOf(WordResult result);
    // Whether the word counts for the level: found or a bonus word.
    static bool Accepted(WordResult result);
    static std::string LineOf(const Answer& answer);

private:
    std::uint64_t token_ = 0;
    std::vector<Answer> heard_;
};
