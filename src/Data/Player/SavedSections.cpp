#include "Data/Player/SavedSections.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <type_traits>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "Data/SharedDirtyFlag.h"
#include "LetterPowers/LetterPowersData.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsData.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/Serial.h"
#include "Shop/ShopPlayerData.h"
#include "Shop/VaultUserData.h"
#include "Story/TrainUnitsData.h"

namespace {

// The adapters below give every row the same reader, writer and dirty flag; `Member` is the UserData member
// that holds the section.

// A section read whole into a new object; JSON null ("nothing") keeps the one there is.
template <auto Member>
void ReadWhole(UserData& user, std::string_view text) {
    using Section = typename std::remove_reference_t<decltype(user.*Member)>::element_type;
    if (auto read = serial::FromText<std::shared_ptr<Section>>(text)) {
        user.*Member = std::move(read);
    }
}

// A section that reads its text into itself.
template <auto Member>
void ReadItself(UserData& user, std::string_view text) {
    (user.*Member)->FromJson(text);
}

// Its own reader drops the null entries of the savings; null keeps the piggy bank there is.
void ReadPiggyBank(UserData& user, std::string_view text) {
    if (auto read = PiggyBankState::FromJson(text)) {
        user.PiggyBank = std::move(read);
    }
}

// The flags' device copy, when it was written for this player, wins over the entry.
void ReadStateFlags(UserData& user, std::string_view text) { user.StateFlags->FromJson(text, user.PlayFabId); }

template <auto Member>
std::string Write(UserData& user, bool markNotDirty) {
    return (user.*Member)->GetJson(markNotDirty);
}

// A section without a dirty flag has nothing to mark.
template <auto Member>
std::string WriteUnflagged(UserData& user, bool /*markNotDirty*/) {
    return (user.*Member)->GetJson();
}

// One flag for every object of the kind.
template <class Section>
DirtyMark* SharedFlag(const UserData& /*user*/) {
    return &SharedDirtyFlag<Section>();
}

// The flag of the object the player's data holds.
template <auto Member>
DirtyMark* OwnFlag(const UserData& user) {
    const auto& section = user.*Member;
    return section ? &section->UserDataDirtyMark() : nullptr;
}

// The device copy of the flags stands in for the backend's only until the backend holds them.
void StateFlagsAccepted(UserData& /*user*/) { StateFlagManager::MarkSent(); }

// The one section sign-in makes again when something has dropped it.
void MakeStateFlagsIfNone(UserData& user) {
    if (!user.StateFlags) {
        user.StateFlags = std::make_shared<StateFlagManager>();
    }
}

void LinkCollections(UserData& user, const SectionLoad& /*load*/, EntryRead /*entry*/) { user.Collections->Load(); }

// A refused progress stands in with its defaults: marking it dirty for its language would overwrite the
// player's real progress on the backend.
void ApplyLanguageUnlessRefused(UserData& user, const SectionLoad& /*load*/, EntryRead entry) {
    if (entry != EntryRead::Refused) {
        user.ApplySavedLanguage();
    }
}

// The regions load against the collections read before them.
void LoadRegions(UserData& user, const SectionLoad& load, EntryRead /*entry*/) {
    if (load.titleData.RegionsConfig()) {
        user.CurrentRegion = user.Regions->Load(load.titleData.RegionsConfig(), user.Collections);
    }
}

void CompleteSoftCurrencies(UserData& user, const SectionLoad& load, EntryRead /*entry*/) {
    if (const auto& defaults = load.titleData.DefaultPlayer()) {
        user.SoftCurrency->AddDefaultSoftCurrencies(defaults->softCurrencies, load.serverTime);
    }
    user.SoftCurrency->RefreshCurrencyModifiers(*user.Inventory, load.serverTime);
}

// Only a vault that was read is announced.
void AnnounceVault(UserData& /*user*/, const SectionLoad& /*load*/, EntryRead entry) {
    if (entry == EntryRead::Read) {
        VaultUserData::OnUserDataSet().Invoke();
    }
}

void TakeFriendLists(UserData& user, const SectionLoad& load, EntryRead /*entry*/) {
    user.Friends->SetFriendsList(load.data.friends);
    user.Friends->SetFriendGames(load.data.friendGames, false);
}

// In the order sign-in reads them.
constexpr SavedSection kSections[] = {
    {.bit = TitleData::SeenFeatures,
     .key = "seenFeatures",
     .read = ReadItself<&UserData::Features>,
     .write = Write<&UserData::Features>,
     .dirty = SharedFlag<UnlockedFeatures>},
    {.bit = TitleData::PiggyBank,
     .key = "piggyBank",
     .read = ReadPiggyBank,
     .write = Write<&UserData::PiggyBank>,
     .dirty = OwnFlag<&UserData::PiggyBank>},
    {.bit = TitleData::Shop,
     .key = "shop",
     .read = ReadWhole<&UserData::Shop>,
     .write = Write<&UserData::Shop>,
     .dirty = SharedFlag<ShopPlayerData>},
    {.bit = TitleData::News,
     .key = "news",
     .read = ReadItself<&UserData::ReadTitleNews>,
     .write = Write<&UserData::ReadTitleNews>,
     .dirty = SharedFlag<ReadNewsData>},
    {.bit = TitleData::Collections,
     .key = "collectionsData",
     .read = ReadWhole<&UserData::Collections>,
     .write = WriteUnflagged<&UserData::Collections>,
     .then = LinkCollections},
    {.bit = TitleData::StateFlags,
     .key = "stateFlags",
     .prepare = MakeStateFlagsIfNone,
     .read = ReadStateFlags,
     .write = Write<&UserData::StateFlags>,
     .dirty = SharedFlag<StateFlagManager>,
     .accepted = StateFlagsAccepted},
    {.bit = TitleData::Stats,
     .key = "stats",
     .read = ReadWhole<&UserData::Stats>,
     .write = Write<&UserData::Stats>,
     .dirty = SharedFlag<StatisticsData>},
    {.bit = TitleData::Progress,
     .key = "progress",
     .read = ReadWhole<&UserData::Progress>,
     .write = Write<&UserData::Progress>,
     .dirty = OwnFlag<&UserData::Progress>,
     .then = ApplyLanguageUnlessRefused},
    {.bit = TitleData::LetterPowers,
     .key = "letterPowers",
     .read = ReadWhole<&UserData::LetterPowers>,
     .write = Write<&UserData::LetterPowers>,
     .dirty = OwnFlag<&UserData::LetterPowers>},
    // Every call that changes task progress names the regions bit itself.
    {.bit = TitleData::Regions,
     .key = "regionsData",
     .read = ReadWhole<&UserData::Regions>,
     .write = Write<&UserData::Regions>,
     .then = LoadRegions},
    {.bit = TitleData::SoftCurrency,
     .key = "softCurrency",
     .read = ReadItself<&UserData::SoftCurrency>,
     .write = Write<&UserData::SoftCurrency>,
     .dirty = OwnFlag<&UserData::SoftCurrency>,
     .then = CompleteSoftCurrencies},
    {.bit = TitleData::Vault,
     .key = "vault",
     .read = ReadWhole<&UserData::Vault>,
     .write = Write<&UserData::Vault>,
     .dirty = OwnFlag<&UserData::Vault>,
     .then = AnnounceVault},
    {.bit = TitleData::Characters,
     .key = "characters",
     .read = ReadItself<&UserData::TrainUnits>,
     .write = WriteUnflagged<&UserData::TrainUnits>},
    {.bit = TitleData::Events,
     .key = "events",
     .read = ReadItself<&UserData::Events>,
     .write = Write<&UserData::Events>,
     .dirty = OwnFlag<&UserData::Events>},
    {.bit = TitleData::Friends,
     .key = "friends",
     .read = ReadItself<&UserData::Friends>,
     .write = Write<&UserData::Friends>,
     .dirty = OwnFlag<&UserData::Friends>,
     .then = TakeFriendLists},
};

// The order of the sections' keys in a call's parameters, a stored format: neither the order of the bits nor
// sign-in's.
constexpr TitleData kCallOrder[] = {
    TitleData::Regions,
    TitleData::StateFlags,
    TitleData::Characters,
    TitleData::PiggyBank,
    TitleData::Progress,
    TitleData::Stats,
    TitleData::SeenFeatures,
    TitleData::Shop,
    TitleData::Vault,
    TitleData::LetterPowers,
    TitleData::Collections,
    TitleData::News,
    TitleData::SoftCurrency,
    TitleData::Events,
    TitleData::Friends,
};

constexpr auto kInCallOrder = [] {
    std::array<const SavedSection*, std::size(kCallOrder)> ordered{};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (const SavedSection& section : kSections) {
            if (section.bit == kCallOrder[i]) {
                ordered[i] = &section;
            }
        }
    }
    return ordered;
}();

