/*
 * Records what the model and its analytics announce, so that a test can ask afterwards what was
 * said and in which order. The constructor subscribes a describer to each event through Hear, and
 * each firing appends an entry to heard_; the queries filter that list by event name. EventNames,
 * EventData and LastEventData work on the narrower view that Sent builds, so positions agree
 * between them when EventNames starts at 0.
 */
#include "Data/ModelWorld.h"

#include <algorithm>
#include <utility>

#include "Data/Journey/LevelUpInfo.h"
#include "Data/ModelEvents.h"
#include "Meta/FriendXPLevels.h"
#include "Shop/NewShopData.h"

// Gives a marker for a missing key instead of failing, so a test can compare for absence. The
// qualified call below converts a single value and is not a recursion.
std::string Text(const AFData& data, const std::string& key) {
    const auto found = data.find(key);
    if (found == data.end()) {
        return "<absent>";
    }
    return AnalyticsEvents::Text(found->second);
}

namespace {

// The event name stays empty here because Hear fills it in once the describer has returned.
Announcement Told(std::vector<std::string> values, const AFData& data = {}) {
    return {.event = {}, .values = std::move(values), .data = data, .granted = {}, .paid = {}};
}

}  // namespace

// Args are deduced from the event's type, so a describer that cannot take them does not compile.
// The handler holds this, so the recorder must keep its address while subscribed; the deleted copy
// operations ensure that.
template <class... Args, class Describe>
void ModelAnnouncements::Hear(engine::Event<Args...>& announced, std::string event, Describe describe) {
    const auto token = announced.Subscribe([this, event, describe](Args... args) {
        heard_.push_back(describe(args...));
        heard_.back().event = event;
    });
    // The event is held by reference and must outlive the recorder; the token is copied because
    // the local variable is gone when this runs.
    unsubscribes_.push_back([&announced, token] { announced.Unsubscribe(token); });
}

ModelAnnouncements::ModelAnnouncements() {
    Hear(ModelEvents::TaskActivated(), "TaskActivated", [](const std::string& id) { return Told({id}); });
    Hear(ModelEvents::TravelCancelled(), "TravelCancelled", [] { return Told({}); });
    Hear(ModelEvents::ActiveTaskChanged(), "ActiveTaskChanged", [] { return Told({}); });
    Hear(ModelEvents::ProgressChanged(), "ProgressChanged",
         [](bool afterLoading) { return Told({afterLoading ? "after loading" : "at once"}); });
    Hear(ModelEvents::AvatarChanged(), "AvatarChanged", [](const UserData&, ui::Sprite*) { return Told({}); });
    Hear(ModelEvents::StickerCompleted(), "StickerCompleted", [](const std::string& id) { return Told({id}); });
    // The key goes before the value, the reverse of the event's argument order.
    Hear(ModelEvents::ServerSwitchFlipped(), "ServerSwitchFlipped",
         [](bool value, std::string_view key) { return Told({std::string(key), value ? "on" : "off"}); });
    Hear(ModelEvents::LevelUpReached(), "LevelUpReached",
         [](const LevelUpInfo& levelUp, const ResourceList& rewards, const std::string& xpType) {
             // A rise from 2 to 3 in xp is kept as the texts 2, 3 and xp. The rewards are copied
             // below, so they outlast the announcement.
             Announcement heard = Told({std::to_string(levelUp.FromLevel), std::to_string(levelUp.ToLevel), xpType});
             heard.granted = rewards;
             return heard;
         });
    Hear(ModelEvents::VizurXPRewardRoadRequested(), "VizurXPRewardRoadRequested", [] { return Told({}); });
    Hear(ModelEvents::CurrencyEarned(), "CurrencyEarned",
         [](const std::string& currency, std::int32_t amount, const std::string& placement,
            const std::string& source) { return Told({currency, std::to_string(amount), placement, source}); });
    Hear(ModelEvents::CurrencySpent(), "CurrencySpent",
         [](const std::string& currency, std::int32_t amount, const std::string& item) {
             return Told({currency, std::to_string(amount), item});
         });
    Hear(ModelEvents::FeatureGranted(), "FeatureGranted", [] { return Told({}); });
    Hear(ModelEvents::ForcedAdsTakenAway(), "ForcedAdsTakenAway", [] { return Told({}); });
    Hear(ModelEvents::AvatarMarkedNew(), "AvatarMarkedNew", [](const std::string& id) { return Told({id}); });
    Hear(ModelEvents::LandmarkGranted(), "LandmarkGranted", [](const std::string& id) { return Told({id}); });
    Hear(ModelEvents::TrainUnitGranted(), "TrainUnitGranted", [](const std::string& id) { return Told({id}); });
    Hear(ModelEvents::InventoryLoaded(), "InventoryLoaded", [](const UserInventory&) { return Told({}); });
    Hear(ModelEvents::SubscriptionBilled(), "SubscriptionBilled", [](const std::string& id) { return Told({id}); });
    Hear(ModelEvents::PurchaseCounted(), "PurchaseCounted", [] { return Told({}); });
    Hear(ModelEvents::ItemsConsumed(), "ItemsConsumed", [](const ResourceList& granted, const ResourceList& paid) {
        Announcement heard = Told({});
        heard.granted = granted;
        heard.paid = paid;
        return heard;
    });
    Hear(ModelEvents::DisplayNameChanged(), "DisplayNameChanged", [] { return Told({}); });
    // The name has to be the first value, since EventNames and Analytics read it from there. The
    // AppsFlyerContent argument is not kept.
    Hear(AnalyticsEvents::Send(), "analytics", [](std::string_view name, AppsFlyerContent, const AFData& data) {
        return Told({std::string(name)}, data);
    });
    Hear(AnalyticsEvents::BreadCrumb(), "breadcrumb", [](std::string_view name) { return Told({std::string(name)}); });
    Hear(FriendXPLevels::RewardRoadRequested(), "FriendXPLevels::RewardRoadRequested", [] { return Told({}); });
    Hear(NewShopData::PurchasesInitialized(), "NewShopData::PurchasesInitialized", [] { return Told({}); });
}

