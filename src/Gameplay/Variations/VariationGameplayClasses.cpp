/*
 * Maps a variation kind to a class name, and that name to a registered function that puts the
 * class on the owner. The name in between lets two kinds share one class, and an unregistered name
 * yields null rather than an error.
 */
#include "Gameplay/Variations/VariationGameplayClasses.h"

#include <map>
#include <string>

namespace {

// Registered once at start-up; every test world keeps the classes.
std::map<std::string, VariationGameplayClasses::Attach, std::less<>>& Classes() {
    // A local static is built on first use, so a registration made during static initialisation
    // cannot reach an unbuilt map.
    static std::map<std::string, VariationGameplayClasses::Attach, std::less<>> classes;
    return classes;
}

}  // namespace

std::optional<std::string_view> VariationGameplayClasses::ClassFor(VariationType kind) {
    switch (kind) {
        case VariationType::GoldenLetter:
        case VariationType::CoinHop: return "CoinHop";
        case VariationType::CoinCollector:
        case VariationType::CoinChain: return "CoinCollector";
        case VariationType::SmokyLevel: return "SmokyLevel";
        case VariationType::Crossroads: return "Crossroads";
        case VariationType::Default:
        case VariationType::TODO_HiddenLevel: return std::nullopt;
    }
    return std::nullopt;
}

void VariationGameplayClasses::Register(std::string_view className, Attach attach) {
    // Registering a name a second time replaces the earlier function.
    Classes().insert_or_assign(std::string(className), std::move(attach));
}

LevelVariationGameplay* VariationGameplayClasses::AttachTo(engine::GameObject& owner, VariationType kind) {
    const auto className = ClassFor(kind);
    if (!className) {
        return nullptr;
    }
    const auto found = Classes().find(*className);
    return found != Classes().end() ? found->second(owner) : nullptr;
}
