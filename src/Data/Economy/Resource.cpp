/*
 * Implements one economy value, made of a kind, an id and an amount, that serves both as a price
 * and as a reward. The kind decides which manager in UserData answers: CanPay and Pay check and
 * draw on a balance, while Grant adds to it and reports the gain. What a catalogue resource is
 * comes from its LTCatalogItem, looked up on demand and dropped when SetType or SetID changes the
 * value. Unbundle expands bundles piece by piece, the list helpers merge and convert, and after
 * loading PostDeserialization settles the kind from the id.
 */
#include "Data/Economy/Resource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Economy/RewardedAdPayment.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/Subscriptions.h"
#include "Data/Economy/UserInventory.h"
#include "Data/ModelEvents.h"
#include "Data/Player/UserData.h"
#include "Meta/CollectionPageView.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsData.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Store/Store.h"
#include "Shop/NewShopData.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/LVDebug.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Strings.h"

namespace {

constexpr std::string_view kLetterXPSuffix = "_xp";
constexpr std::string_view kLetterUpgradePrefix = "letter_upgrade_";

bool IsAllUpperOrUnderscore(std::string_view id) {
    // An empty id passes, since all_of holds for an empty range; InferKindFromID therefore leaves
    // a currency without an id as it is.
    return std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; });
}

