/*
 * Holds the signed-in player's account, profile and saved sections. OnLogin takes in the account
 * and profile, while InitializeWith takes in the inventory, the currencies and the text entries,
 * which run through a table of sections so that one unreadable entry doesn't stop the others.
 * Display names have two forms: the profile keeps them without trailing tildes, and the form sent
 * to the backend is padded with them. The remaining methods answer from this state or change it
 * and then announce the change through ModelEvents.
 */
#include "Data/Player/UserData.h"

#include <algorithm>
#include <functional>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/LocalizedValue.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/Subscriptions.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/ModelEvents.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/ServerClock.h"
#include "LetterPowers/LetterPowersData.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsData.h"
#include "Meta/FriendsData.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"
#include "Shop/ShopPlayerData.h"
#include "Shop/VaultUserData.h"
#include "Story/TrainUnitsData.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

// The player entry "segments".
struct SegmentsConfig {
    // When set, the overrides replace the segments entirely; the two lists are not merged.
    bool useOverrides = false;
    std::vector<std::string> overrides;
    std::vector<std::string> segments;

    static auto SerialMembers() {
        return serial::Members(serial::Field("useOverrides", &SegmentsConfig::useOverrides),
                               serial::Field("overrides", &SegmentsConfig::overrides),
                               serial::Field("segments", &SegmentsConfig::segments));
    }
    SERIAL_RECORD(SegmentsConfig);
};
SERIAL_DEFINE(SegmentsConfig)

// A title tag "title.<id>.<name>" gives "<name>"; without a second "." the whole tag.
std::string TitleTagName(const std::string& tag) {
    if (!tag.starts_with("title.")) {
        return tag;
    }
    // Starts at 6, the length of "title.", so the first dot isn't found again. Later dots stay in
    // the name: "title.7F.a.b" gives "a.b".
    const auto second = tag.find('.', 6);
    return second == std::string::npos ? tag : tag.substr(second + 1);
}

// Counts UTF-16 units in UTF-8 text. Continuation bytes add nothing, and a lead byte from 0xF0 up
// starts a four-byte character, which takes a surrogate pair: "é" is two bytes but one unit, an
// emoji of four bytes is two units.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

}  // namespace

std::string CurrentPlayerLanguage() { return UserData::Language(); }

// Every part is created here, so methods such as CountPurchaseMade can use the pointers without
// testing them. InitializeWith may later put a new inventory object in place, and a pointer copied
// before that still shows the old one.
UserData::UserData()
    : Inventory(std::make_shared<UserInventory>()),
      Progress(std::make_shared<ProgressData>()),
      Stats(std::make_shared<StatisticsData>()),
      PiggyBank(std::make_shared<PiggyBankState>()),
      Shop(std::make_shared<ShopPlayerData>()),
      Regions(std::make_shared<RegionsPlayerData>()),
      StateFlags(std::make_shared<StateFlagManager>()),
      Collections(std::make_shared<CollectionsPlayerData>()),
      Vault(std::make_shared<VaultUserData>()),
      LetterPowers(std::make_shared<LetterPowersData>()),
      Currency(std::make_shared<CurrencyManager>()),
      ReadTitleNews(std::make_shared<ReadNewsData>()),
      SoftCurrency(std::make_shared<SoftCurrencyManager>()),
      Features(std::make_shared<UnlockedFeatures>()),
      TrainUnits(std::make_shared<TrainUnitsData>()),
      Events(std::make_shared<EventsData>()),
      Friends(std::make_shared<FriendsData>()) {}