// The handlers point at this object; left subscribed, they would write into a destroyed recorder
// at the next announcement.
ModelAnnouncements::~ModelAnnouncements() {
    for (auto& unsubscribe : unsubscribes_) {
        unsubscribe();
    }
}

// Returns copies, which stay valid after Clear and after further announcements.
std::vector<Announcement> ModelAnnouncements::Of(std::string_view event) const {
    std::vector<Announcement> found;
    for (const Announcement& heard : heard_) {
        if (heard.event == event) {
            found.push_back(heard);
        }
    }
    return found;
}

std::vector<std::string> ModelAnnouncements::EventNames(std::size_t from) const {
    std::vector<std::string> names;
    for (const Announcement* heard : Sent()) {
        names.push_back(heard->event == "analytics" ? heard->values.front() : heard->event);
    }
    // The clamp keeps the erase inside the list: of 3 names, a start of 2 leaves the last one and
    // a start of 5 leaves none.
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(from, names.size())));
    return names;
}

// The index counts analytics events and breadcrumbs only, and one past the end throws
// std::out_of_range. The reference leads into heard_, so read it before the next announcement or
// Clear.
const AFData& ModelAnnouncements::EventData(std::size_t i) const { return Sent().at(i)->data; }

// With nothing sent, size() - 1 wraps round to the largest index and at() throws.
const AFData& ModelAnnouncements::LastEventData() const { return Sent().at(Sent().size() - 1)->data; }

std::vector<AFData> ModelAnnouncements::Analytics(std::string_view name) const {
    std::vector<AFData> found;
    for (const Announcement& heard : Of("analytics")) {
        if (heard.values.front() == name) {
            found.push_back(heard.data);
        }
    }
    return found;
}

// The pointers lead into heard_, whose entries may move when it grows, so use the result at once
// and do not store it. The two names must match those the constructor passes to Hear.
std::vector<const Announcement*> ModelAnnouncements::Sent() const {
    std::vector<const Announcement*> sent;
    for (const Announcement& heard : heard_) {
        if (heard.event == "analytics" || heard.event == "breadcrumb") {
            sent.push_back(&heard);
        }
    }
    return sent;
}

// Ask only for events whose describer gives at least one value, as front() of an empty list is
// undefined. Analytics and breadcrumb entries both carry their name there.
std::vector<std::string> ModelAnnouncements::FirstValues(std::string_view event) const {
    std::vector<std::string> values;
    for (const Announcement& heard : Of(event)) {
        values.push_back(heard.values.front());
    }
    return values;
}