// A whole number in invariant form, nothing else (no sign, blanks or trailing text).
std::optional<std::int32_t> ParseIndex(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not belong to the number, so "12a" is
    // caught by end falling short of the text's end. A number beyond the 32-bit range comes back
    // as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The parts of a sticker award's id "collection+page+sticker".
struct StickerAwardID {
    std::string collection;
    std::int32_t page = 0;
    std::int32_t sticker = 0;
};

// Nothing unless the id has exactly three parts with whole-number page and sticker indices.
std::optional<StickerAwardID> SplitStickerAwardID(std::string_view id) {
    // For "rome+2+5" the marks are at 4 and 6, which gives collection "rome", page 2 and sticker
    // 5. "rome+2" and "rome+2+5+1" are refused.
    const auto firstPlus = id.find('+');
    // Without a first plus, npos is passed on as it is: npos + 1 would wrap to 0 and start a
    // search from the beginning.
    const auto secondPlus = firstPlus == std::string_view::npos ? firstPlus : id.find('+', firstPlus + 1);
    if (secondPlus == std::string_view::npos || id.find('+', secondPlus + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto page = ParseIndex(id.substr(firstPlus + 1, secondPlus - firstPlus - 1));
    const auto sticker = ParseIndex(id.substr(secondPlus + 1));
    if (!page || !sticker) {
        return std::nullopt;
    }
    return StickerAwardID{std::string(id.substr(0, firstPlus)), *page, *sticker};
}

CatalogItemsManager* Catalogue() { return CatalogItemsManager::Instance(); }

}  // namespace

Resource::Resource() = default;

Resource::Resource(ResType type, std::int32_t amount, std::string id) : Amount(amount), type_(type), id_(std::move(id)) {}

ResourcePtr Resource::Make(ResType type, std::int32_t amount, std::string id) {
    return std::make_shared<Resource>(type, amount, std::move(id));
}

// The copy starts with empty caches and looks its catalogue item up for itself.
ResourcePtr Resource::Copy() const { return Make(type_, Amount, id_); }

// The catalogue item was looked up for the old kind and id; keeping it would answer for another resource.
void Resource::SetType(ResType type) {
    if (type != type_) {
        type_ = type;
        m_CatalogItem.reset();
        m_CachedIsOfTypeToAddOnStartup.reset();
    }
}

void Resource::SetID(std::string id) {
    if (id != id_) {
        id_ = std::move(id);
        m_CatalogItem.reset();
        m_CachedIsOfTypeToAddOnStartup.reset();
    }
}

bool Resource::IsCoins(std::string_view id) { return id == COINS; }
bool Resource::IsDiamonds(std::string_view id) { return id == DIAMONDS; }
bool Resource::IsHint(std::string_view id) {
    return id == HINT1 || id == HINT2 || id == HINT3 || id == HINT4 || id == HINT5;
}
bool Resource::IsVizurXP(std::string_view id) { return id == XP; }
bool Resource::IsXPRation(std::string_view id) { return id == XP_RATION; }
bool Resource::IsFriendXP(std::string_view id) { return id == FRIEND_XP; }
// Four characters leave exactly one before the suffix: "e_xp" passes, "ab_xp" does not.
bool Resource::IsLetterXP(std::string_view id) { return id.size() == 4 && id.ends_with(kLetterXPSuffix); }
bool Resource::__deprecated__IsLetterUpgrade__deprecated__(std::string_view id) {
    // The prefix is 15 characters long, so a length of 16 leaves room for exactly one letter
    // behind it.
    return id.size() == 16 && id.starts_with(kLetterUpgradePrefix);
}
bool Resource::IsTopBarCurrency(std::string_view id) { return IsCoins(id) || IsDiamonds(id) || IsVizurXP(id); }
bool Resource::IsAdId(std::string_view id) { return id == COIN_AD || id == XP_RATION_AD; }
// LTCatalogItem::IsConsumableForSoftCurrency also tests item classes against this list, so an id
// added here can change how consumable items are named.
bool Resource::IsSoftCurrencyId(std::string_view id) {
    return IsAdId(id) || IsVizurXP(id) || IsXPRation(id) || IsFriendXP(id) || IsLetterXP(id) ||
           __deprecated__IsLetterUpgrade__deprecated__(id);
}

bool Resource::IsAvatar() const { return id_.starts_with("avatar_"); }
// Either sign is enough: a resource with the real-money id counts even when its kind says
// something else.
bool Resource::IsRealMoney() const { return id_ == REAL_MONEY || type_ == ResType::RealMoney; }
bool Resource::IsAd() const { return type_ == ResType::Ad || IsAdId(); }
// Real money is never free whatever Amount says, because its price is not in Amount but in the
// store product and the shop configuration.
bool Resource::IsFree() const { return Amount <= 0 && !IsRealMoney(); }
bool Resource::IsUnsupportedWindowsFeature() const {
    return id_ == "default_vault" || id_ == "default_trackDoubler" || id_ == "hints_hint6";
}

// Kinds other than catalogue items have no item and so no class. The same goes for an item the
// catalogue does not know, so every class test built on this answers false for it.
bool Resource::IsOfClass(std::string_view itemClass) const {
    const auto item = GetCatalogItem();
    return item && item->ItemClass == itemClass;
}

bool Resource::IsCustomizationItem() const { return IsOfClass(CatalogItemsManager::TrainUnitPart); }
// Outfits and train parts share one item class and differ only by "_outfit" in the id. IsOutfit
// and IsTrainPart split the customization items between them, so a change to one test must be made
// in the other.
bool Resource::IsOutfit() const {
    return id_.find("_outfit") != std::string::npos && IsOfClass(CatalogItemsManager::TrainUnitPart);
}
bool Resource::IsTrainPart() const {
    return id_.find("_outfit") == std::string::npos && IsOfClass(CatalogItemsManager::TrainUnitPart);
}
bool Resource::IsWagon() const { return IsOfClass(CatalogItemsManager::TrainUnit); }
bool Resource::IsFeature() const { return IsOfClass(CatalogItemsManager::Feature); }
bool Resource::IsLandmark() const { return IsOfClass(CatalogItemsManager::Landmark); }
bool Resource::IsStory() const { return IsOfClass(CatalogItemsManager::Story); }
bool Resource::IsCap() const {
    return IsOfClass(CatalogItemsManager::SoftCurrencyCap) || IsOfClass(CatalogItemsManager::SoftCurrencyCapBooster);
}
bool Resource::IsItemOfClass(std::string_view classId) const { return IsOfClass(classId); }
bool Resource::IsBundle() const {
    const auto item = GetCatalogItem();
    return item && item->Bundle.has_value();
}

// A lookup that finds nothing is repeated next time: the catalogue may arrive after the resource was read.
std::shared_ptr<LTCatalogItem> Resource::GetCatalogItem() const {
    // Only catalogue items are looked up; for the other kinds the result is nullptr.
    if (type_ == ResType::CatalogItem && !m_CatalogItem) {
        if (const CatalogItemsManager* catalogue = Catalogue()) {
            m_CatalogItem = catalogue->GetCatalogItem(id_);
        }
    }
    return m_CatalogItem;
}

// What the player owns of a kind and id, which has nothing to do with the Amount of a resource.
// Kinds without a stored balance count as 0.
std::int32_t Resource::GetAmountOfKind(ResType type, const std::string& id) {
    UserData& user = UserData::Instance();
    switch (type) {
        case ResType::Currency:
            return user.Currency->GetAmount(id);
        case ResType::CatalogItem:
            return user.Inventory->GetAmount(id);
        case ResType::Soft:
            return user.SoftCurrency->GetAmount(id);
        default:
            return 0;
    }
}

// Only the two currency managers can lack an id; other kinds are taken as existing.
bool Resource::DoesCurrencyExist() const {
    switch (type_) {
        case ResType::Soft:
            return UserData::Instance().SoftCurrency->DoesCurrencyExist(id_);
        case ResType::Currency:
            return UserData::Instance().Currency->DoesCurrencyExist(id_);
        default:
            return true;
    }
}

bool Resource::CanPayAdPrice() const { return RewardedAdPayment::IsReady(); }

// Answers from the current state alone and takes nothing. Kinds without a rule here, such as
// chests, cannot be used as a price.
bool Resource::CanPay() const {
    UserData& user = UserData::Instance();
    switch (type_) {
        case ResType::Currency:
            return user.Currency->GetAmount(id_) >= Amount;
        case ResType::CatalogItem:
            // A subscription is not counted out like other items: as a price it only has to be
            // active, and Amount plays no part.
            if (IsOfClass(CatalogItemsManager::Subscription)) {
                return Subscriptions::IsActive(id_);
            }
            return user.Inventory->GetAmount(id_) >= Amount;
        case ResType::Soft:
            // An ad id first needs an ad that is ready. If no balance is kept under the id, that
            // is enough; if one is, it must cover Amount as well.
            if (IsAdId()) {
                if (!CanPayAdPrice()) {
                    return false;
                }
                if (!user.SoftCurrency->DoesCurrencyExist(id_)) {
                    return true;
                }
            }
            return user.SoftCurrency->GetAmount(id_) >= Amount;
        case ResType::RealMoney:
            return true;
        case ResType::StickerAward:
            return CanPaySticker();
        case ResType::Ad:
            return CanPayAdPrice();
        default:
            return false;
    }
}

// A sticker as a price: the player must already have earned it in a collection they have started.
bool Resource::CanPaySticker() const {
    const auto award = SplitStickerAwardID(id_);
    if (!award) {
        return false;
    }
    const auto collection = UserData::Instance().Collections->GetActiveCollection(award->collection);
    return collection && collection->HasSticker(award->page, award->sticker);
}

bool Resource::IsOfTypeToAddOnStartup() const {
    if (!m_CachedIsOfTypeToAddOnStartup) {
        const auto item = GetCatalogItem();
        // Qualifies items meant to be owned once and for good: they do not stack and have no usage
        // period that would run out.
        m_CachedIsOfTypeToAddOnStartup = item && !item->IsStackable && !item->IsConsumable();
    }
    return *m_CachedIsOfTypeToAddOnStartup;
}

// Together with AlreadyHas this splits the qualifying items by ownership: at most one of the two
// is true, and for stackable or expiring items neither is.
bool Resource::ShouldBeAddedOnStartup() const { return IsOfTypeToAddOnStartup() && GetAmountOfKind() <= 0; }
bool Resource::AlreadyHas() const { return IsOfTypeToAddOnStartup() && GetAmountOfKind() > 0; }

std::optional<std::uint32_t> Resource::USDCent() const {
    if (!IsRealMoney()) {
        return std::nullopt;
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData || !titleData->Shop()) {
        return std::nullopt;
    }
    // The price comes from the shop's list of purchases, matched by id. An empty result means that
    // the price is not known, which is different from a price of 0.
    for (const auto& record : titleData->Shop()->iap) {
        if (record && record->id == id_) {
            return record->usd_cent;
        }
    }
    return std::nullopt;
}

std::optional<sdk::store::Product> Resource::GetSystemProduct() const { return sdk::store::Store::FindProduct(id_); }

namespace {

// The currencies whose prices have no minor unit (ISO 4217 exponent 0) among those the stores sell in.
bool HasNoMinorUnit(std::string_view isoCurrencyCode) {
    static constexpr std::string_view kWhole[] = {"CLP", "COP", "HUF", "IDR", "ISK", "JPY", "KRW", "PYG", "TWD", "UGX", "VND"};
    return std::find(std::begin(kWhole), std::end(kWhole), isoCurrencyCode) != std::end(kWhole);
}

}  // namespace

std::optional<std::string> Resource::GetRealMoneyPriceText() const {
    const auto product = GetSystemProduct();
    // A store price that is not a number, infinite or negative is treated as no price rather than
    // shown to the player.
    if (!product || !std::isfinite(product->localizedPrice) || product->localizedPrice < 0) {
        return std::nullopt;
    }
    // The precision is passed to the format as an argument: 4.99 in USD reads "4.99 USD", and 480
    // in JPY reads "480 JPY".
    const int decimals = HasNoMinorUnit(product->isoCurrencyCode) ? 0 : 2;
    std::string text = fmt::format("{:.{}f}", product->localizedPrice, decimals);
    if (!product->isoCurrencyCode.empty()) {
        text += ' ';
        text += product->isoCurrencyCode;
    }
    return text;
}

std::string Resource::GetFontIconID() const {
    if (type_ == ResType::Currency || type_ == ResType::Soft) {
        return id_;
    }
    return type_ == ResType::Ad ? "AD" : "";
}

// front() on an empty string is undefined behaviour, hence the zero character for an empty id.
char Resource::GetLetter() const { return id_.empty() ? '\0' : id_.front(); }

std::string Resource::GetUIText() const {
    // An ad has no amount worth showing, so the text of its button takes the place of the number.
    if (IsAd()) {
        return loc::Localization::GetTranslation("coinad_button").value_or("");
    }
    return Strings::ToNumberString(Amount);
}

std::string Resource::GetNameText(bool optional) const {
    const std::string term = GetNameTerm();
    // A caller that passes optional accepts a missing name; for the others it is logged, with
    // kind, id and amount to find the resource by.
    if (!optional && term.empty()) {
        LVDebug::Verify(false, LogTag::Localization,
                        Strings::Format("Resource display name could not be discerned: {0} {1} x{2} (missing catalog item?)",
                                        engine::EnumName(type_), Strings::Quoted(id_), Amount));
        return "";
    }
    return loc::Localization::GetTranslation(term).value_or("");
}

std::string Resource::GetNameTerm() const {
    // Has to come before the currency rule: letter XP is a soft currency and would otherwise get a
    // separate term for each letter.
    if (IsLetterXP()) {
        return "Items/letter_xp";
    }
    const auto currencyTerm = [this](const std::string& suffix) {
        // Amount 1 gives "Items/currency_" and the suffix; any other amount, 0 included, gives
        // "Items/currencies_" and the suffix.
        return std::string("Items/currenc") + (Amount == 1 ? "y" : "ies") + "_" + suffix;
    };
    if (const CatalogItemsManager* catalogue = Catalogue()) {
        // Looked up by id whatever the kind, unlike GetCatalogItem. A consumable that stands for a
        // soft currency is named after that currency, which is its ItemClass, and not by its own
        // item term.
        const auto item = catalogue->GetCatalogItem(id_);
        if (item && item->IsConsumableForSoftCurrency()) {
            return currencyTerm(item->ItemClass);
        }
    }
    if (type_ == ResType::Currency || type_ == ResType::Soft) {
        return currencyTerm(id_);
    }
    if (type_ == ResType::CatalogItem) {
        const auto item = GetCatalogItem();
        return item ? item->GetNameTerm() : "";
    }
    return "";
}

std::string Resource::ToString() const {
    // Real money and ads are tested ahead of the kind because both can be recognised by id alone.
    if (IsRealMoney()) {
        return "RM " + id_;
    }
    if (IsAd()) {
        return "AD " + id_;
    }
    if (type_ == ResType::Chest || type_ == ResType::StickerAward) {
        std::string text(engine::EnumName(type_));
        // Three chests read "Chest 3" and a single one "Chest"; the id is not part of the text.
        return Amount >= 2 ? text + " " + std::to_string(Amount) : text;
    }
    // Only an amount of exactly 1 is left out, so an empty entry still shows as "avatar_fox x0".
    return Amount == 1 ? id_ : id_ + " x" + std::to_string(Amount);
}

ui::Sprite* Resource::GetIcon() const {
    // An icon found under the id itself wins over all the rules by kind below.
    if (ui::Sprite* icon = SpriteProvider::FindResourceIcon(id_)) {
        return icon;
    }
    if (type_ == ResType::CatalogItem) {
        const auto item = GetCatalogItem();
        if (!item) {
            return nullptr;
        }
        // Train parts and units are not shown by their own pictures here; one shared icon stands
        // for outfits and another for everything else on the train.
        const bool trainItem =
            item->ItemClass == CatalogItemsManager::TrainUnitPart || item->ItemClass == CatalogItemsManager::TrainUnit;
        if (trainItem) {
            const bool outfit = id_.find("_outfit") != std::string::npos;
            return SpriteProvider::FindInAtlas(outfit ? "bar_icon_outfit" : "bar_icon_partsbox", "task_icons");
        }
        return GetBigIcon();
    }
    if (type_ == ResType::StickerAward) {
        return SpriteProvider::FindInAtlas("bar_icon_souvenir_chest", "task_icons");
    }
    return nullptr;
}

ui::Sprite* Resource::GetBigIcon() const {
    // Letter XP and ad credits have their own pictures or none; no generic big sprite stands in for them.
    if (type_ == ResType::Soft && IsLetterXP()) {
        return SpriteProvider::FindInAtlas("orb", "new_shop");
    }
    if (type_ == ResType::Soft && IsAdId()) {
        return SpriteProvider::FindResourceIcon(id_);
    }
    // The picture chosen by kind comes first, and only without one is a sprite named after the id
    // tried.
    if (ui::Sprite* sprite = GetBigIconOfKind()) {
        return sprite;
    }
    return LVAddressables::LoadAssetSprite("BigSprites/" + id_, false);
}

ui::Sprite* Resource::GetBigIconOfKind() const {
    switch (type_) {
        case ResType::Currency:
            if (IsDiamonds()) {
                return SpriteProvider::FindInAtlas("icon_diamond_big", "dialog");
            }
            if (IsCoins()) {
                return SpriteProvider::FindInAtlas("icon_coin_big", "dialog");
            }
            if (IsHint()) {
                // Drops the first character of the hint id and lets the rest complete the address.
                return LVAddressables::LoadAssetSprite("level_start_dialog/icon_hint" + id_.substr(1));
            }
            return nullptr;
        case ResType::CatalogItem: {
            const auto item = GetCatalogItem();
            return item ? item->GetBigSprite() : nullptr;
        }
        case ResType::Soft:
            if (IsVizurXP() || IsXPRation()) {
                return SpriteProvider::FindInAtlas("xp_icon_big", "vizur_xp");
            }
            return IsFriendXP() ? SpriteProvider::FindInAtlas("friend_reward", "friends") : nullptr;
        case ResType::StickerAward:
            return GetStickerSprite();
        default:
            return nullptr;
    }
}

// "collection+page+sticker": the sticker's picture on its page of the album.
ui::Sprite* Resource::GetStickerSprite() const {
    const auto award = SplitStickerAwardID(id_);
    if (!award) {
        return nullptr;
    }
    // Pages count from 0 in the id but from 1 in the address: "rome+0+2" loads
    // "collections/rome/page1" and takes the sticker at index 2. The addition is done in 64 bits
    // because the id may hold the largest 32-bit page.
    const std::string address =
        "collections/" + award->collection + "/page" + std::to_string(std::int64_t{award->page} + 1);
    const auto* view = LVAddressables::LoadAssetGameObject<CollectionPageView>(address);
    // The index comes from the id and may not fit the page that was loaded. SplitStickerAwardID
    // has already refused negative values, so the cast cannot turn one into a huge index.
    if (view == nullptr || static_cast<std::size_t>(award->sticker) >= view->m_Stickers.size()) {
        return nullptr;
    }
    const auto& stickerView = view->m_Stickers[static_cast<std::size_t>(award->sticker)];
    return stickerView && stickerView->m_Image ? stickerView->m_Image->sprite().Get() : nullptr;
}

ui::Sprite* Resource::GetShopIcon() const {
    if (type_ == ResType::Currency || type_ == ResType::Soft) {
        if (IsLetterXP()) {
            return SpriteProvider::FindInAtlas("orb", "new_shop");
        }
        // The heap is a separate sprite whose name ends in "_many", so each currency that
        // IsLargeShopAmount accepts needs one in the atlas.
        const std::string heap = IsLargeShopAmount() ? "_many" : "";
        return SpriteProvider::FindInAtlas("currency_" + Strings::ToLowercase(id_) + heap, "new_shop");
    }
    if (type_ == ResType::CatalogItem) {
        const auto item = GetCatalogItem();
        return item ? item->GetBigSprite() : nullptr;
    }
    return GetBigIcon();
}

// Shop widgets show a heap rather than a single coin, gem or hint from these amounts on.
bool Resource::IsLargeShopAmount() const {
    return (IsCoins() && Amount >= 150) || (IsDiamonds() && Amount >= 80) || (id_ == HINT1 && Amount >= 50);
}

// Works by exclusion. Chests are never shown and other kinds that are not catalogue items always
// are; items drop out when they are unknown to the catalogue, a story or a key, and features then
// have to pass further tests.
bool Resource::IsForRewardScreen() const {
    if (type_ == ResType::Chest) {
        return false;
    }
    if (type_ != ResType::CatalogItem) {
        return true;
    }
    const auto item = GetCatalogItem();
    if (!item || item->ItemClass == CatalogItemsManager::Story || item->ItemClass == CatalogItemsManager::Key) {
        return false;
    }
    if (item->ItemClass != CatalogItemsManager::Feature) {
        return true;
    }
    if (FeatureID::LevelIntroductionFeatures.contains(id_) || FeatureID::NoRewardScreenFeatures.contains(id_)) {
        return false;
    }
    if (IsDefaultPlayerFeature()) {
        return false;
    }
    // A feature is only announced when there is a picture for it. This comes last because it may
    // have to load one, while the tests above compare ids.
    return id_.find("milestones_") == std::string::npos && GetBigIcon() != nullptr;
}

// Features every player starts with need no announcement.
bool Resource::IsDefaultPlayerFeature() const {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData || !titleData->DefaultPlayer()) {
        return false;
    }
    const auto& features = titleData->DefaultPlayer()->features;
    // Only the ids are compared, so the kind of a configured entry does not matter.
    return std::any_of(features.begin(), features.end(), [this](const ResourcePtr& f) { return f && f->id_ == id_; });
}

void Resource::Pay(const std::string& atLocation, const std::string& inCategory, const std::string& forItem,
                   const std::function<void(bool)>& onPaymentDone) const {
    // The callback is optional, and calling an empty std::function would throw.
    const auto done = [&onPaymentDone](bool paid) {
        if (onPaymentDone) {
            onPaymentDone(paid);
        }
    };
    // A negative price would pay the player; malformed configuration must not turn a price into a gift.
    if (Amount <= 0) {
        // The refusal comes before any event is sent or balance touched, and the caller still
        // hears of it through the callback.
        done(false);
        return;
    }
    UserData& user = UserData::Instance();
    switch (type_) {
        case ResType::Currency:
            SendPayEvents(atLocation, inCategory, forItem);
            done(user.Currency->PayCurrency(*this));
            return;
        case ResType::CatalogItem:
            SendPayEvents(atLocation, inCategory, forItem);
            done(user.Inventory->PayAmount(id_, Amount));
            return;
        case ResType::Soft:
            // Soft currency is paid without the spending events that the two kinds above send.
            done(user.SoftCurrency->PayCurrency(*this));
            return;
        case ResType::Ad:
            // The callback itself is handed to the ad payment instead of being called here.
            RewardedAdPayment::Show(Amount, atLocation, onPaymentDone);
            return;
        default:
            return;
    }
}

// One payment is told twice: to analytics with location, category and item, and to the listeners
// of CurrencySpent with the category only.
void Resource::SendPayEvents(const std::string& atLocation, const std::string& inCategory,
                             const std::string& forItem) const {
    SendPayEvent(atLocation, inCategory, forItem);
    ModelEvents::CurrencySpent()(id_, Amount, inCategory);
}

void Resource::SendEarnEvent(const std::string& atLocation, const std::string& source) const {
    // Granting with an empty location suppresses the earn event; the grant itself goes ahead.
    if (!atLocation.empty()) {
        ModelEvents::CurrencyEarned()(id_, Amount, atLocation, source);
    }
}

namespace {

// What a payment's event tells of the player: progress and both balances, not the level or backend fields.
constexpr AppsFlyerContent kPayEventContent =
    AppsFlyerContent::BasicProgress | AppsFlyerContent::SoftBalance | AppsFlyerContent::HintBalance;

}  // namespace

void Resource::SendPayEvent(const std::string& atLocation, const std::string& inCategory,
                            const std::string& forItem) const {
    AFData data;
    data["currency"] = id_;
    data["amount"] = std::int64_t{Amount};
    data["from_location"] = atLocation;
    data["category"] = inCategory;
    data["item"] = forItem;
    AnalyticsEvents::Send()("spent_currency", kPayEventContent, data);
}

// Returns what was granted, or nullptr when nothing was. PiggyBankState::CollectPiggyBank relies
// on this to decide which savings it may empty. Real money, ads, chests and sticker awards have no
// balance to add to and end in the default branch.
ResourcePtr Resource::Grant(const std::string& atLocation, const std::string& source,
                            bool forInitialization) const {
    UserData& user = UserData::Instance();
    switch (type_) {
        case ResType::Currency: {
            SendEarnEvent(atLocation, source);
            ResourcePtr granted = Copy();
            user.Currency->GrantCurrency(*granted);
            AfterCurrencyGrant(*granted, atLocation, source);
            return granted;
        }
        case ResType::CatalogItem:
            return GrantCatalogItem(atLocation, source, forInitialization);
        case ResType::Soft: {
            // The manager's result, not this resource, is reported and returned, so the events and
            // the caller see the amount it gives back.
            ResourcePtr granted = user.SoftCurrency->GrantCurrency(*this);
            AfterCurrencyGrant(*granted, atLocation, source);
            return granted;
        }
        default:
            return nullptr;
    }
}

ResourcePtr Resource::GrantCatalogItem(const std::string& atLocation, const std::string& source,
                                       bool forInitialization) const {
    SendEarnEvent(atLocation, source);
    CatalogItemsManager* catalogue = Catalogue();
    // A missing catalogue and a refused grant look the same to the caller, and neither reaches
    // ResourceGranted below.
    if (!catalogue || !catalogue->GrantItem(id_, Amount, atLocation, source, forInitialization)) {
        return nullptr;
    }
    ResourcePtr granted = Copy();
    UserData::Instance().Events->ResourceGranted(*granted, atLocation, source);
    return granted;
}

// The shared ending of currency and soft-currency grants: first the analytics event, then the
// season events' data. Catalogue items do not pass through here; GrantCatalogItem informs the
// events itself.
void Resource::AfterCurrencyGrant(const Resource& granted, const std::string& atLocation,
                                  const std::string& source) {
    CatalogItemsManager::SendGrantItemEvent(granted.id_, granted.Amount, "currency", atLocation, source);
    UserData::Instance().Events->ResourceGranted(granted, atLocation, source);
}

void Resource::ToWindows() {
    if (IsUnsupportedWindowsFeature()) {
        // Replaced by a flat 200 coins. The resource is coins from here on, so the diamond rule
        // below does not apply to it a second time.
        SetType(ResType::Currency);
        SetID(std::string(COINS));
        Amount = 200;
    }
    if (type_ == ResType::Currency && IsDiamonds()) {
        SetID(std::string(COINS));
        // One diamond is worth 100 coins, so 5 become 500. The product of 30 million would be 3
        // billion, which does not fit, and is held at the 32-bit maximum.
        Amount = MultiplyClamped(Amount, 100);
    }
}

void Resource::AddResourceToList(ResourceList& list, const Resource& add) {
    for (const auto& entry : list) {
        if (entry && entry->type_ == add.type_ && entry->id_ == add.id_) {
            // The sum is written into the entry already in the list, so everyone who shares that
            // resource sees the new amount.
            entry->Amount = ClampToInt32(static_cast<std::int64_t>(entry->Amount) + add.Amount);
            return;
        }
    }
    // A copy is stored so that later additions to this list do not change the resource that was
    // passed in.
    list.push_back(add.Copy());
}

ResourceList& Resource::MergeResourceLists(ResourceList& target, const ResourceList& items) {
    for (const auto& item : items) {
        // Empty entries are skipped, so target gains none from items.
        if (item) {
            AddResourceToList(target, *item);
        }
    }
    return target;
}

// Starting from an empty list makes each entry a copy, which leaves the given resources untouched.
// 2 coins, 1 diamond and 3 coins become 5 coins and 1 diamond, in order of first appearance.
ResourceList Resource::CompoundResourceList(const ResourceList& items) {
    ResourceList compound;
    return MergeResourceLists(compound, items);
}

ResourceList Resource::ReplaceForWindows(const ResourceList& list) {
    ResourceList replaced;
    for (const auto& entry : list) {
        if (entry) {
            // Bundles are opened before anything is converted, because ToWindows looks only at a
            // resource's own kind and id and would miss diamonds or features inside a bundle.
            for (const ResourcePtr& part : entry->Unbundle(false)) {
                replaced.push_back(part);
            }
        }
    }
    for (const auto& entry : replaced) {
        entry->ToWindows();
    }
    return replaced;
}

// The coroutine keeps only the this pointer, so the resource has to stay alive for as long as the
// result is being walked.
engine::Generator<ResourcePtr> Resource::Unbundle(bool includeSelf) const { return UnbundleWithin(includeSelf, {}); }

// `expanding` holds the bundles being expanded further up: a catalogue whose bundle contains itself
// (directly or through others) yields the repeated bundle as a plain item instead of recursing forever.
engine::Generator<ResourcePtr> Resource::UnbundleWithin(bool includeSelf, std::vector<std::string> expanding) const {
    const auto item = GetCatalogItem();
    const bool isBundle = item && item->Bundle.has_value() &&
                          std::find(expanding.begin(), expanding.end(), id_) == expanding.end();
    ResourcePtr self = Self();
    // Anything that cannot be opened stands for itself; a bundle appears beside its contents only
    // on request.
    if (!isBundle || includeSelf) {
        co_yield self;
    }
    if (!isBundle) {
        co_return;
    }
    for (const auto& [code, count] : item->Bundle->BundledVirtualCurrencies) {
        // The bundle's amount multiplies its currency: 3 bundles with 50 each yield one resource
        // of 150.
        ResourcePtr currency = Make(ResType::Currency, MultiplyClamped(Amount, count), code);
        co_yield currency;
    }
    expanding.push_back(id_);
    for (const auto& bundled : item->Bundle->BundledItems) {
        // Held in this coroutine's frame during the inner loop, as the child's own coroutine does
        // not keep it alive.
        const ResourcePtr child = Make(ResType::CatalogItem, 1, bundled);
        // Nested bundles yield their contents without themselves. Each child receives its own copy
        // of expanding, so a bundle that occurs twice side by side is opened both times, and only
        // one found inside itself is not.
        for (const ResourcePtr& part : child->UnbundleWithin(false, expanding)) {
            co_yield part;
        }
    }
    for (const ResourcePtr& soft : item->SoftCurrencyItems) {
        co_yield soft;
    }
}

// A resource made on the stack has no owner to share; its parts then carry a copy of it.
ResourcePtr Resource::Self() const {
    // weak_from_this is empty when no shared_ptr owns the resource. Where there is an owner, the
    // result is this very resource and not a copy, so a change to the yielded part is a change to
    // the original.
    if (auto self = std::const_pointer_cast<Resource>(weak_from_this().lock())) {
        return self;
    }
    return Copy();
}

void Resource::SetKeyed(ResType type, std::string id, std::int32_t amount) {
    // Kind and id go through the setters so that the cached catalogue item is dropped with them.
    SetType(type);
    SetID(std::move(id));
    Amount = amount;
}

// A letter-XP key ({"e_xp": 5}) may stand anywhere in the object; the first one found wins. Then the
// kind is inferred from the id where the keys left it open.
void Resource::PostDeserialization(const serial::Doc& raw) {
    for (auto it = raw.begin(); it != raw.end(); ++it) {
        if (IsLetterXP(it.key())) {
            SetKeyed(ResType::Soft, it.key(), serial::FromJson<std::int32_t>(it.value()));
            break;
        }
    }
    // Also runs after a letter-XP key was found; the kind is Soft by then, and the rules leave it
    // as it is.
    InferKindFromID();
}

void Resource::InferKindFromID() {
    // Ids of two characters are settled in this block, which always returns, so the test for
    // capital letters further down never turns a short currency id into a catalogue item.
    if (id_.size() == 2) {
        if (type_ != ResType::Currency && (IsCoins() || IsDiamonds() || IsHint())) {
            // Only the kind is corrected. The amount stays as it was read, so 0 coins remain 0,
            // unlike with SetInferredKind.
            SetType(ResType::Currency);
        } else if (id_ == REAL_MONEY) {
            SetInferredKind(ResType::RealMoney);
        }
        return;
    }
    // A kind already given as Soft is trusted over the id.
    if (type_ == ResType::Soft) {
        return;
    }
    if (IsLetterXP() || IsVizurXP() || IsFriendXP() || __deprecated__IsLetterUpgrade__deprecated__(id_)) {
        SetInferredKind(ResType::Soft);
    } else if (IsAvatar()) {
        SetInferredKind(ResType::CatalogItem);
    } else if (type_ == ResType::Currency && !IsAllUpperOrUnderscore(id_)) {
        // "hints_hint1" read as a currency becomes a catalogue item because of its small letters
        // and digit, while an id of capitals and underscores stays a currency.
        SetInferredKind(ResType::CatalogItem);
    }
}

// An inferred kind counts its items: an item named without an amount is one item.
void Resource::SetInferredKind(ResType type) {
    SetType(type);
    // An amount of 0 or less becomes 1; 5 stays 5.
    Amount = std::max(Amount, 1);
}

std::optional<serial::Json> Resource::CustomSerialize() const {
    // Real money and ads go first because they are recognised by id as well as by kind: an ad id
    // of the kind Soft would otherwise be written as a balance.
    if (IsRealMoney()) {
        return serial::Json{{"RM", id_}};
    }
    if (IsAd()) {
        return serial::Json{{"AD", id_}};
    }
    switch (type_) {
        case ResType::Currency:
        case ResType::Soft:
            // The id itself is the key, as in {"e_xp": 5}, the form in which PostDeserialization
            // finds letter XP again.
            return serial::Json{{id_, Amount}};
        case ResType::CatalogItem:
            if (Amount == 1) {
                // A single item is written by id alone; Amount appears only when it differs from
                // 1.
                return serial::Json{{"ID", id_}};
            }
            return serial::Json{{"Amount", Amount}, {"ID", id_}};
        default:
            // Chests, sticker awards and None have no short form.
            return std::nullopt;
    }
}

SERIAL_DEFINE(Resource)