// Takes the first usable code from the saved choice, the current localization, the configured
// languages and the built-in default, in that order. A code needs at least five characters to
// count: "en-US" is taken, "en" is passed over.
std::string UserData::Language() {
    const UserData* user = GetInstance();
    if (user && user->Progress && user->Progress->language.size() > 4) {
        return user->Progress->language;
    }
    if (loc::Localization::CurrentLanguage().size() > 4) {
        return loc::Localization::CurrentLanguage();
    }
    if (const TitleDataManager* titleData = TitleDataManager::Instance(); titleData && titleData->ServerTitleData) {
        const auto& languages = titleData->ServerTitleData->languages;
        for (const auto& language : languages) {
            if (language && language->isDefault && language->id.size() > 4) {
                return language->id;
            }
        }
        // Reached when no entry marked as default has a long enough id; just the first entry is
        // tried before the built-in default.
        if (!languages.empty() && languages.front() && languages.front()->id.size() > 4) {
            return languages.front()->id;
        }
    }
    return std::string(DefaultLanguage);
}

std::string UserData::ToDisplayNameForLT(const std::optional<std::string>& name) {
    if (!name) {
        return {};
    }
    std::string stripped = *name;
    // Strips from the end alone: "Al~" gives "Al", "~Al" stays as it is, and "~~~" becomes empty,
    // which IsValidDisplayName refuses.
    while (!stripped.empty() && stripped.back() == '~') {
        stripped.pop_back();
    }
    return stripped;
}

std::string UserData::ToDisplayNameForPlayFab(const std::optional<std::string>& name) {
    std::string padded = name.value_or(std::string());
    // Pads to three UTF-16 units, so "Al" becomes "Al~" and a missing name "~~~".
    // ToDisplayNameForLT takes the padding off again.
    while (Utf16Length(padded) < 3) {
        padded += '~';
    }
    if (padded.size() > MAX_PLAYFAB_DISPLAY_NAME_LENGTH) {
        padded.resize(MAX_PLAYFAB_DISPLAY_NAME_LENGTH);
    }
    return padded;
}

bool UserData::IsValidDisplayName(const std::optional<std::string>& name) {
    // The null test must come first because the later ones read the name. The prefix test is
    // case-sensitive and covers longer words: "Guesthouse" is refused, "guesthouse" is not.
    return name && !ToDisplayNameForLT(name).empty() && Utf16Length(*name) <= MAX_PLAYFAB_DISPLAY_NAME_LENGTH &&
           !name->starts_with("Guest");
}

std::string UserData::AddPlayerTag(std::string_view tag) {
    // Cleaning comes before the search, so two spellings that clean to the same text count as one
    // tag. The result is the stored form, or empty when the tag was already held.
    std::string cleaned = Strings::ToUppercase(Strings::RemoveSpecialCharacters(tag));
    if (std::find(Tags.begin(), Tags.end(), cleaned) != Tags.end()) {
        return {};
    }
    Tags.push_back(cleaned);
    return cleaned;
}

void UserData::OnLogin(sdk::playfab::UserAccountInfo accountInfo,
                       std::shared_ptr<sdk::playfab::PlayerProfileModel> profile, std::string playFabId,
                       bool newlyCreated) {
    AccountInfo = std::move(accountInfo);
    PlayFabId = std::move(playFabId);
    // A sign-in without a profile leaves the earlier profile, tags and statistics in place.
    if (profile) {
        PlayerProfile = std::move(profile);
        // The padding goes here, so that SetDisplayNameAndSubmit can compare a stripped name with
        // the stored one.
        PlayerProfile->DisplayName = ToDisplayNameForLT(PlayerProfile->DisplayName);
        for (const auto& tag : PlayerProfile->Tags) {
            AddPlayerTag(TitleTagName(tag.TagValue));
        }
        // The profile's statistics replace the last sign-in's, so a sign-in again in the same run keeps each once.
        Statistics = PlayerProfile->Statistics;
        if (PlayerProfile->AvatarUrl.empty()) {
            PlayerProfile->AvatarUrl = "avatar_vizur";
        }
    }
    NewlyCreated = newlyCreated;
}

void UserData::InitializeWith(const PlayerDataResult* playerData, const TitleDataManager& titleData,
                              std::int64_t serverTime) {
    // A null result is treated as an empty one, so the prepare and follow-up steps of the sections
    // still run.
    const PlayerDataResult empty;
    const PlayerDataResult& data = playerData ? *playerData : empty;
    if (data.inventory) {
        Inventory = std::make_shared<UserInventory>(*data.inventory);
        // Raised before the entries are read, so listeners can't yet rely on the sections of this
        // load.
        ModelEvents::InventoryLoaded()(*Inventory);
    }
    ReadEntries(data, titleData, serverTime);
    // Set last: an exception that escapes ReadEntries skips it, while entries that were merely
    // refused don't hold it back.
    IsInitialized = true;
}

