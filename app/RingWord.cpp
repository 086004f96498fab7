#include "RingWord.h"

#include <algorithm>
#include <cctype>

#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Interaction.h"

namespace {

char LowerLetterOf(const LetterOrb& orb) {
    return orb.Letter < 128 ? static_cast<char>(std::tolower(static_cast<unsigned char>(orb.Letter))) : '?';
}

std::vector<LetterOrb*> ShownOrbs() {
    const WordManager* ring = WordManager::Instance();
    if (ring == nullptr) {
        return {};
    }
    std::vector<LetterOrb*> orbs;
    for (LetterOrb* orb : ring->AllLetterOrbs) {
        if (orb != nullptr && orb->gameObject()->activeInHierarchy()) {
            orbs.push_back(orb);
        }
    }
    return orbs;
}

}  // namespace

std::string RingWord::Letters() {
    std::string letters;
    for (const LetterOrb* orb : ShownOrbs()) {
        letters.push_back(LowerLetterOf(*orb));
    }
    return letters;
}

std::vector<engine::Vector2> RingWord::OrbPoints() {
    std::vector<engine::Vector2> points;
    for (const LetterOrb* orb : ShownOrbs()) {
        points.push_back(ui::ScreenCenterOf(*orb->gameObject()));
    }
    return points;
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
        free.erase(orb);
    }
    return points;
}
