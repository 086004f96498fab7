#include "Gameplay/Effects/CurrencyCounters.h"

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

engine::Transform* CurrencyCounters::Target(const std::string& currencyId) {
    const auto& source = TargetSource();
    return source ? source(currencyId) : nullptr;
}

engine::Transform* CurrencyCounters::Label(const std::string& currencyId) {
    const auto& source = LabelSource();
    return source ? source(currencyId) : nullptr;
}
