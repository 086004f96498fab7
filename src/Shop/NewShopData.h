#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/SegmentValue.h"
#include "Platform/Engine/Event.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Record.h"
#include "Utilities/IDItem.h"

// One store product the shop sells for real money, with its price in US cents.
class NewShopIAPData {
public:
    std::string id;
    std::uint32_t usd_cent = 0;

    static auto SerialMembers() {
        return serial::Members(serial::Field("id", &NewShopIAPData::id),
                               serial::Field("usd_cent", &NewShopIAPData::usd_cent));
    }
    SERIAL_RECORD(NewShopIAPData);
};

// One widget of the shop: where it is placed and how it ranks. Its offers, views and appearance rules are
// kept in `raw`, the widget's whole object, for the shop screens that read them.
class NewShopWidgetData : public IDItem {
public:
    // The rank of a widget that gives no `order` or `priority` (0 counts as none): after every ranked one.
    static constexpr float Unranked = 2147483648.0f;
    static constexpr std::int32_t Unlisted = std::numeric_limits<std::int32_t>::max();

    std::string category;
    SegmentValue<float> priority;
    float order = 0;
    // Set for a widget of a language's own list: it is found by id only while that language is current.
    std::string language;
    serial::Json raw = serial::Json::object();

    // Where the section that placed the widget last lists it; Unlisted when that section does not list it.
    std::int32_t OrderInSection = 0;
    // 1-based place in the shop's `priorities`, Unlisted when not there; 0 while the shop has none.
    std::int32_t OrderInGlobalPriorities = 0;

    float Priority() const;
    float Order() const;
    // The id is this widget's and its language, if it has one, is the current one.
    bool Matches(std::string_view widgetID) const;

    void PostDeserialization(const serial::Doc& document);

    static auto SerialMembers() {
        using T = NewShopWidgetData;
        return serial::Members(serial::Field("id", &T::id), serial::Field("category", &T::category),
                               serial::Field("priority", &T::priority), serial::Field("order", &T::order),
                               serial::Field("language", &T::language));
    }
    SERIAL_RECORD(NewShopWidgetData);
};

using ShopWidgetPtr = std::shared_ptr<NewShopWidgetData>;

// A section of a tab: the widgets it lists by id, and every widget of its category.
class NewShopSectionData : public IDItem {
public:
    std::vector<std::string> widgets;
    std::string category;
    // The section's widgets in display order, filled by CacheSectionWidgets.
    std::vector<ShopWidgetPtr> WidgetsDatas;

    // Places the listed widgets (the first of each id that matches), then the widgets of the category, and
    // sorts them with NewShopData::CompareOrder.
    void CacheSectionWidgets(const std::vector<ShopWidgetPtr>& allWidgetDatas);

    static auto SerialMembers() {
        using T = NewShopSectionData;
        return serial::Members(serial::Field("id", &T::id), serial::Field("widgets", &T::widgets),
                               serial::Field("category", &T::category));
    }
    SERIAL_RECORD(NewShopSectionData);
};

using ShopSectionPtr = std::shared_ptr<NewShopSectionData>;

// A tab of the shop and the sections it shows, in order.
class NewShopTabData : public IDItem {
public:
    std::vector<std::string> sections;
    // The sections of `sections` that exist, filled by CacheTabSections.
    std::vector<ShopSectionPtr> Sections;

    void CacheTabSections(const std::vector<ShopSectionPtr>& allSectionDatas);

    static auto SerialMembers() {
        using T = NewShopTabData;
        return serial::Members(serial::Field("id", &T::id), serial::Field("sections", &T::sections));
    }
    SERIAL_RECORD(NewShopTabData);
};

// The shop configuration (title-data key "shop"): its tabs, sections and widgets, the widgets' global
// priority order, and its store products. Records are shared: a widget placed by two sections is one object.
class NewShopData {
public:
    std::vector<std::shared_ptr<NewShopTabData>> tabs;
    std::vector<ShopSectionPtr> sections;
    std::vector<std::string> priorities;
    std::vector<ShopWidgetPtr> widgets;
    std::vector<std::shared_ptr<NewShopIAPData>> iap;

    // Links tabs to their sections and sections to their widgets, and ranks the widgets by `priorities`.
    // Run once the language widget lists have been added.
    void Init();
    // Display order inside a section: order, place in the section, global priority, priority, then the ids
    // in natural order. Negative when `a` comes first.
    static int CompareOrder(const NewShopWidgetData& a, const NewShopWidgetData& b);

    // The store's products are known (or the store gave up): the screens refresh the shop's buttons, the
    // main menu's bottom buttons among them, through PurchasesInitialized. Called when the store is ready
    // and when the game has finished loading with a shop.
    static void CheckPurchasesInitialized();
    static engine::Event<>& PurchasesInitialized();

    static auto SerialMembers() {
        using T = NewShopData;
        return serial::Members(serial::Field("tabs", &T::tabs), serial::Field("sections", &T::sections),
                               serial::Field("priorities", &T::priorities), serial::Field("widgets", &T::widgets),
                               serial::Field("iap", &T::iap));
    }
    SERIAL_RECORD(NewShopData);
};
