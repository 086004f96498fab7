#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Data/Config/PlayFabSegments.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/Generator.h"
#include "Platform/Json/Serial.h"

// A three-state switch for settings that may be left to the game's own choice.
enum class TriBool : std::int32_t { Unset = 0, True = 1, False = 2 };

constexpr auto EnumTable(TriBool) {
    return std::to_array<engine::EnumEntry<TriBool>>(
        {{TriBool::Unset, "Unset"}, {TriBool::True, "True"}, {TriBool::False, "False"}});
}

// A setting that may differ per backend segment and experiment of the player. Experiments win over
// segments, and within each the player's list order decides (see PlayFabSegments).
template <class T>
class SegmentValue {
public:
    SegmentValue() = default;
    SegmentValue(T plain) : value_(std::move(plain)) {}  // NOLINT: a plain T converts, as configs are written

    T Value() const {
        for (const std::string& name : PlayFabSegments::UserExperiments()) {
            for (const auto& [experiment, nested] : experiments_) {
                if (experiment == name) {
                    return nested.Value();
                }
            }
        }
        for (const std::string& name : PlayFabSegments::UserSegments()) {
            if (const auto found = segments_.find(name); found != segments_.end()) {
                return found->second;
            }
        }
        return value_;
    }

    operator T() const { return Value(); }  // NOLINT: read wherever the plain setting is expected

    // The plain value, each experiment's value for this player, then each segment's value.
    engine::Generator<T> AllValues() const {
        T plain = value_;
        co_yield plain;
        for (const auto& entry : experiments_) {
            T resolved = entry.second.Value();
            co_yield resolved;
        }
        for (const auto& entry : segments_) {
            T segment = entry.second;
            co_yield segment;
        }
    }

    std::string ToString() const { return fmt::format("{}", Value()); }

    const T& PlainValue() const { return value_; }
    const std::map<std::string, T>& Segments() const { return segments_; }
    // In name order; a list rather than a map because the entries are of this very type.
    const std::vector<std::pair<std::string, SegmentValue>>& Experiments() const { return experiments_; }

    void SetPlainValue(T plain) { value_ = std::move(plain); }
    void SetSegments(std::map<std::string, T> segments) { segments_ = std::move(segments); }
    void SetExperiment(std::string name, SegmentValue value);

private:
    T value_{};
    std::map<std::string, T> segments_;
    std::vector<std::pair<std::string, SegmentValue>> experiments_;
};

template <class T>
void SegmentValue<T>::SetExperiment(std::string name, SegmentValue value) {
    auto place = experiments_.begin();
    while (place != experiments_.end() && place->first < name) {
        ++place;
    }
    if (place != experiments_.end() && place->first == name) {
        place->second = std::move(value);
    } else {
        experiments_.emplace(place, std::move(name), std::move(value));
    }
}

namespace serial {

// Read from {"value", "segments", "experiments"}; an object with neither "value" nor "segments" (a cooldown
// table written directly, say) and any non-object are the plain value itself.
template <class T>
struct Codec<SegmentValue<T>> {
    static void Read(const Doc& document, SegmentValue<T>& out, Context& context) {
        SegmentValue<T> read;
        if (!document.is_object() || (!document.contains("value") && !document.contains("segments"))) {
            T plain{};
            Codec<T>::Read(document, plain, context);
            read.SetPlainValue(std::move(plain));
            out = std::move(read);
            return;
        }
        if (const auto found = document.find("value"); found != document.end()) {
            T plain{};
            Codec<T>::Read(*found, plain, context);
            read.SetPlainValue(std::move(plain));
        }
        if (const auto found = document.find("segments"); found != document.end()) {
            std::map<std::string, T> segments;
            Codec<std::map<std::string, T>>::Read(*found, segments, context);
            read.SetSegments(std::move(segments));
        }
        if (const auto found = document.find("experiments"); found != document.end() && !found->is_null()) {
            if (!found->is_object()) {
                throw Error("an object of experiment names was expected", "experiments");
            }
            for (const auto& [name, nested] : found->items()) {
                SegmentValue<T> experiment;
                Read(nested, experiment, context);
                read.SetExperiment(name, std::move(experiment));
            }
        }
        out = std::move(read);
    }

    static Json Write(const SegmentValue<T>& value, Context& context) {
        Json written = Json::object();
        written["value"] = Codec<T>::Write(value.PlainValue(), context);
        if (!value.Segments().empty()) {
            written["segments"] = Codec<std::map<std::string, T>>::Write(value.Segments(), context);
        }
        if (!value.Experiments().empty()) {
            Json experiments = Json::object();
            for (const auto& [name, nested] : value.Experiments()) {
                experiments[name] = Write(nested, context);
            }
            written["experiments"] = std::move(experiments);
        }
        return written;
    }

    static bool Omit(const SegmentValue<T>&, Mode) { return false; }
};

}  // namespace serial
