/*
 * Holds the process-wide meeting point between flying rewards and whichever counter shows a
 * currency. Counters store functions in the source accessors, and lookups call them with a
 * currency id, the top bar first and the level second. The accessors return references to
 * function-local statics or to fresh-state slots, so assigning through them replaces the answer
 * for every later lookup.
 */
#include "Gameplay/Effects/CurrencyCounters.h"

#include "Platform/Engine/StaticState.h"

namespace {

engine::Transform* Ask(const CurrencyCounters::TransformSource& source, const std::string& currencyId) {
    return source ? source(currencyId) : nullptr;
}

}  // namespace

// Not fresh state: the UI hub wires these once at start-up and every test world keeps them.
engine::Event<const std::string&, int>& CurrencyCounters::FlyStarted() {
    static engine::Event<const std::string&, int> event;
    return event;
}

engine::Event<const std::string&, int>& CurrencyCounters::FlyEnded() {
    static engine::Event<const std::string&, int> event;
    return event;
}

CurrencyCounters::TransformSource& CurrencyCounters::TargetSource() {
    static TransformSource source;
    return source;
}

CurrencyCounters::TransformSource& CurrencyCounters::LabelSource() {
    static TransformSource source;
    return source;
}

// The level's counter lives with the level scene: every test world starts without one.
CurrencyCounters::TransformSource& CurrencyCounters::LevelTargetSource() {
    // A Tag local to this function makes this a different instantiation from the one in
    // LevelLabelSource, though both hold a TransformSource.
    struct Tag;
    return engine::StaticState::Fresh<TransformSource, Tag>();
}

CurrencyCounters::TransformSource& CurrencyCounters::LevelLabelSource() {
    struct Tag;
    return engine::StaticState::Fresh<TransformSource, Tag>();
}

bool CurrencyCounters::HasTopBarTarget(const std::string& currencyId) {
    return Ask(TargetSource(), currencyId) != nullptr;
}

engine::Transform* CurrencyCounters::Target(const std::string& currencyId) {
    engine::Transform* topBar = Ask(TargetSource(), currencyId);
    return topBar != nullptr ? topBar : Ask(LevelTargetSource(), currencyId);
}

engine::Transform* CurrencyCounters::Label(const std::string& currencyId) {
    // The target decides which side answers. If the top bar has a target but no label, the result
    // is nullptr, not the level's label, so a punch never plays on a counter the icons did not fly
    // to.
    if (HasTopBarTarget(currencyId)) {
        return Ask(LabelSource(), currencyId);
    }
    return Ask(LevelLabelSource(), currencyId);
}
