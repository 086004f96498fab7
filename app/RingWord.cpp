/*
 * Reads the active orbs of the word manager's ring and turns them into letters and screen points.
 * The reading methods share one visitor, so they skip the same orbs and keep the same order, and
 * all yield nothing when there is no manager. Tracing works on its own list of orbs and uses it up
 * letter by letter.
 */
#include "RingWord.h"

#include <algorithm>
#include <cctype>

#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Interaction.h"

namespace {

char LowerLetterOf(const LetterOrb& orb) {
    // A letter outside ASCII becomes '?', so each orb still gives exactly one char and the string
    // stays in step with the points.
    return orb.Letter < 128 ? static_cast<char>(std::tolower(static_cast<unsigned char>(orb.Letter))) : '?';
}

template <class Visit>
void ForEachShownOrb(const Visit& visit) {
    const WordManager* ring = WordManager::Instance();
    if (ring == nullptr) {
        return;
    }
    for (LetterOrb* orb : ring->AllLetterOrbs) {
        // The manager's list may hold null or inactive orbs; neither gets a letter or a point.
        if (orb != nullptr && orb->gameObject()->activeInHierarchy()) {
            visit(*orb);
        }
    }
}

std::vector<LetterOrb*> ShownOrbs() {
    std::vector<LetterOrb*> orbs;
    ForEachShownOrb([&orbs](LetterOrb& orb) { orbs.push_back(&orb); });
    return orbs;
}

}  // namespace

std::string RingWord::Letters() {
    std::string letters;
    ForEachShownOrb([&letters](const LetterOrb& orb) { letters.push_back(LowerLetterOf(orb)); });
    return letters;
}

std::vector<engine::Vector2> RingWord::OrbPoints() {
    std::vector<engine::Vector2> points;
    ForEachShownOrb([&points](const LetterOrb& orb) { points.push_back(ui::ScreenCenterOf(*orb.gameObject())); });
    return points;
}

void RingWord::Read(std::string& letters, std::vector<engine::Vector2>& points) {
    letters.clear();
    points.clear();
    // One pass fills both buffers, so letters[i] belongs to points[i].
    ForEachShownOrb([&](const LetterOrb& orb) {
        letters.push_back(LowerLetterOf(orb));
        points.push_back(ui::ScreenCenterOf(*orb.gameObject()));
    });
}

std::optional<std::vector<engine::Vector2>> RingWord::TracePoints(std::string_view word) {
    std::vector<LetterOrb*> free = ShownOrbs();
    if (word.empty() || free.empty()) {
        return std::nullopt;
    }
    std::vector<engine::Vector2> points;
    for (const char typed : word) {
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
        const auto orb = std::find_if(free.begin(), free.end(), [letter](const LetterOrb* candidate) {
            return LowerLetterOf(*candidate) == letter;
        });
        if (orb == free.end()) {
            return std::nullopt;
        }
        points.push_back(ui::ScreenCenterOf(*(*orb)->gameObject()));
        // An orb serves one letter only: over the ring "l, e, t" the word "tell" takes the single
        // l, finds none for the second and returns nullopt.
        free.erase(orb);
    }
    return points;
}
