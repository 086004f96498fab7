// The services tell the shop's screens when its products can be shown.
#include <gtest/gtest.h>

#include <memory>

#include "Data/Config/TitleDataManager.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"
#include "Shop/NewShopData.h"

namespace {

// The shop's buttons are refreshed once the store knows its products, and once the game has loaded with a
// shop (the store may have been ready before the shop's screens could hear it).
TEST(ShopReadinessTest, PurchasesAreCheckedWhenTheStoreIsReadyAndWhenLoadingEndsWithAShop) {
    engine::TestHost host;
    int checks = 0;
    const auto listening = NewShopData::PurchasesInitialized().Subscribe([&checks] { ++checks; });
    PurchaseManager::StoreReady().Invoke();
    EXPECT_EQ(checks, 1) << "store ready";

    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.OnAllFinishedLoading();
    EXPECT_EQ(checks, 1) << "loading ended without a shop";
    manager.TitleData().SetShop(std::make_shared<NewShopData>());
    manager.OnAllFinishedLoading();
    EXPECT_EQ(checks, 2) << "loading ended with a shop";
    NewShopData::PurchasesInitialized().Unsubscribe(listening);
}

}  // namespace
