/*
 * Stands in for the SDK with a single in-memory state: settings, the listener, scripted conversion
 * outcomes and logged ad revenue. Calls either change or read that state, and reports run the
 * listener's callback directly, so they are finished when the triggering call returns. Events take
 * another path: they go to the shared analytics record and leave nothing here. The testing class
 * works on the same state, so conversion data has to be set before the start that should report
 * it, and a listener set after a start has missed that start's report.
 */
#include "Platform/Attribution/Attribution.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Json/Serial.h"

namespace sdk::attribution {
namespace {

struct State {
    Listener listener;
    ScriptedOutcomes<std::string> conversions;
    std::string conversionData = "{}";
    int starts = 0;
    bool anonymized = false;
    bool sandbox = false;
    std::vector<AttributionTesting::LoggedAdRevenue> adRevenues;
};

State& TheState() { return engine::StaticState::Fresh<State>(); }

// A listener may leave callbacks unset; calling an empty std::function would throw, so such a
// report is dropped.
void Tell(const std::function<void(const std::string&)>& callback, const std::string& text) {
    if (callback) {
        callback(text);
    }
}

}  // namespace

void SendEvent(std::string_view name, const TextPairs& values) {
    analytics::Parameters parameters;
    for (const auto& [key, value] : values) {
        parameters[key] = value;
    }
    analytics::Record({std::string(name), std::move(parameters), analytics::Service::Attribution});
}

void SetListener(Listener listener) { TheState().listener = std::move(listener); }

void Start() {
    State& state = TheState();
    // Counted before the report goes out, so a callback that asks IsStarted already gets true; a
    // failed start counts too.
    ++state.starts;
    // Take yields the error of a scripted failure; an empty result means this start succeeds and
    // reports the conversion data.
    if (const std::optional<std::string> error = state.conversions.Take()) {
        Tell(state.listener.onConversionDataFail, *error);
        return;
    }
    Tell(state.listener.onConversionDataSuccess, state.conversionData);
}

bool IsStarted() { return TheState().starts > 0; }

void LogAdRevenue(const AdRevenueData& data, const TextPairs& additionalParameters) {
    TheState().adRevenues.push_back({data, additionalParameters});
}

void AnonymizeUser(bool anonymize) { TheState().anonymized = anonymize; }

bool IsUserAnonymized() { return TheState().anonymized; }

void UseSandbox(bool sandbox) { TheState().sandbox = sandbox; }

bool IsUsingSandbox() { return TheState().sandbox; }

// The text comes from outside the game: the shared reader refuses it when it is nested deeper than any value
// can be written back out.
std::optional<std::map<std::string, std::string>> ParseCallbackData(std::string_view text) {
    serial::Doc document;
    try {
        document = serial::ParseText(text);
    } catch (const serial::Error&) {
        return std::nullopt;
    }
    // Valid JSON is not enough: "[1]" or "5" parses but has no keys, so it gives none, while "{}"
    // gives an empty map.
    if (!document.is_object()) {
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        // A string is taken without its JSON quotes. Other values are dumped compactly:
        // {"a":"x","n":5,"b":null} gives a = x, n = 5, b = null. The replace handler keeps dump
        // from throwing on text that is not valid UTF-8.
        values[key] = value.is_string() ? value.get<std::string>()
                                        : value.dump(-1, ' ', false, serial::Doc::error_handler_t::replace);
    }
    return values;
}

ScriptedOutcomes<std::string>& AttributionTesting::Conversions() { return TheState().conversions; }

void AttributionTesting::SetConversionData(std::string text) { TheState().conversionData = std::move(text); }

void AttributionTesting::OpenApp(const std::string& attributionText) {
    Tell(TheState().listener.onAppOpenAttribution, attributionText);
}

void AttributionTesting::FailAppOpen(const std::string& error) {
    Tell(TheState().listener.onAppOpenAttributionFailure, error);
}

int AttributionTesting::StartCount() { return TheState().starts; }

const std::vector<AttributionTesting::LoggedAdRevenue>& AttributionTesting::AdRevenues() {
    return TheState().adRevenues;
}

}  // namespace sdk::attribution
