#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "Platform/Sdk/ScriptedOutcomes.h"

// The attribution and deep-link SDK as the game uses it: events as text pairs, the install's attribution
// and app-open attribution reported to one listener, and the parser of the texts those reports carry.
// Events join the analytics record (sdk::analytics::LoggedEvents, marked as attribution events); tests
// script the reports through AttributionTesting.
namespace sdk::attribution {

// Keys to texts in the order the caller added them, as the SDK takes event values.
using TextPairs = nlohmann::ordered_map<std::string, std::string>;

void SendEvent(std::string_view name, const TextPairs& values);

// The four reports of the SDK, each with the text it comes with: attribution data on success, an error
// message on failure.
struct Listener {
    std::function<void(const std::string&)> onConversionDataSuccess;
    std::function<void(const std::string&)> onConversionDataFail;
    std::function<void(const std::string&)> onAppOpenAttribution;
    std::function<void(const std::string&)> onAppOpenAttributionFailure;
};

// One listener at a time; a later one replaces it.
void SetListener(Listener listener);
// Starts the SDK: the install's attribution (the conversion data) reaches the listener before this returns.
void Start();
bool IsStarted();

// One paid ad impression as the SDK takes it: the network that showed the ad, the mediation that chose it,
// the currency (ISO 4217) and the amount.
struct AdRevenueData {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currencyIso4217Code;
    double eventRevenue = 0.0;
};

void LogAdRevenue(const AdRevenueData& data, const TextPairs& additionalParameters);

// The player had their data deleted: from now on the SDK reports nothing that identifies them.
void AnonymizeUser(bool anonymize);
bool IsUserAnonymized();

// A tester's events and installs go to the SDK's sandbox, apart from the players' own.
void UseSandbox(bool sandbox);
bool IsUsingSandbox();

// The SDK's parser of a report's text: a JSON object becomes its keys with their values as text (texts as
// they are, other values in their JSON form); anything else is none.
std::optional<std::map<std::string, std::string>> ParseCallbackData(std::string_view text);

class AttributionTesting {
public:
    // What the next starts report: a scripted failure is its error message; otherwise the conversion data.
    static ScriptedOutcomes<std::string>& Conversions();
    static void SetConversionData(std::string text);
    // The app was opened through a link: the listener gets its attribution text, or the failure.
    static void OpenApp(const std::string& attributionText);
    static void FailAppOpen(const std::string& error);
    static int StartCount();

    struct LoggedAdRevenue {
        AdRevenueData data;
        TextPairs parameters;
    };
    // The ad revenue reported, oldest first.
    static const std::vector<LoggedAdRevenue>& AdRevenues();
};

}  // namespace sdk::attribution
