#include "PlayFab/QueuedPlayFabRequest.h"

#include <algorithm>
#include <optional>

#include "Data/Config/ServerTitleData.h"
#include "Data/Economy/Resource.h"
#include "Platform/Json/Serial.h"

namespace {

// The id a total of the compact resource form names: {"ID": id, ...} or {id: amount}.
template <class J>
std::string TotalId(const J& total) {
    if (!total.is_object() || total.empty()) {
        return {};
    }
    const auto id = total.find("ID");
    if (id != total.end() && id->is_string()) {
        return id->template get<std::string>();
    }
    return total.begin().key();
}

}  // namespace

std::optional<ResourceList> QueuedPlayFabRequest::ResourcesOf(const char* key) const {
    const auto found = Params.find(key);
    if (found == Params.end() || !found->is_array()) {
        return std::nullopt;
    }
    try {
        return serial::FromJson<ResourceList>(*found);
    } catch (const serial::Error&) {
        return std::nullopt;
    }
}

bool QueuedPlayFabRequest::IsCompatible(const QueuedPlayFabRequest& other, const ServerTitleData* server) const {
    return m_Tries == 0 && !CloudscriptCallback && !OnErrorCallback && !other.CloudscriptCallback &&
           !other.OnErrorCallback && !FromOutbox && !other.FromOutbox && server && server->IsCollapsableCall(Name) && server->IsCollapsableCall(other.Name);
}

// Totals are balances before the action, not amounts: summing them reports balances the player never had.
// Before both actions, an id that this request already reports keeps its balance; an id that only the later
// request names was untouched by this one, so the later balance holds.
serial::Json QueuedPlayFabRequest::MergedTotals(const serial::Doc& mine, const serial::Doc& theirs) {
    serial::Json merged = serial::Json(mine);
    for (const auto& total : theirs) {
        const bool known = std::any_of(merged.begin(), merged.end(),
                                       [&](const serial::Json& held) { return TotalId(held) == TotalId(total); });
        if (!known) {
            merged.push_back(serial::Json(total));
        }
    }
    return merged;
}

void QueuedPlayFabRequest::MergeWith(const QueuedPlayFabRequest& other) {
    std::optional<ResourceList> rewards = ResourcesOf("rewards");
    std::optional<ResourceList> prices = ResourcesOf("prices");
    const auto totals = Params.find("totals");
    const auto otherTotals = other.Params.find("totals");
    std::optional<serial::Json> mergedTotals;
    if (totals != Params.end() && totals->is_array() && otherTotals != other.Params.end() && otherTotals->is_array()) {
        mergedTotals = MergedTotals(*totals, *otherTotals);
    }
    for (auto it = other.Params.begin(); it != other.Params.end(); ++it) {
        Params[it.key()] = it.value();
    }
    const auto accumulate = [&](const char* key, std::optional<ResourceList>& mine) {
        if (auto theirs = other.ResourcesOf(key)) {
            ResourceList merged = mine.value_or(ResourceList{});
            Resource::MergeResourceLists(merged, *theirs);
            Params[key] = serial::ToJson(merged, serial::Mode::Sparse);
        }
    };
    accumulate("rewards", rewards);
    accumulate("prices", prices);
    if (mergedTotals) {
        Params["totals"] = *mergedTotals;
    }
    // The later request's sections replaced this one's, so their counts are the later ones.
    for (const CarriedSection& later : other.Sections) {
        const auto same = std::find_if(Sections.begin(), Sections.end(),
                                       [&later](const CarriedSection& held) { return held.bit == later.bit; });
        if (same != Sections.end()) {
            *same = later;
        } else {
            Sections.push_back(later);
        }
    }
}
