/*
 * Queues the game's word answers between two calls of Take. Each instance subscribes for its whole
 * lifetime and keeps its own queue, so one reader taking its answers leaves another's untouched.
 */
#include "WordAnswers.h"

#include <utility>

#include "Gameplay/Missions/WordResult.h"
#include "Gameplay/Words/WordManager.h"

WordAnswers::WordAnswers() {
    // The callback holds this, so the object must stay at its address until the destructor
    // unsubscribes with token_.
    token_ = WordManager::WordAnswered().Subscribe([this](const std::string& word, WordResult result) {
        heard_.push_back({word, result});
    });
}

WordAnswers::~WordAnswers() { WordManager::WordAnswered().Unsubscribe(token_); }

std::vector<WordAnswers::Answer> WordAnswers::Take() { return std::exchange(heard_, {}); }

const char* WordAnswers::NameOf(WordResult result) {
    switch (result) {
        case WordResult::TooShort:
            return "too short";
        case WordResult::DoesntExist:
            return "not a word";
        case WordResult::AlreadyMade:
            return "already found";
        case WordResult::BadWord:
            return "not in this game";
        case WordResult::BonusWord:
            return "bonus word";
        case WordResult::PuzzleWord:
            return "found";
    }
    // Reached only by a value outside the cases above.
    return "?";
}

bool WordAnswers::Accepted(WordResult result) {
    return result == WordResult::PuzzleWord || result == WordResult::BonusWord;
}

std::string WordAnswers::LineOf(const Answer& answer) { return answer.word + ": " + NameOf(answer.result); }
