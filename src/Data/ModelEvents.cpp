/*
 * Holds the program's model events, each a function-local static handed out by reference. An event
 * is constructed on the first call of its accessor, so subscribers and raisers may come in any
 * order during start-up and still share one object. Arguments mostly travel as references, which a
 * subscriber should copy if it needs them after the raise returns.
 */
#include "Data/ModelEvents.h"


namespace {
using Resources = std::vector<std::shared_ptr<Resource>>;
}

// None of these is fresh state: the subscriptions are made once at start-up and every test world keeps them.

engine::Event<const std::string&>& ModelEvents::TaskActivated() {
    // Initialization of a local static is thread-safe in C++, but that covers only the
    // construction, not later use of the event.
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<>& ModelEvents::TravelCancelled() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& ModelEvents::ActiveTaskChanged() {
    static engine::Event<> event;
    return event;
}

engine::Event<bool>& ModelEvents::ProgressChanged() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<const UserData&, ui::Sprite*>& ModelEvents::AvatarChanged() {
    static engine::Event<const UserData&, ui::Sprite*> event;
    return event;
}

engine::Event<const std::string&>& ModelEvents::StickerCompleted() {
    static engine::Event<const std::string&> event;
    return event;
}

// The name is a view, so a subscriber that keeps it needs its own string.
engine::Event<bool, std::string_view>& ModelEvents::ServerSwitchFlipped() {
    static engine::Event<bool, std::string_view> event;
    return event;
}

engine::Event<const LevelUpInfo&, const Resources&, const std::string&>& ModelEvents::LevelUpReached() {
    static engine::Event<const LevelUpInfo&, const Resources&, const std::string&> event;
    return event;
}

// Both arguments are mutable: what a subscriber writes into the data is there for the raiser once
// the raise returns.
engine::Event<PlayerTask&, AFData&>& ModelEvents::DescribeTask() {
    static engine::Event<PlayerTask&, AFData&> event;
    return event;
}

engine::Event<>& ModelEvents::VizurXPRewardRoadRequested() {
    static engine::Event<> event;
    return event;
}

// Three of the arguments are strings, so a swapped currency, placement or source still compiles;
// keep the order at every raise.
engine::Event<const std::string&, std::int32_t, const std::string&, const std::string&>& ModelEvents::CurrencyEarned() {
    static engine::Event<const std::string&, std::int32_t, const std::string&, const std::string&> event;
    return event;
}

engine::Event<const std::string&, std::int32_t, const std::string&>& ModelEvents::CurrencySpent() {
    static engine::Event<const std::string&, std::int32_t, const std::string&> event;
    return event;
}

engine::Event<>& ModelEvents::FeatureGranted() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& ModelEvents::ForcedAdsTakenAway() {
    static engine::Event<> event;
    return event;
}

engine::Event<const std::string&>& ModelEvents::AvatarMarkedNew() {
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<const std::string&>& ModelEvents::LandmarkGranted() {
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<const std::string&>& ModelEvents::TrainUnitGranted() {
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<const UserInventory&>& ModelEvents::InventoryLoaded() {
    static engine::Event<const UserInventory&> event;
    return event;
}

engine::Event<const std::string&>& ModelEvents::SubscriptionBilled() {
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<>& ModelEvents::PurchaseCounted() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& ModelEvents::DisplayNameChanged() {
    static engine::Event<> event;
    return event;
}

// Both lists have the same type: the granted resources come first, the paid items second, and the
// compiler cannot catch a swap.
engine::Event<const Resources&, const Resources&>& ModelEvents::ItemsConsumed() {
    static engine::Event<const Resources&, const Resources&> event;
    return event;
}
