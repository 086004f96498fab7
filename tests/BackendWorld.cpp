/*
 * Gives the model's test worlds a backend that passes every call on to the PlayFabManager
 * singleton. Building a BackendClientWorld creates that singleton anew, and the factory installed
 * below builds one each time it is called.
 */
#include "BackendWorld.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/ModelWorld.h"
#include "PlayFab/PlayFabManager.h"

namespace {

// A fresh backend client for each world, as a sign-in would start with.
class BackendClientWorld : public ModelWorld::Backend {
public:
    TitleDataManager& TitleData() override { return PlayFabManager::Instance().TitleData(); }
    void RenewTitleData() override { PlayFabManager::CreateInstance(); }
    void DropTitleData() override { PlayFabManager::RemoveInstance(); }
    void SetServerTimeAtLogin(std::int64_t serverTime) override {
        PlayFabManager::Instance().SetServerTimeAtLogin(serverTime);
    }
    void SetInstallDate(std::int64_t installDate) override { PlayFabManager::Instance().SetInstallDate(installDate); }
    void FillCatalog(const std::vector<sdk::playfab::CatalogItem>& items) override {
        PlayFabManager::Instance().FillCatalog(items);
    }

private:
    // Held for the effect of its initializer, which creates the client. The methods ask Instance()
    // on each call instead, so after RenewTitleData they reach the new client.
    [[maybe_unused]] PlayFabManager& manager_ = PlayFabManager::CreateInstance();
};

}  // namespace

void UseTheBackendClientInModelWorlds() {
    ModelWorld::BackendSource() = [] { return std::make_unique<BackendClientWorld>(); };
}
