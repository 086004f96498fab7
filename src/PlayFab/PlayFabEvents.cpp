/*
 * Gives out the backend client's events, each a function-local static built at the first call of
 * its accessor. Raiser and subscriber therefore reach the same object, whichever comes first, and
 * no start-up order between source files matters. The accessors return references, so a caller
 * must bind one as a reference.
 */
#include "PlayFab/PlayFabEvents.h"

// None of these is fresh state: the subscriptions are made once at start-up and every test world keeps them.

engine::Event<LoadingState, std::int32_t>& PlayFabEvents::LoadingAdvanced() {
    static engine::Event<LoadingState, std::int32_t> event;
    return event;
}

engine::Event<std::int32_t, std::int32_t>& PlayFabEvents::LoadingRetried() {
    static engine::Event<std::int32_t, std::int32_t> event;
    return event;
}

engine::Event<const LVCallResult&>& PlayFabEvents::LoadingStopped() {
    static engine::Event<const LVCallResult&> event;
    return event;
}

engine::Event<bool>& PlayFabEvents::DoneLoadingChanged() {
    static engine::Event<bool> event;
    return event;
}

// Both strings are passed by reference: a listener that keeps them after the raise must copy them.
engine::Event<const std::string&, const std::string&>& PlayFabEvents::PlayerIdentified() {
    static engine::Event<const std::string&, const std::string&> event;
    return event;
}

// The payload is a pointer that may be null, so a listener tests it before reading the list.
engine::Event<const std::vector<std::shared_ptr<MiniPlayerStats>>*>& PlayFabEvents::FriendsRead() {
    static engine::Event<const std::vector<std::shared_ptr<MiniPlayerStats>>*> event;
    return event;
}

engine::Event<>& PlayFabEvents::AllLoaded() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& PlayFabEvents::AdWatchCounted() {
    static engine::Event<> event;
    return event;
}

engine::Event<const std::string&, std::int32_t>& PlayFabEvents::LevelUpSent() {
    static engine::Event<const std::string&, std::int32_t> event;
    return event;
}

engine::Event<const std::string&>& PlayFabEvents::LoggedIn() {
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<LoginService>& PlayFabEvents::SignedUp() {
    static engine::Event<LoginService> event;
    return event;
}
