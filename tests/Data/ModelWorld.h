#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Data/TitleData.h"
#include "Utilities/AnalyticsEvents.h"

class CatalogItemsManager;
class TitleDataManager;
namespace sdk::playfab {
struct CatalogItem;
}

// A parameter of an analytics event as text, as the gateway sends it; "<absent>" when the event does not carry
// it.
std::string Text(const AFData& data, const std::string& key);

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

// The recording is made in the world's own unit: the subscriptions to every announcement are the bulk of
// what a test world costs to compile, and each test unit that names the world would otherwise build them again.
class ModelAnnouncements {
public:
    ModelAnnouncements();
    ~ModelAnnouncements();

    ModelAnnouncements(const ModelAnnouncements&) = delete;
    ModelAnnouncements& operator=(const ModelAnnouncements&) = delete;

    const std::vector<Announcement>& All() const { return heard_; }
    void Clear() { heard_.clear(); }

    // The announcements of one event, in order.
    std::vector<Announcement> Of(std::string_view event) const;

    // The names of the analytics events, in order; the trails left.
    std::vector<std::string> AnalyticsNames() const { return FirstValues("analytics"); }
    std::vector<std::string> BreadCrumbs() const { return FirstValues("breadcrumb"); }
    // The events the analytics gateway would send, by the names it sends them under: each analytics event by
    // its own, each trail as "breadcrumb"; from the `from`-th on.
    std::vector<std::string> EventNames(std::size_t from = 0) const;
    // The parameters of the `i`-th of those events (a trail's are empty); of the last.
    const AFData& EventData(std::size_t i) const;
    const AFData& LastEventData() const;
    // The analytics events of one name, in order.
    std::vector<AFData> Analytics(std::string_view name) const;

private:
    std::vector<const Announcement*> Sent() const;
    std::vector<std::string> FirstValues(std::string_view event) const;
    template <class... Args, class Describe>
    void Hear(engine::Event<Args...>& announced, std::string event, Describe describe);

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
    static std::function<std::unique_ptr<Backend>()>& BackendSource();

    ModelWorld();
    ~ModelWorld();

    ModelWorld(const ModelWorld&) = delete;
    ModelWorld& operator=(const ModelWorld&) = delete;

    TitleDataManager& TitleData();
    // As before the first configuration arrived: the model finds no title data.
    void DropTitleData();
    // A fresh configuration, as a new backend client would start with.
    void RenewTitleData();
    CatalogItemsManager& CatalogItems();
    ModelAnnouncements& Announced() { return announced_; }

    // The server's time at a sign-in; from then on it moves with the device's real-time clock.
    void SetServerTimeAtLogin(std::int64_t serverTime);
    void SetInstallDate(std::int64_t installDate);

    // The subscriptions the purchase manager would answer for: a product the player holds (a family's key is
    // held when one of its products is), a product the store holds running.
    void HoldSubscription(std::string productId) { subscriptions_.insert(std::move(productId)); }
    void RunInStore(std::string productId) { storeRuns_.insert(std::move(productId)); }

    void FillCatalog(const std::vector<sdk::playfab::CatalogItem>& items);

    // The saved form of one section as a backend call would gather it (which marks it clean).
    static std::string GatheredText(::TitleData bit);
    // The save mask of the sections that are dirty now.
    static int DirtySections();

private:
    std::int64_t ServerTime() const;
    template <class Hook, class Answer>
    void Take(Hook& hook, Answer answer);
    bool HoldsSubscription(std::string_view key) const;

    std::unique_ptr<Backend> backend_;
    std::shared_ptr<TitleDataManager> titleData_;
    std::unique_ptr<CatalogItemsManager> catalogItems_;
    ModelAnnouncements announced_;
    bool signedIn_ = false;
    std::int64_t serverTimeAtLogin_ = 0;
    double realtimeAtLogin_ = 0.0;
    std::int64_t installDate_ = 0;
    std::set<std::string, std::less<>> subscriptions_;
    std::set<std::string, std::less<>> storeRuns_;
    std::vector<std::function<void()>> restores_;
};
