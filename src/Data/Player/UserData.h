#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <map>
#include <optional>
#include <vector>

#include "Data/Fwd.h"
#include "LetterPowers/Fwd.h"
#include "Meta/Fwd.h"
#include "Platform/Backend/PlayerModels.h"
#include "Shop/Fwd.h"
#include "Story/Fwd.h"
#include "Utilities/ObjectSingleton.h"

namespace ui {
class Sprite;
}

// UserData is defined in three files:
//   UserData.cpp          sign-in and the reading of the saved entries, display names, ids, purchases
//   UserDataAvatar.cpp    the avatar picture and overlay: setting, sending, their sprites
//   UserDataLanguage.cpp  the offered languages, changing the language, applying the saved one

// The root of the signed-in player's data: one object per saved section, changed in place by every
// subsystem; `ReadEntries` lists the saved entries it reads, in their order.
class UserData : public ObjectSingleton<UserData> {
public:
    // A new player: every section in its starting state.
    UserData();

    std::shared_ptr<UserInventory> Inventory;
    std::shared_ptr<ProgressData> Progress;
    std::shared_ptr<StatisticsData> Stats;
    std::shared_ptr<PiggyBankState> PiggyBank;
    std::shared_ptr<ShopPlayerData> Shop;
    std::shared_ptr<RegionsPlayerData> Regions;
    // The region the player is in; nothing until the regions are loaded against their configuration.
    std::shared_ptr<RegionPlayerData> CurrentRegion;
    std::shared_ptr<StateFlagManager> StateFlags;
    std::shared_ptr<CollectionsPlayerData> Collections;
    std::shared_ptr<VaultUserData> Vault;
    std::shared_ptr<LetterPowersData> LetterPowers;
    std::shared_ptr<CurrencyManager> Currency;
    std::shared_ptr<ReadNewsData> ReadTitleNews;
    std::shared_ptr<SoftCurrencyManager> SoftCurrency;
    std::shared_ptr<UnlockedFeatures> Features;
    std::shared_ptr<TrainUnitsData> TrainUnits;
    std::shared_ptr<EventsData> Events;
    std::shared_ptr<FriendsData> Friends;
    std::string PlayFabId;
    std::optional<sdk::playfab::UserAccountInfo> AccountInfo;
    std::shared_ptr<sdk::playfab::PlayerProfileModel> PlayerProfile = std::make_shared<sdk::playfab::PlayerProfileModel>();
    bool NewlyCreated = false;
    bool IsNewUser = false;
    std::vector<std::string> Tags;
    std::vector<sdk::playfab::StatisticModel> Statistics;
    bool IsInitialized = false;

    static constexpr std::string_view DefaultLanguage = "en-US";
    static constexpr std::size_t MAX_PLAYFAB_DISPLAY_NAME_LENGTH = 25;
    // The deep-link names the backend client may turn into player tags, in the order links are searched.
    static constexpr std::array<std::string_view, 16> allowedUrlTags = {
        "AI",  "IAP",        "ROAS", "HYBRIDROAS", "hybridROAS", "PAYER", "ADROAS", "adROAS",
        "ADIAPROAS", "ad+iapROAS", "MAI", "VALUE",      "Value",      "AEO",   "CPI",    "CPE"};
    // The campaign types an install's campaign may make player tags.
    static constexpr std::array<std::string_view, 12> allowedCampaignTypeNames = {
        "AI", "IAP", "ROAS", "HYBRIDROAS", "PAYER", "ADROAS", "ADIAPROAS", "MAI", "VALUE", "AEO", "CPI", "CPE"};
    static constexpr std::string_view RecentPlayFabIDPlayerPrefsKey = "Lumvale/RecentPlayFabID";

    // Sign-in: the account, and the profile with its names unpadded and its title tags made player tags.
    void OnLogin(sdk::playfab::UserAccountInfo accountInfo, std::shared_ptr<sdk::playfab::PlayerProfileModel> profile,
                 std::string playFabId, bool newlyCreated);
    // Fills the sections from the player's entries in their fixed order (SavedSections()). An entry the reader
    // refuses is reported and its section keeps its state, not marked dirty; the later entries still load.
    void InitializeWith(const PlayerDataResult* playerData, const TitleDataManager& titleData, std::int64_t serverTime);

    // The tag upper-cased without special characters; added when new and returned, else the empty text.
    std::string AddPlayerTag(std::string_view tag);

    // The title-player entity id of the account; nothing before sign-in.
    std::optional<std::string> TitlePlayerId() const;
    bool HasDisplayName() const;
    std::optional<std::string> DisplayNameRaw() const;
    // The profile's name, or the guest name of the player id while it has none.
    std::string GetDisplayName() const;
    static std::string GetGuestNameFor(std::string_view playFabId);
    void SetAvatarURL(std::string avatar);
    // A new avatar is shown at once, reported and sent to the backend; the callback hears whether the
    // backend took it (a refused one stays shown locally).
    void SetAvatarURLAndSubmit(const std::string& avatar, std::function<void(bool)> callback);
    // A new overlay is saved in the progress and sent with a progress call.
    void SetAvatarOverlayAndSubmit(const std::string& overlay);
    ui::Sprite* GetAvatarSprite() const;
    ui::Sprite* GetAvatarOverlay() const;
    // Tells the backend manager's listeners about the avatar, once it has an image.
    void OnAvatarURLChange() const;
    // A valid new name is shown at once and sent padded to the backend; the callback hears whether the name
    // stands (a refused one stays shown locally).
    void SetDisplayNameAndSubmit(const std::optional<std::string>& name, std::function<void(bool)> callback);

    // The player's own public summary, as friends see it.
    std::shared_ptr<MiniPlayerStats> CreateMiniStats() const;

    // A golden-ticket purchase fills the XP ration to its cap.
    void OnPurchaseItem(std::string_view itemId);
    // Counts a store purchase, sends the campaign events it makes due and saves the statistics.
    void CountPurchaseMade();
    // The start-up always waits for the content pack.
    static bool CanPlayWithoutAddressables() { return false; }
    // The player id the device signed in with last, or this run's while the device has none.
    static std::string RecentPlayFabID();
    // Server time since the install; the device's clock stands in for an install date not known yet.
    static std::int64_t GetMillisecondsSinceFirstLogin();

    // The player's language: the saved one, the localisation's, the server's default or first, "en-US".
    static std::string Language();
    // Makes `language` the player's language: saved in the progress, the mission types of that language,
    // the localisation switched. Unless forced, the current language and one the server does not offer
    // enabled are refused (false, nothing changes).
    static bool ChangeLanguageTo(const std::string& language, bool force);
    static std::string ToDisplayNameForLT(const std::optional<std::string>& name);
    static std::string ToDisplayNameForPlayFab(const std::optional<std::string>& name);
    static bool IsValidDisplayName(const std::optional<std::string>& name);

    // Sign-in's language step, once the progress is read: the saved language, else the device's for a new
    // player and English for one who played without saving a language, made the player's language.
    void ApplySavedLanguage();

private:
    static bool IsOfferedLanguage(const std::string& language);
    void ReadEntries(const PlayerDataResult& data, const TitleDataManager& titleData, std::int64_t serverTime);
};
