/*
 * Each event is a function-local static, created on its first call and shared by all callers, so
 * subscribers and senders need no set-up order.
 */
#include "Gameplay/Hints/HintEvents.h"

engine::Event<const std::string&, const std::string&>& HintEvents::HintUsed() {
    static engine::Event<const std::string&, const std::string&> event;
    return event;
}

engine::Event<>& HintEvents::CoinShopRequested() {
    static engine::Event<> event;
    return event;
}

engine::Event<const Resource&>& HintEvents::CurrencyFly() {
    static engine::Event<const Resource&> event;
    return event;
}
