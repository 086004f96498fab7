#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "PlayFab/Fwd.h"

class LVCallResult;
class MiniPlayerStats;
enum class LoadingState : std::int32_t;

// What the backend client did that the services hub above it must act on. The client never calls the hub;
// it raises one of these where the call used to be, and the services' wiring (ConnectServices) runs the
// hub's part before the raise returns, so the effects keep their order. Its analytics events and
// breadcrumbs go out through AnalyticsEvents as everyone else's do.
class PlayFabEvents {
public:
    // The sign-in reached a loading step, `amount` further along: the loading bar follows.
    static engine::Event<LoadingState, std::int32_t>& LoadingAdvanced();
    // A start-up call is being retried (its tries, their limit): the loading bar shows the count.
    static engine::Event<std::int32_t, std::int32_t>& LoadingRetried();
    // The start-up gave up (the result's header names why): the restart dialog tells the player.
    static engine::Event<const LVCallResult&>& LoadingStopped();
    // Whether the player's backend data has finished loading: false as a sign-in begins, true once it is in.
    static engine::Event<bool>& DoneLoadingChanged();
    // The backend signed the player in (their id and display name): the support desk, the crash reporter
    // and the product analytics know them from now on.
    static engine::Event<const std::string&, const std::string&>& PlayerIdentified();
    // The sign-in read the player's friends (none without a friends section): the pending links look up
    // their senders.
    static engine::Event<const std::vector<std::shared_ptr<MiniPlayerStats>>*>& FriendsRead();
    // Everything of the sign-in has loaded: the standing notifications are made again.
    static engine::Event<>& AllLoaded();
    // A watched ad was counted in the statistics: the campaign triggers are checked.
    static engine::Event<>& AdWatchCounted();
    // The product analytics' own events: an XP table's new level (the XP kind, the level), a platform
    // sign-in (the service's name) and a platform identity linked.
    static engine::Event<const std::string&, std::int32_t>& LevelUpSent();
    static engine::Event<const std::string&>& LoggedIn();
    static engine::Event<LoginService>& SignedUp();
};