constexpr bool EachBitOnce() {
    for (std::size_t i = 0; i < std::size(kSections); ++i) {
        for (std::size_t j = i + 1; j < std::size(kSections); ++j) {
            if (kSections[i].bit == kSections[j].bit || kSections[i].key == kSections[j].key ||
                kInCallOrder[i] == kInCallOrder[j]) {
                return false;
            }
        }
    }
    return true;
}

static_assert(std::size(kCallOrder) == std::size(kSections), "the call order names every section");
static_assert(std::ranges::none_of(kInCallOrder, [](const SavedSection* section) { return section == nullptr; }),
              "every bit of the call order has its row");
static_assert(EachBitOnce(), "a bit, a key and a place in the call order belong to one row");

}  // namespace

int SavedSection::DirtyBit(const UserData& user) const {
    const DirtyMark* mark = dirty ? dirty(user) : nullptr;
    return mark && mark->IsSet() ? static_cast<int>(bit) : 0;
}

std::uint64_t SavedSection::Changes(const UserData& user) const {
    const DirtyMark* mark = dirty ? dirty(user) : nullptr;
    return mark ? mark->Changes() : 0;
}

void SavedSection::MarkAccepted(UserData& user, std::uint64_t changes) const {
    DirtyMark* mark = dirty ? dirty(user) : nullptr;
    if (mark == nullptr || mark->Changes() != changes) {
        return;
    }
    if (accepted) {
        accepted(user);
    } else {
        mark->Clear();
    }
}

std::span<const SavedSection> SavedSections() { return kSections; }

std::span<const SavedSection* const> SavedSectionsInCallOrder() { return kInCallOrder; }
