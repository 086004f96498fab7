/*
 * Links the shop's records by id and puts each section's widgets in display order. Init has the
 * tabs collect their sections and the sections their widgets, then numbers the widgets by the
 * global priority list. The links are shared pointers to the same objects, so a rank written to a
 * widget is seen in every section that holds it.
 */
#include "Shop/NewShopData.h"

#include <algorithm>

#include "Platform/Json/RecordCodec.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/Strings.h"

namespace {

// 0 means no rank and sorts last: ranks 2, 0 and 1 come out as 1, 2, none.
float RankOf(float value) { return value == 0 ? NewShopWidgetData::Unranked : value; }

// Works on the sign because turning a difference such as 0.5 into an int would give 0, a false
// tie.
int Sign(float difference) { return (difference > 0) - (difference < 0); }

// Compares instead of subtracting, so that no pair of values can overflow.
int Difference(std::int32_t a, std::int32_t b) { return (a > b) - (a < b); }

// Looks for the same object, not the same id: language variants may share an id and still count as
// different widgets.
bool Holds(const std::vector<ShopWidgetPtr>& list, const ShopWidgetPtr& widget) {
    return std::find(list.begin(), list.end(), widget) != list.end();
}

}  // namespace

float NewShopWidgetData::Priority() const { return RankOf(priority.Value()); }
float NewShopWidgetData::Order() const { return RankOf(order); }

bool NewShopWidgetData::Matches(std::string_view widgetID) const {
    return id == widgetID && (language.empty() || language == loc::Localization::CurrentLanguage());
}

void NewShopWidgetData::PostDeserialization(const serial::Doc& document) { raw = serial::Json(document); }

// Starts from an empty list, so it can be run again. Ids without a matching widget are skipped.
void NewShopSectionData::CacheSectionWidgets(const std::vector<ShopWidgetPtr>& allWidgetDatas) {
    WidgetsDatas.clear();
    for (const std::string& widgetID : widgets) {
        const auto found = std::find_if(allWidgetDatas.begin(), allWidgetDatas.end(),
                                        [&](const ShopWidgetPtr& widget) { return widget && widget->Matches(widgetID); });
        if (found != allWidgetDatas.end() && !Holds(WidgetsDatas, *found)) {
            WidgetsDatas.push_back(*found);
        }
    }
    // An empty category must gather nothing, or it would match every widget that has no category.
    if (!category.empty()) {
        for (const ShopWidgetPtr& widget : allWidgetDatas) {
            if (widget && widget->category == category && !Holds(WidgetsDatas, widget)) {
                WidgetsDatas.push_back(widget);
            }
        }
    }
    // Must run before the sort, which reads OrderInSection. For a list of "b", "a" and a category
    // widget "c", b gets 0, a gets 1 and c gets Unlisted, so with equal `order` they show as b, a,
    // c.
    for (const ShopWidgetPtr& widget : WidgetsDatas) {
        const auto listed = std::find(widgets.begin(), widgets.end(), widget->id);
        widget->OrderInSection =
            listed == widgets.end() ? NewShopWidgetData::Unlisted : static_cast<std::int32_t>(listed - widgets.begin());
    }
    std::stable_sort(WidgetsDatas.begin(), WidgetsDatas.end(), [](const ShopWidgetPtr& a, const ShopWidgetPtr& b) {
        return NewShopData::CompareOrder(*a, *b) < 0;
    });
}

void NewShopTabData::CacheTabSections(const std::vector<ShopSectionPtr>& allSectionDatas) {
    Sections.clear();
    for (const std::string& sectionID : sections) {
        const auto found = std::find_if(allSectionDatas.begin(), allSectionDatas.end(),
                                        [&](const ShopSectionPtr& section) { return section && section->id == sectionID; });
        if (found != allSectionDatas.end()) {
            Sections.push_back(*found);
        }
    }
}

void NewShopData::Init() {
    for (const auto& tab : tabs) {
        if (tab) {
            tab->CacheTabSections(sections);
        }
    }
    for (const auto& section : sections) {
        if (section) {
            section->CacheSectionWidgets(widgets);
        }
    }
    // Without a priority list the widgets keep their global place as it is, 0 by default.
    if (priorities.empty()) {
        return;
    }
    for (const auto& widget : widgets) {
        if (!widget) {
            continue;
        }
        const auto listed = std::find(priorities.begin(), priorities.end(), widget->id);
        widget->OrderInGlobalPriorities = listed == priorities.end()
                                              ? NewShopWidgetData::Unlisted
                                              : static_cast<std::int32_t>(listed - priorities.begin()) + 1;
    }
}

// A later key counts only when all earlier ones tie: `order` 2 against none is decided at once,
// whatever the priorities say.
int NewShopData::CompareOrder(const NewShopWidgetData& a, const NewShopWidgetData& b) {
    if (const int byOrder = Sign(a.Order() - b.Order())) {
        return byOrder;
    }
    if (const int bySection = Difference(a.OrderInSection, b.OrderInSection)) {
        return bySection;
    }
    if (const int byGlobal = Difference(a.OrderInGlobalPriorities, b.OrderInGlobalPriorities)) {
        return byGlobal;
    }
    if (const int byPriority = Sign(a.Priority() - b.Priority())) {
        return byPriority;
    }
    return Strings::AlphaNumericCompare(a.id, b.id);
}

void NewShopData::CheckPurchasesInitialized() { PurchasesInitialized().Invoke(); }

// One event for the whole run, not one per configuration object, so listeners stay subscribed when
// the shop data is replaced.
engine::Event<>& NewShopData::PurchasesInitialized() {
    static engine::Event<> event;
    return event;
}

SERIAL_DEFINE(NewShopIAPData)
SERIAL_DEFINE(NewShopWidgetData)
SERIAL_DEFINE(NewShopSectionData)
SERIAL_DEFINE(NewShopTabData)
SERIAL_DEFINE(NewShopData)