// Each entry in its fixed order; an unreadable one is reported and the next one still loads.
void UserData::ReadEntries(const PlayerDataResult& data, const TitleDataManager& titleData, std::int64_t serverTime) {
    const auto& entries = data.readOnlyEntries;
    const auto entry = [&](std::string_view key, const std::function<void(std::string_view)>& read) {
        const auto found = entries.find(std::string(key));
        // An empty text counts as missing, so a reader is never handed one.
        if (found == entries.end() || found->second.empty()) {
            return EntryRead::Missing;
        }
        // Just serial::Error is turned into Refused; another exception leaves the whole load.
        try {
            read(found->second);
            return EntryRead::Read;
        } catch (const serial::Error& error) {
            LVDebug::LogError(LogTag::PlayerData,
                              fmt::format("Player data \"{}\" could not be read and keeps its state: {}", key, error.what()));
            return EntryRead::Refused;
        }
    };
    // Not a section: the backend's own record of the player's segments, never written back.
    entry("segments", [&](std::string_view text) {
        // Parsed in full before the shared segments are touched, so an unreadable text leaves them
        // as they were.
        const auto config = serial::FromText<SegmentsConfig>(text);
        auto& segments = PlayFabSegments::UserSegments();
        PlayFabSegments::Set(segments, config.useOverrides ? &config.overrides : &config.segments, config.useOverrides);
        const auto& values = titleData.ConfigValues();
        PlayFabSegments::Sort(segments, values ? &values->segmentOrder : nullptr);
    });
    // Done ahead of the loop, so the section steps run after the currencies have been initialised;
    // null is passed when the result carries none.
    Currency->InitializeCurrencies(data.virtualCurrency ? &*data.virtualCurrency : nullptr);
    const SectionLoad load{data, titleData, serverTime};
    for (const SavedSection& section : SavedSections()) {
        // Runs before the entry is looked up, so it happens for missing and refused entries as
        // well.
        if (section.prepare) {
            section.prepare(*this);
        }
        const EntryRead read = entry(section.key, [&](std::string_view text) { section.read(*this, text); });
        // Also runs when nothing was read; the outcome passed in lets the step tell missing,
        // refused and read apart.
        if (section.then) {
            section.then(*this, load, read);
        }
    }
}

std::optional<std::string> UserData::TitlePlayerId() const {
    // The account, its title part and the title player may each be absent, so they are tested from
    // the outside in before the id is read.
    if (!AccountInfo || !AccountInfo->TitleInfo || !AccountInfo->TitleInfo->TitlePlayerAccount) {
        return std::nullopt;
    }
    return AccountInfo->TitleInfo->TitlePlayerAccount->Id;
}

bool UserData::HasDisplayName() const { return PlayerProfile && !PlayerProfile->DisplayName.empty(); }

// No value means there is no profile; an empty string means a profile without a name.
// GetDisplayName shows the guest name for both.
std::optional<std::string> UserData::DisplayNameRaw() const {
    return PlayerProfile ? std::optional<std::string>(PlayerProfile->DisplayName) : std::nullopt;
}

std::string UserData::GetDisplayName() const {
    return HasDisplayName() ? PlayerProfile->DisplayName : GetGuestNameFor(PlayFabId);
}

// The guest-name text may come from the server's translation overrides: one that cannot be formatted
// is reported and the bare id shown instead.
std::string UserData::GetGuestNameFor(std::string_view playFabId) {
    const std::string format = loc::Localization::GetTranslation("UI/guest_name").value_or(std::string());
    try {
        return Strings::Format(format, std::string(playFabId));
    } catch (const engine::text::FormatError& error) {
        LVDebug::LogError(LogTag::Account, fmt::format("The guest name \"{}\" cannot be formatted: {}", format, error.what()));
        return std::string(playFabId);
    }
}

