#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/ResType.h"
#include "Platform/Engine/Generator.h"
#include "Platform/Json/Record.h"

class LTCatalogItem;
class Resource;

namespace ui {
class Sprite;
}
namespace sdk::store {
struct Product;
}

using ResourcePtr = std::shared_ptr<Resource>;
using ResourceList = std::vector<ResourcePtr>;

// The one value type of the economy: every price and reward is a kind, an id and an amount. Resources are
// shared by reference (configuration records keep theirs for the whole run), so nothing here changes a
// resource it was asked to grant: a grant that has to lower an amount lowers it on the copy it returns.
class Resource : public std::enable_shared_from_this<Resource> {
public:
    static constexpr std::string_view REAL_MONEY = "RM";
    static constexpr std::string_view COINS = "CO";
    static constexpr std::string_view DIAMONDS = "DI";
    static constexpr std::string_view HINT1 = "H1";
    static constexpr std::string_view HINT2 = "H2";
    static constexpr std::string_view HINT3 = "H3";
    static constexpr std::string_view HINT4 = "H4";
    static constexpr std::string_view HINT5 = "H5";
    static constexpr std::string_view COIN_AD = "coin_ad";
    static constexpr std::string_view XP_RATION_AD = "xp_ration_ad";
    static constexpr std::string_view XP = "xp";
    static constexpr std::string_view XP_RATION = "xp_ration";
    static constexpr std::string_view VIP_XP = "vip_xp";
    static constexpr std::string_view FRIEND_XP = "friend_xp";
    static constexpr std::string_view RAINBOW = "rainbow";
    static constexpr std::string_view HEXLEY = "hexley";
    static constexpr std::string_view NO_FORCED_ADS = "no_forced_ads";

    Resource();
    Resource(ResType type, std::int32_t amount, std::string id);
    virtual ~Resource() = default;

    static ResourcePtr Make(ResType type, std::int32_t amount, std::string id);
    ResourcePtr Copy() const;

    ResType Type() const { return type_; }
    void SetType(ResType type);
    ResType ResourceType() const { return type_; }
    void SetResourceType(ResType type) { SetType(type); }
    const std::string& ID() const { return id_; }
    void SetID(std::string id);

    std::int32_t Amount = 0;

    // Id rules.
    static bool IsCoins(std::string_view id);
    static bool IsDiamonds(std::string_view id);
    static bool IsHint(std::string_view id);
    static bool IsVizurXP(std::string_view id);
    static bool IsXPRation(std::string_view id);
    static bool IsFriendXP(std::string_view id);
    static bool IsLetterXP(std::string_view id);
    static bool __deprecated__IsLetterUpgrade__deprecated__(std::string_view id);
    static bool IsTopBarCurrency(std::string_view id);
    static bool IsAdId(std::string_view id);
    static bool IsSoftCurrencyId(std::string_view id);
    bool IsCoins() const { return IsCoins(id_); }
    bool IsDiamonds() const { return IsDiamonds(id_); }
    bool IsHint() const { return IsHint(id_); }
    bool IsVizurXP() const { return IsVizurXP(id_); }
    bool IsXPRation() const { return IsXPRation(id_); }
    bool IsFriendXP() const { return IsFriendXP(id_); }
    bool IsLetterXP() const { return IsLetterXP(id_); }
    bool IsTopBarCurrency() const { return IsTopBarCurrency(id_); }
    bool IsAdId() const { return IsAdId(id_); }
    bool IsSoftCurrencyId() const { return IsSoftCurrencyId(id_); }
    bool IsAvatar() const;
    bool IsRealMoney() const;
    bool IsAd() const;
    bool IsSticker() const { return type_ == ResType::StickerAward; }
    bool IsFree() const;
    bool IsUnsupportedWindowsFeature() const;

    // Catalogue-class tests: false when the id has no catalogue item.
    bool IsCustomizationItem() const;
    bool IsOutfit() const;
    bool IsTrainPart() const;
    bool IsWagon() const;
    bool IsFeature() const;
    bool IsLandmark() const;
    bool IsStory() const;
    bool IsCap() const;
    bool IsItemOfClass(std::string_view classId) const;
    bool IsBundle() const;

    // Queries.
    std::shared_ptr<LTCatalogItem> GetCatalogItem() const;
    std::int32_t GetAmountOfKind() const { return GetAmountOfKind(type_, id_); }
    static std::int32_t GetAmountOfKind(ResType type, const std::string& id);
    bool DoesCurrencyExist() const;
    bool CanPay() const;
    bool IsOfTypeToAddOnStartup() const;
    bool ShouldBeAddedOnStartup() const;
    bool AlreadyHas() const;
    std::optional<std::uint32_t> USDCent() const;
    // The store's product of this id; nothing before the store has started or for an id it does not sell.
    std::optional<sdk::store::Product> GetSystemProduct() const;
    // The product's price in the player's store currency ("4.99 EUR"); nothing without a product or for a
    // price the store cannot have meant (negative, not a number).
    std::optional<std::string> GetRealMoneyPriceText() const;
    std::string GetFontIconID() const;
    char GetLetter() const;
    // The label of a price button: the ad button's text for ads, else the amount with grouped digits.
    std::string GetUIText() const;
    std::string GetNameTerm() const;
    // The translated name; an empty term is reported as a failure unless the name is optional.
    std::string GetNameText(bool optional) const;
    std::string ToString() const;

