#pragma once

#include <optional>
#include <string>
#include <vector>

// One word of the language dictionary, as the player must spell it, with what the dictionary dialog shows.
struct WordDefinition {
    std::string Word;
    // Shown instead of the word when not empty.
    std::string DisplayName;
    // One text per sense; nothing when the dictionary gives none (a word known only from a level).
    std::optional<std::vector<std::string>> MeaningText;
    // Valid but offensive.
    bool IsBadWord = false;
    // A word whose meanings the dialog adds to this word's and links.
    std::string CrossReference;

    // The display name, else the word with its first letter and each letter after an underscore in upper
    // case and the underscores removed.
    std::string VisibleText() const;
};
