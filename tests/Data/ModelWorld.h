#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/Subscriptions.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/ModelEvents.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "Meta/FriendXPLevels.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/RealtimeClock.h"
#include "Shop/NewShopData.h"
#include "Utilities/AnalyticsEvents.h"

// A parameter of an analytics event as text, as the gateway sends it; "<absent>" when the event does not carry
// it.
inline std::string Text(const AFData& data, const std::string& key) {
    const auto found = data.find(key);
    if (found == data.end()) {
        return "<absent>";
    }
    return AnalyticsEvents::Text(found->second);
}

// Everything the model announced while it was recorded, in order: the event's name (its member in
// ModelEvents, "analytics" for an analytics event, "breadcrumb" for a trail, or the announcing class's member
// elsewhere in the model), what it carried as texts, the parameters of an analytics event, and the resources
// it carried (what was granted, what was paid).
struct Announcement {
    std::string event;
    std::vector<std::string> values;
    AFData data;
    ResourceList granted;
    ResourceList paid;
};

class ModelAnnouncements {
public:
    ModelAnnouncements() {
        Hear(ModelEvents::TaskActivated(), "TaskActivated", [](const std::string& id) { return Told({id}); });
        Hear(ModelEvents::TravelCancelled(), "TravelCancelled", [] { return Told({}); });
        Hear(ModelEvents::ActiveTaskChanged(), "ActiveTaskChanged", [] { return Told({}); });
        Hear(ModelEvents::ProgressChanged(), "ProgressChanged",
             [](bool afterLoading) { return Told({afterLoading ? "after loading" : "at once"}); });
        Hear(ModelEvents::AvatarChanged(), "AvatarChanged", [](const UserData&, ui::Sprite*) { return Told({}); });
        Hear(ModelEvents::StickerCompleted(), "StickerCompleted", [](const std::string& id) { return Told({id}); });
        Hear(ModelEvents::ServerSwitchFlipped(), "ServerSwitchFlipped",
             [](bool value, std::string_view key) { return Told({std::string(key), value ? "on" : "off"}); });
        Hear(ModelEvents::LevelUpReached(), "LevelUpReached",
             [](const LevelUpInfo& levelUp, const ResourceList& rewards, const std::string& xpType) {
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
        Hear(AnalyticsEvents::Send(), "analytics", [](std::string_view name, AppsFlyerContent, const AFData& data) {
            return Told({std::string(name)}, data);
        });
        Hear(AnalyticsEvents::BreadCrumb(), "breadcrumb", [](std::string_view name) { return Told({std::string(name)}); });
        Hear(FriendXPLevels::RewardRoadRequested(), "FriendXPLevels::RewardRoadRequested", [] { return Told({}); });
        Hear(NewShopData::PurchasesInitialized(), "NewShopData::PurchasesInitialized", [] { return Told({}); });
    }

    ~ModelAnnouncements() {
        for (auto& unsubscribe : unsubscribes_) {
            unsubscribe();
        }
    }

    ModelAnnouncements(const ModelAnnouncements&) = delete;
    ModelAnnouncements& operator=(const ModelAnnouncements&) = delete;

    const std::vector<Announcement>& All() const { return heard_; }
    void Clear() { heard_.clear(); }

    // The announcements of one event, in order.
    std::vector<Announcement> Of(std::string_view event) const {
        std::vector<Announcement> found;
        for (const Announcement& heard : heard_) {
            if (heard.event == event) {
                found.push_back(heard);
            }
        }
        return found;
    }

    // The names of the analytics events, in order; the trails left.
    std::vector<std::string> AnalyticsNames() const { return FirstValues("analytics"); }
    std::vector<std::string> BreadCrumbs() const { return FirstValues("breadcrumb"); }
    // The events the analytics gateway would send, by the names it sends them under: each analytics event by
    // its own, each trail as "breadcrumb"; from the `from`-th on.
    std::vector<std::string> EventNames(std::size_t from = 0) const {
        std::vector<std::string> names;
        for (const Announcement* heard : Sent()) {
            names.push_back(heard->event == "analytics" ? heard->values.front() : heard->event);
        }
        names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(from, names.size())));
        return names;
    }
    // The parameters of the `i`-th of those events (a trail's are empty); of the last.
    const AFData& EventData(std::size_t i) const { return Sent().at(i)->data; }
    const AFData& LastEventData() const { return Sent().at(Sent().size() - 1)->data; }