    // Icons; nullptr when there is none (callers hide the image).
    ui::Sprite* GetIcon() const;
    ui::Sprite* GetBigIcon() const;
    ui::Sprite* GetShopIcon() const;
    // Whether a granted resource is presented on the reward screen.
    bool IsForRewardScreen() const;

    // Actions. `Pay` does not check `CanPay`; callers do. `onPaymentDone` may be empty.
    void Pay(const std::string& atLocation, const std::string& inCategory, const std::string& forItem,
             const std::function<void(bool)>& onPaymentDone) const;
    void SendPayEvent(const std::string& atLocation, const std::string& inCategory, const std::string& forItem) const;
    // Gives this resource to the player. Returns what was granted (a new object; for "xp" its amount may be
    // lower than this one's), or nullptr when nothing could be granted.
    ResourcePtr Grant(const std::string& atLocation, const std::string& source, bool forInitialization) const;
    // Rewrites this object in place into the desktop build's form.
    void ToWindows();

    // Lists. A list never takes ownership of the resource being added: entries are new objects.
    static void AddResourceToList(ResourceList& list, const Resource& add);
    static ResourceList& MergeResourceLists(ResourceList& target, const ResourceList& items);
    static ResourceList CompoundResourceList(const ResourceList& items);
    static ResourceList ReplaceForWindows(const ResourceList& list);

    // Lazily, the resource and, for a bundle, its contents: the bundle itself when asked, its currencies
    // multiplied by this amount, its items one by one (nested bundles expanded), then the catalogue item's
    // own soft-currency resources. A resource that is no bundle yields itself alone.
    engine::Generator<ResourcePtr> Unbundle(bool includeSelf) const;

    // The compact JSON form that configuration, saved sections and cloud calls share. Besides its members,
    // a resource reads several shorthand keys ({"CO": 250}, {"RM": "product"}, {"AD": "coin_ad"}...) and
    // infers the kind from the id afterwards.
    static auto SerialMembers() {
        return serial::Members(
            serial::Property("ResourceType", &Resource::ResourceType, &Resource::SetResourceType),
            serial::Field("Amount", &Resource::Amount),
            serial::Property("ID", &Resource::ID, &Resource::SetID),
            serial::Setter("RM", [](Resource& r, std::string id) { r.SetKeyed(ResType::RealMoney, std::move(id), 1); }),
            serial::Setter("AD", [](Resource& r, std::string id) { r.SetKeyed(ResType::Ad, std::move(id), 1); }),
            serial::Setter("CO", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Currency, "CO", n); }),
            serial::Setter("DI", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Currency, "DI", n); }),
            serial::Setter("H1", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Currency, "H1", n); }),
            serial::Setter("H2", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Currency, "H2", n); }),
            serial::Setter("H3", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Currency, "H3", n); }),
            serial::Setter("H4", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Currency, "H4", n); }),
            serial::Setter("H5", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Currency, "H5", n); }),
            serial::Setter("coin_ad", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Soft, "coin_ad", n); }),
            serial::Setter("xp_ration_ad",
                           [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Soft, "xp_ration_ad", n); }),
            serial::Setter("xp", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Soft, "xp", n); }),
            serial::Setter("xp_ration", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Soft, "xp_ration", n); }),
            serial::Setter("vip_xp", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Soft, "vip_xp", n); }),
            serial::Setter("friend_xp", [](Resource& r, std::int32_t n) { r.SetKeyed(ResType::Soft, "friend_xp", n); }));
    }
    SERIAL_RECORD(Resource);
    virtual void PostDeserialization(const serial::Doc& raw);
    virtual std::optional<serial::Json> CustomSerialize() const;

private:
    bool IsOfClass(std::string_view itemClass) const;
    // The "spent_currency" event, then the product-analytics spend event when the services hub exists.
    void SendPayEvents(const std::string& atLocation, const std::string& inCategory, const std::string& forItem) const;
    // The product-analytics earn event, sent before a grant whatever its outcome; only for a grant made at a
    // named place and while the services hub exists.
    void SendEarnEvent(const std::string& atLocation, const std::string& source) const;
    bool CanPaySticker() const;
    ui::Sprite* GetBigIconOfKind() const;
    ui::Sprite* GetStickerSprite() const;
    bool IsLargeShopAmount() const;
    bool IsDefaultPlayerFeature() const;
    bool CanPayAdPrice() const;
    ResourcePtr GrantCatalogItem(const std::string& atLocation, const std::string& source,
                                 bool forInitialization) const;
    void SetKeyed(ResType type, std::string id, std::int32_t amount);
    void InferKindFromID();
    void SetInferredKind(ResType type);
    static void AfterCurrencyGrant(const Resource& granted, const std::string& atLocation, const std::string& source);
    engine::Generator<ResourcePtr> UnbundleWithin(bool includeSelf, std::vector<std::string> expanding) const;
    ResourcePtr Self() const;

    ResType type_ = ResType::Currency;
    std::string id_ = std::string(COINS);
    mutable std::shared_ptr<LTCatalogItem> m_CatalogItem;
    mutable std::optional<bool> m_CachedIsOfTypeToAddOnStartup;
};
