#pragma once

// The outcome of one word check. Word play settles the first four itself; a puzzle kind answers only
// AlreadyMade, BonusWord or PuzzleWord.
enum class WordResult {
    TooShort = 0,
    DoesntExist = 1,
    AlreadyMade = 2,
    BadWord = 3,
    BonusWord = 4,
    PuzzleWord = 5,
};
