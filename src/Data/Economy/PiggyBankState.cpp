/*
 * Keeps what levels save for the player and hands it over in one go, free or for a price.
 * AddReward fills the savings up to a limit, CollectPiggyBank grants and empties them, and the
 * time of the last collection decides when the next one is free. The active tier is looked up anew
 * on each call, so a subscription that starts or ends takes effect at once. Changed savings set
 * the dirty mark, which TitleDataFlag reports and GetJson can clear.
 */
#include "Data/Economy/PiggyBankState.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/Subscriptions.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "Data/TitleData.h"
#include "Platform/Json/RecordCodec.h"

namespace {

constexpr std::int64_t kHourMs = 60 * 60 * 1000;
constexpr std::int64_t kDayMs = 24 * kHourMs;

// Whole days since the epoch, rounded down also before 1970.
std::int64_t FloorDays(std::int64_t milliseconds) {
    // Division rounds toward zero, so a negative remainder takes one more day off: -1 ms gives 0 -
    // 1 = -1, while exactly one day before the epoch has no remainder and stays -1.
    return milliseconds / kDayMs - (milliseconds % kDayMs < 0 ? 1 : 0);
}

}  // namespace

void PiggyBankState::SetLastCollectedTimestamp(std::int64_t timestamp) {
    lastCollectedTimestamp_ = timestamp;
    const std::int64_t dayStart = kFreeDayStartHourUtc * kHourMs;
    // Shifting by the start hour makes days begin at 07:00. A collection at 06:00 on day 10 falls
    // into day 9, so the next free time is 07:00 on day 10, one hour later.
    const std::int64_t day = FloorDays(timestamp - dayStart);
    nextDayTimestamp_ = day * kDayMs + dayStart + kDayMs;
}

std::shared_ptr<PiggyBankState> PiggyBankState::FromJson(std::string_view json) {
    auto read = serial::FromText<std::shared_ptr<PiggyBankState>>(json);
    if (read) {
        // The loops over the savings dereference each entry unchecked, so nulls must not get in.
        std::erase(read->resourcesCollected, nullptr);
    }
    return read;
}

std::string PiggyBankState::GetJson(bool markNotDirty) {
    if (markNotDirty) {
        isUserDataDirty_.Clear();
    }
    return serial::ToText(*this, serial::Mode::Sparse);
}

int PiggyBankState::TitleDataFlag() {
    return UserData::Instance().PiggyBank->IsUserDataDirty() ? static_cast<int>(TitleData::PiggyBank) : 0;
}

std::int32_t PiggyBankState::GetNumCoins() const {
    std::int64_t coins = 0;
    for (const auto& entry : resourcesCollected) {
        if (entry->IsCoins()) {
            coins += entry->Amount;
        }
    }
    return ClampToInt32(coins);
}

void PiggyBankState::AddReward(std::int32_t piggyBankLimit, const Resource& rewardResource) {
    // The first reward stamps the unlock time, even if the limit then lets nothing be saved.
    if (featureUnlockTimestamp_ == 0) {
        featureUnlockTimestamp_ = ServerClock::Now();
    }
    if (piggyBankLimit < 0) {
        return;
    }
    auto entry = std::find_if(resourcesCollected.begin(), resourcesCollected.end(), [&rewardResource](const auto& r) {
        return r->Type() == rewardResource.Type() && r->ID() == rewardResource.ID();
    });
    if (entry == resourcesCollected.end()) {
        resourcesCollected.push_back(Resource::Make(rewardResource.Type(), 0, rewardResource.ID()));
        entry = std::prev(resourcesCollected.end());
    }
    // With a limit of 100 and 90 saved, a reward of 25 adds 10 and the rest is lost. If the limit
    // has dropped below the savings, room is negative and the savings stay as they are.
    const std::int64_t room = static_cast<std::int64_t>(piggyBankLimit) - (*entry)->Amount;
    const std::int64_t add = std::min<std::int64_t>(rewardResource.Amount, room);
    if (add > 0) {
        (*entry)->Amount = static_cast<std::int32_t>((*entry)->Amount + add);
        SetUserDataDirty();
    }
}

bool PiggyBankState::HasPrice() const {
    const auto upgrade = FindActivePiggyBankConfig();
    return upgrade && upgrade->price;
}

std::int64_t PiggyBankState::MilisecondsUntilUnlock() const {
    // Zero or less means free. Before any collection nextDayTimestamp_ is 0, so the first opening
    // costs nothing.
    return HasPrice() ? nextDayTimestamp_ - ServerClock::Now() : 0;
}

bool PiggyBankState::HasSavings() const {
    return std::any_of(resourcesCollected.begin(), resourcesCollected.end(),
                       [](const auto& entry) { return entry->Amount > 0; });
}

ResourceList PiggyBankState::CollectPiggyBank(const ResourcePtr& unlockPrice, const std::string& atLocation) {
    if (!HasSavings()) {
        return {};
    }
    const std::int64_t untilUnlock = MilisecondsUntilUnlock();
    // Settled before the timestamp moves below, because it also picks the source reported with
    // each grant.
    const bool free = untilUnlock <= 0;
    if (!free) {
        if (!unlockPrice || !unlockPrice->CanPay()) {
            return {};
        }
        unlockPrice->Pay(atLocation, "piggy_bank", "collect_piggy_bank", nullptr);
    }
    ResourceList granted;
    for (const auto& entry : resourcesCollected) {
        if (ResourcePtr given = entry->Grant(atLocation, free ? "gift" : "buy", false)) {
            granted.push_back(std::move(given));
            entry->Amount = 0;
        }
    }
    SetLastCollectedTimestamp(ServerClock::Now());
    SetUserDataDirty();
    return granted;
}

std::shared_ptr<PiggyBankUpgrade> PiggyBankState::FindActivePiggyBankConfig() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData && titleData->Shop() && Subscriptions::IsActive(Subscriptions::GoldenTicketKey)) {
        return FindPiggyBankConfig(PiggyBankUpgradeID::GoldenTicket);
    }
    return FindPiggyBankConfig(PiggyBankUpgradeID::Default);
}

std::shared_ptr<PiggyBankUpgrade> PiggyBankState::FindPiggyBankConfig(PiggyBankUpgradeID index) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData || !titleData->ConfigValues()) {
        return nullptr;
    }
    const auto& upgrades = titleData->ConfigValues()->piggyBank;
    const auto at = static_cast<std::size_t>(engine::EnumNumber(index));
    // An index beyond the configured list, or a negative one turned huge by the cast, gives
    // nullptr.
    return at < upgrades.size() ? upgrades[at] : nullptr;
}

SERIAL_DEFINE(PiggyBankState)