    // The analytics events of one name, in order.
    std::vector<AFData> Analytics(std::string_view name) const {
        std::vector<AFData> found;
        for (const Announcement& heard : Of("analytics")) {
            if (heard.values.front() == name) {
                found.push_back(heard.data);
            }
        }
        return found;
    }

private:
    static Announcement Told(std::vector<std::string> values, const AFData& data = {}) {
        return {.event = {}, .values = std::move(values), .data = data, .granted = {}, .paid = {}};
    }

    std::vector<const Announcement*> Sent() const {
        std::vector<const Announcement*> sent;
        for (const Announcement& heard : heard_) {
            if (heard.event == "analytics" || heard.event == "breadcrumb") {
                sent.push_back(&heard);
            }
        }
        return sent;
    }

    std::vector<std::string> FirstValues(std::string_view event) const {
        std::vector<std::string> values;
        for (const Announcement& heard : Of(event)) {
            values.push_back(heard.values.front());
        }
        return values;
    }

    template <class... Args, class Describe>
    void Hear(engine::Event<Args...>& announced, std::string event, Describe describe) {
        const auto token = announced.Subscribe([this, event, describe](Args... args) {
            heard_.push_back(describe(args...));
            heard_.back().event = event;
        });
        unsubscribes_.push_back([&announced, token] { announced.Unsubscribe(token); });
    }

    std::vector<Announcement> heard_;
    std::vector<std::function<void()>> unsubscribes_;
};

