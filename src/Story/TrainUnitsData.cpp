#include "Story/TrainUnitsData.h"

#include <optional>

void TrainUnitsData::FromJson(std::string_view json) {
    auto read = serial::FromText<std::optional<std::map<std::string, serial::Json>>>(json);
    if (!read) {
        return;
    }
    for (const auto& [id, state] : *read) {
        if (!state.is_object()) {
            throw serial::Error("expected an object", id);
        }
    }
    units = std::move(*read);
}

std::string TrainUnitsData::GetJson() const { return serial::ToText(units, serial::Mode::Sparse); }
