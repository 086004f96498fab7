/*
 * Gives model tests a configuration, a catalogue, a clock and subscriptions by installing its own
 * answers in the model's global hooks. When BackendSource is set, the constructor takes no hooks
 * and the configuration, clock, install date and catalogue calls go to that backend instead.
 * Otherwise the hooks read this object's members at each call, so later setters take effect at
 * once, and the destructor puts the former hooks back.
 */
#include "Data/ModelWorld.h"

#include <algorithm>
#include <utility>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/Subscriptions.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/RealtimeClock.h"

// A test program sets this before making a world; while it is empty, the world answers for itself.
std::function<std::unique_ptr<ModelWorld::Backend>()>& ModelWorld::BackendSource() {
    static std::function<std::unique_ptr<Backend>()> source;
    return source;
}

// Sets one of the hooks the layers above would set, and puts back what it held when the world goes.
template <class Hook, class Answer>
void ModelWorld::Take(Hook& hook, Answer answer) {
    // The hook is kept by reference and must outlive the world. The lambda is mutable because
    // restoring moves the saved value out, so it may run only once.
    restores_.push_back([&hook, saved = std::exchange(hook, answer)]() mutable { hook = std::move(saved); });
}

ModelWorld::ModelWorld()
    : titleData_(std::make_shared<TitleDataManager>()), catalogItems_(std::make_unique<CatalogItemsManager>()) {
    if (BackendSource()) {
        backend_ = BackendSource()();
        return;
    }
    // Looks the pointer up at each call; a captured raw pointer would dangle after DropTitleData
    // or RenewTitleData.
    Take(TitleDataManager::InstanceSource(), [this] { return titleData_.get(); });
    Take(CatalogItemsManager::InstanceSource(), [this] { return catalogItems_.get(); });
    Take(ServerClock::Source(), [this] { return signedIn_ ? ServerTime() : ServerClock::DeviceClockMilliseconds(); });
    Take(ServerClock::KnownSource(), [this] { return signedIn_; });
    // An install date set before the first sign-in stays hidden behind 0 until then.
    Take(ServerClock::InstallDateSource(), [this] { return signedIn_ ? installDate_ : 0; });
    Take(Subscriptions::ActiveSource(), [this](std::string_view key) { return HoldsSubscription(key); });
    Take(Subscriptions::StoreSource(), [this](std::string_view id) { return storeRuns_.contains(id); });
}

ModelWorld::~ModelWorld() {
    // Undone in reverse, so a hook taken twice would end with its earliest value. This runs before
    // the members are destroyed, so no hook is left pointing at them.
    for (auto restore = restores_.rbegin(); restore != restores_.rend(); ++restore) {
        (*restore)();
    }
}

// Without a backend, do not call this between DropTitleData and RenewTitleData, when the pointer
// is null.
TitleDataManager& ModelWorld::TitleData() { return backend_ ? backend_->TitleData() : *titleData_; }

void ModelWorld::DropTitleData() { backend_ ? backend_->DropTitleData() : titleData_.reset(); }

void ModelWorld::RenewTitleData() {
    // The cast to void gives both arms of the conditional the same type.
    backend_ ? backend_->RenewTitleData() : void(titleData_ = std::make_shared<TitleDataManager>());
}

CatalogItemsManager& ModelWorld::CatalogItems() {
    return backend_ ? *CatalogItemsManager::Instance() : *catalogItems_;
}

void ModelWorld::SetServerTimeAtLogin(std::int64_t serverTime) {
    if (backend_) {
        backend_->SetServerTimeAtLogin(serverTime);
        return;
    }
    // The two times must be taken together, since ServerTime adds the real time elapsed since this
    // moment. A later sign-in starts the count afresh.
    serverTimeAtLogin_ = serverTime;
    realtimeAtLogin_ = engine::RealtimeClock::SecondsSinceStartup();
    signedIn_ = true;
}

void ModelWorld::SetInstallDate(std::int64_t installDate) {
    backend_ ? backend_->SetInstallDate(installDate) : void(installDate_ = installDate);
}

void ModelWorld::FillCatalog(const std::vector<sdk::playfab::CatalogItem>& items) {
    if (backend_) {
        backend_->FillCatalog(items);
        return;
    }
    for (const auto& item : items) {
        catalogItems_->AddCatalogItem(std::make_shared<LTCatalogItem>(item));
    }
}

// The leading :: is needed because the member function TitleData hides the type of that name. A
// bit that no section has gives an empty text.
std::string ModelWorld::GatheredText(::TitleData bit) {
    for (const SavedSection& section : SavedSections()) {
        if (section.bit == bit) {
            return section.write(UserData::Instance(), true);
        }
    }
    return {};
}

int ModelWorld::DirtySections() {
    int mask = 0;
    for (const SavedSection& section : SavedSections()) {
        // Bits are joined, so dirty sections with bits 128 and 8192 give 8320.
        mask |= section.DirtyBit(UserData::Instance());
    }
    return mask;
}

// The elapsed real time goes through single precision, as the backend client's clock takes it.
std::int64_t ModelWorld::ServerTime() const {
    // Subtracting in double first keeps a long uptime from costing precision; only the difference
    // is narrowed. An elapsed 1.5 s adds 1500 ms.
    const auto elapsed = static_cast<float>(engine::RealtimeClock::SecondsSinceStartup() - realtimeAtLogin_);
    return serverTimeAtLogin_ + static_cast<std::int64_t>(elapsed * 1000.0f);
}

bool ModelWorld::HoldsSubscription(std::string_view key) const {
    // A family key is held through its products alone; a key without a family is looked up as a
    // product id itself.
    if (const auto* family = Subscriptions::FamilyOf(key)) {
        return std::any_of(family->begin(), family->end(),
                           [this](const std::string& id) { return subscriptions_.contains(id); });
    }
    return subscriptions_.contains(key);
}