// A profile must have been set before this is called, since the pointer is used directly.
void UserData::SetAvatarURL(std::string avatar) { PlayerProfile->AvatarUrl = std::move(avatar); }

void UserData::OnPurchaseItem(std::string_view itemId) {
    if (Subscriptions::IsInFamily(Subscriptions::GoldenTicketKey, itemId)) {
        SoftCurrency->FillCurrencyToMax("xp_ration", "xp_widget", "golden_ticket");
    }
}

void UserData::CountPurchaseMade() {
    // The count rises before the event, so listeners already see the new number.
    Stats->numPurchasesMade = StatisticsData::SaturatingIncrement(Stats->numPurchasesMade);
    StatisticsData::SetDirty();
    ModelEvents::PurchaseCounted()();
}

std::string UserData::RecentPlayFabID() {
    std::string recent = engine::PlayerPrefs::GetString(RecentPlayFabIDPlayerPrefsKey);
    // The id stored on the device wins; the current player's id serves when none is stored.
    return recent.empty() ? Instance().PlayFabId : recent;
}

std::int64_t UserData::GetMillisecondsSinceFirstLogin() {
    // An install date of zero or less counts as unknown. The device clock then stands in, and the
    // result is just the gap between the server and device clocks, near zero when they agree.
    const std::int64_t known = ServerClock::InstallDate();
    const std::int64_t installDate = known > 0 ? known : ServerClock::DeviceClockMilliseconds();
    return ServerClock::Now() - installDate;
}

void UserData::SetDisplayNameAndSubmit(const std::optional<std::string>& name, std::function<void(bool)> callback) {
    // An empty callback is swapped for one that does nothing, so that every path below can call it
    // without a test.
    if (!callback) {
        callback = [](bool) {};
    }
    // Checks and comparison use the stripped name: "Al~~" is treated as "Al", and a null name
    // becomes empty and is refused.
    const std::string shown = ToDisplayNameForLT(name);
    if (!IsValidDisplayName(shown)) {
        callback(false);
        return;
    }
    // An unchanged name reports success at once, with no event and no request.
    if (HasDisplayName() && PlayerProfile->DisplayName == shown) {
        callback(true);
        return;
    }
    // The profile changes and the event is raised before the request goes out, so listeners read
    // the new name without waiting for the answer.
    PlayerProfile->DisplayName = shown;
    ModelEvents::DisplayNameChanged()();
    sdk::playfab::ProfileService::UpdateUserTitleDisplayName(
        {ToDisplayNameForPlayFab(shown)},
        [shown, callback] {
            LVDebug::Log(LogTag::Account, "Display Name set to " + shown + ".");
            callback(true);
        },
        [callback](const sdk::playfab::PlayFabError&) { callback(false); });
}

std::shared_ptr<MiniPlayerStats> UserData::CreateMiniStats() const {
    auto stats = std::make_shared<MiniPlayerStats>();
    // Without a profile the avatar and name stay empty; the guest name isn't filled in here.
    stats->avatar = PlayerProfile ? PlayerProfile->AvatarUrl : std::string();
    stats->overlay = Progress->avatarOverlay;
    stats->playFabId = PlayFabId;
    stats->titlePlayerId = TitlePlayerId().value_or(std::string());
    stats->name = PlayerProfile ? PlayerProfile->DisplayName : std::string();
    stats->vizurLevel = Progress->vizurLevel;
    stats->coins = Currency->GetTotalCurrencyDirect("CO");
    stats->diamonds = Currency->GetTotalCurrencyDirect("DI");
    stats->distance = Progress->totalDistance();
    stats->levels = Progress->levelCounter();
    // Passed on as it is, without the device-clock fallback of GetMillisecondsSinceFirstLogin,
    // whereas the last-played time below does come from the device clock.
    stats->createdDate = ServerClock::InstallDate();
    stats->lastPlayed = ServerClock::DeviceClockMilliseconds();
    return stats;
}