// The model as its own test programs run it, with no backend client above it: the configuration and the
// catalogue the backend client would hold, its clock (a server time set as a sign-in sets it, then moved on by
// the device's real-time clock, which the test moves; the device's own clock until the first sign-in), the
// account's creation, and a record of what the model announced. Made after the test's world
// (engine::TestHost) and gone before it; the hooks it sets are as they were again when it goes.
//
// In the programs of the layers above, the backend client is linked and holds all of that itself: there the
// world is the backend client's (BackendSource, set by those programs' mains), so that the model and the
// services read one configuration and one clock.
class ModelWorld {
public:
    // What a world needs of the backend client where one is linked.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual TitleDataManager& TitleData() = 0;
        virtual void RenewTitleData() = 0;
        virtual void DropTitleData() = 0;
        virtual void SetServerTimeAtLogin(std::int64_t serverTime) = 0;
        virtual void SetInstallDate(std::int64_t installDate) = 0;
        virtual void FillCatalog(const std::vector<sdk::playfab::CatalogItem>& items) = 0;
    };
    static std::function<std::unique_ptr<Backend>()>& BackendSource() {
        static std::function<std::unique_ptr<Backend>()> source;
        return source;
    }

    ModelWorld() {
        if (BackendSource()) {
            backend_ = BackendSource()();
            return;
        }
        Take(TitleDataManager::InstanceSource(), [this] { return titleData_.get(); });
        Take(CatalogItemsManager::InstanceSource(), [this] { return &catalogItems_; });
        Take(ServerClock::Source(),
             [this] { return signedIn_ ? ServerTime() : ServerClock::DeviceClockMilliseconds(); });
        Take(ServerClock::KnownSource(), [this] { return signedIn_; });
        Take(ServerClock::InstallDateSource(), [this] { return signedIn_ ? installDate_ : 0; });
        Take(Subscriptions::ActiveSource(), [this](std::string_view key) { return HoldsSubscription(key); });
        Take(Subscriptions::StoreSource(), [this](std::string_view id) { return storeRuns_.contains(id); });
    }

    ~ModelWorld() {
        for (auto restore = restores_.rbegin(); restore != restores_.rend(); ++restore) {
            (*restore)();
        }
    }

    ModelWorld(const ModelWorld&) = delete;
    ModelWorld& operator=(const ModelWorld&) = delete;

    TitleDataManager& TitleData() { return backend_ ? backend_->TitleData() : *titleData_; }
    // As before the first configuration arrived: the model finds no title data.
    void DropTitleData() { backend_ ? backend_->DropTitleData() : titleData_.reset(); }
    // A fresh configuration, as a new backend client would start with.
    void RenewTitleData() {
        backend_ ? backend_->RenewTitleData() : void(titleData_ = std::make_shared<TitleDataManager>());
    }
    CatalogItemsManager& CatalogItems() { return backend_ ? *CatalogItemsManager::Instance() : catalogItems_; }
    ModelAnnouncements& Announced() { return announced_; }

    // The server's time at a sign-in; from then on it moves with the device's real-time clock.
    void SetServerTimeAtLogin(std::int64_t serverTime) {
        if (backend_) {
            backend_->SetServerTimeAtLogin(serverTime);
            return;
        }
        serverTimeAtLogin_ = serverTime;
        realtimeAtLogin_ = engine::RealtimeClock::SecondsSinceStartup();
        signedIn_ = true;
    }
    void SetInstallDate(std::int64_t installDate) {
        backend_ ? backend_->SetInstallDate(installDate) : void(installDate_ = installDate);
    }

    // The subscriptions the purchase manager would answer for: a product the player holds (a family's key is
    // held when one of its products is), a product the store holds running.
    void HoldSubscription(std::string productId) { subscriptions_.insert(std::move(productId)); }
    void RunInStore(std::string productId) { storeRuns_.insert(std::move(productId)); }

    void FillCatalog(const std::vector<sdk::playfab::CatalogItem>& items) {
        if (backend_) {
            backend_->FillCatalog(items);
            return;
        }
        for (const auto& item : items) {
            catalogItems_.AddCatalogItem(std::make_shared<LTCatalogItem>(item));
        }
    }

    // The saved form of one section as a backend call would gather it (which marks it clean).
    static std::string GatheredText(::TitleData bit) {
        for (const SavedSection& section : SavedSections()) {
            if (section.bit == bit) {
                return section.write(UserData::Instance(), true);
            }
        }
        return {};
    }

    // The save mask of the sections that are dirty now.
    static int DirtySections() {
        int mask = 0;
        for (const SavedSection& section : SavedSections()) {
            mask |= section.DirtyBit(UserData::Instance());
        }
        return mask;
    }

private:
    // The elapsed real time goes through single precision, as the backend client's clock takes it.
    std::int64_t ServerTime() const {
        const auto elapsed = static_cast<float>(engine::RealtimeClock::SecondsSinceStartup() - realtimeAtLogin_);
        return serverTimeAtLogin_ + static_cast<std::int64_t>(elapsed * 1000.0f);
    }

    // Sets one of the hooks the layers above would set, and puts back what it held when the world goes.
    template <class Hook, class Answer>
    void Take(Hook& hook, Answer answer) {
        restores_.push_back([&hook, saved = std::exchange(hook, answer)]() mutable { hook = std::move(saved); });
    }

    bool HoldsSubscription(std::string_view key) const {
        if (const auto* family = Subscriptions::FamilyOf(key)) {
            return std::any_of(family->begin(), family->end(),
                               [this](const std::string& id) { return subscriptions_.contains(id); });
        }
        return subscriptions_.contains(key);
    }

    std::unique_ptr<Backend> backend_;
    std::shared_ptr<TitleDataManager> titleData_ = std::make_shared<TitleDataManager>();
    CatalogItemsManager catalogItems_;
    ModelAnnouncements announced_;
    bool signedIn_ = false;
    std::int64_t serverTimeAtLogin_ = 0;
    double realtimeAtLogin_ = 0.0;
    std::int64_t installDate_ = 0;
    std::set<std::string, std::less<>> subscriptions_;
    std::set<std::string, std::less<>> storeRuns_;
    std::vector<std::function<void()>> restores_;
};
