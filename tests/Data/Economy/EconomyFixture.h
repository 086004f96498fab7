#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/UserInventory.h"
#include "Data/ModelWorld.h"
#include "Data/Player/UserData.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/TestHost.h"

// "Kind id amount" of each resource, for comparing whole lists at once.
inline std::string Describe(const ResourceList& list) {
    std::string text;
    for (const auto& r : list) {
        text += (text.empty() ? "" : ", ") + std::string(engine::EnumName(r->Type())) + " " + r->ID() + " " +
                std::to_string(r->Amount);
    }
    return text;
}

template <class T>
std::vector<T> ToList(engine::Generator<T> sequence) {
    std::vector<T> list;
    for (const T& element : sequence) {
        list.push_back(element);
    }
    return list;
}

// A fresh world (its own data folder, so no test writes into the player's) with the model's world, whose server
// clock the test moves by hand.
class EconomyTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    static constexpr std::int64_t kStart = 1'709'622'000'000;  // 2024-03-05 07:00 UTC

    void SetUp() override {
        engine::RealtimeClockTesting::Set(realtime_);
        world_.SetServerTimeAtLogin(kStart);
    }

    // Moves the real-time clock, and so the server clock, on by whole milliseconds.
    void AdvanceMs(std::int64_t milliseconds) {
        realtime_ += static_cast<double>(milliseconds) / 1000.0;
        engine::RealtimeClockTesting::Set(realtime_);
    }
    void AdvanceMinutes(std::int64_t minutes) { AdvanceMs(minutes * 60'000); }
    // Signs in again at a given server time (exact, whatever the clock said).
    void SetServerTime(std::int64_t serverTime) { world_.SetServerTimeAtLogin(serverTime); }

    ModelWorld& Manager() { return world_; }
    ModelAnnouncements& Announced() { return world_.Announced(); }
    std::vector<std::string> EventNames(std::size_t from = 0) { return Announced().EventNames(from); }
    UserData& User() { return UserData::Instance(); }

    static sdk::playfab::CatalogItem Item(std::string id, std::string itemClass) {
        sdk::playfab::CatalogItem item;
        item.ItemId = std::move(id);
        item.ItemClass = std::move(itemClass);
        return item;
    }

    void AddToCatalog(const sdk::playfab::CatalogItem& item) { world_.FillCatalog({item}); }

    ItemInstancePtr Give(const std::string& id, std::optional<std::int32_t> uses = std::nullopt,
                         const std::string& itemClass = "") {
        auto instance = std::make_shared<sdk::playfab::ItemInstance>();
        instance->ItemId = id;
        instance->ItemClass = itemClass;
        instance->RemainingUses = uses;
        User().Inventory->AddItem(instance);
        return instance;
    }

private:
    ModelWorld world_;
    double realtime_ = 100.0;
};
