#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Fwd.h"
#include "Platform/Engine/Event.h"
#include "Utilities/AnalyticsEvents.h"

class LevelUpInfo;
namespace ui {
class Sprite;
}

// What the model did that a layer above must act on. The model never calls the backend client, the
// analytics gateway or a screen; it raises one of these where the call used to be, and the subscribers
// (wired once at start-up) run before the raise returns, so the effects happen in the same order as before.
class ModelEvents {
public:
    // A task became the active one: the backend is told ("activateTask"). Carries the task's id.
    static engine::Event<const std::string&>& TaskActivated();
    // The travel task was given up: the backend is told ("cancelTravelTask").
    static engine::Event<>& TravelCancelled();
    // The active task changed: whatever level was being played for the old one is no longer current.
    static engine::Event<>& ActiveTaskChanged();
    // The player's progress section changed in a way the backend must be told at once
    // ("progressDataChanged"): an avatar overlay picked, a language chosen. `afterLoading` says that the
    // call is wanted only once the backend has finished loading the player (the language can be chosen
    // before).
    static engine::Event<bool>& ProgressChanged();
    // The player's avatar changed: whatever shows it redraws, with the player's overlay on top.
    static engine::Event<const UserData&, ui::Sprite*>& AvatarChanged();
    // A sticker of a collection was completed by its task (its id: collection+page+sticker): the analytics
    // service records the achievement.
    static engine::Event<const std::string&>& StickerCompleted();
    // The developer menu flipped a switch of the current sign-in's server settings, named by its member.
    static engine::Event<bool, std::string_view>& ServerSwitchFlipped();
    // An XP table reached a new level: the backend settles it ("levelUp") with the rewards granted and the
    // currency the XP was counted in.
    static engine::Event<const LevelUpInfo&, const std::vector<std::shared_ptr<Resource>>&, const std::string&>& LevelUpReached();
    // An analytics event about a task is being put together: the gateway adds the task's own parameters
    // (its level, progress, timers) to `data` here, where the model wants them in the event's order.
    static engine::Event<PlayerTask&, AFData&>& DescribeTask();
    // An XP table asked for the Vizur XP reward road (which also shows the VIP table) to be opened.
    static engine::Event<>& VizurXPRewardRoadRequested();
    // Currency was earned at a placement (the currency, the amount, the placement, the source): the
    // product-analytics service records it.
    static engine::Event<const std::string&, std::int32_t, const std::string&, const std::string&>& CurrencyEarned();
    // Currency was spent (the currency, the amount, what it bought): the product-analytics service records it.
    static engine::Event<const std::string&, std::int32_t, const std::string&>& CurrencySpent();
    // A feature was granted: the regions unlock the tasks it opens and place their chests (the model's own
    // wiring, first), and the standing notifications are replaced, since what they announce may be unlocked.
    static engine::Event<>& FeatureGranted();
    // An item that takes the forced ads away was granted: the ads service decides the banner again.
    static engine::Event<>& ForcedAdsTakenAway();
    // An avatar other than the starting one was granted (its id): the player's flags mark it new (the model's
    // own wiring, first) and the settings button shows that it has news.
    static engine::Event<const std::string&>& AvatarMarkedNew();
    // A landmark was granted (its id): one that a level of the XP road rewards is news on the map.
    static engine::Event<const std::string&>& LandmarkGranted();
    // A train unit was granted (its id): the player's train keeps its state from now on, in its default look.
    static engine::Event<const std::string&>& TrainUnitGranted();
    // The backend's inventory replaced the player's: the purchase manager reads the subscriptions it holds.
    static engine::Event<const UserInventory&>& InventoryLoaded();
    // A billing date of a store subscription passed unlogged (its product id): its revenue is reported and
    // the purchase counted.
    static engine::Event<const std::string&>& SubscriptionBilled();
    // A purchase was counted in the statistics: the campaign triggers are checked and the backend is told
    // of the balances.
    static engine::Event<>& PurchaseCounted();
    // Inventory items were exchanged for their contents (what was granted, the items paid): the backend
    // settles it ("softCurrencyChanged").
    static engine::Event<const std::vector<std::shared_ptr<Resource>>&,
                         const std::vector<std::shared_ptr<Resource>>&>& ItemsConsumed();
    // The player's display name changed: whatever shows it redraws.
    static engine::Event<>& DisplayNameChanged();
};
