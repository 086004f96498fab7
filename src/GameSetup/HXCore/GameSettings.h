#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameSetup/HXCore/ServerObject.h"
#include "Platform/Json/JsonFwd.h"

// The attribution part of the remote settings; the game reads only `sendRevenueToAppsFlyer`.
struct AppsFlyerAttributionSettings {
    double systemDisableAfterHours = 0;
    double attributionWindow = 0;
    std::string conversionMethod;
    std::vector<double> conversionTable;
    std::vector<std::string> conversionTableWithStrings;
    double averageRVAdRevenue = 0;
    double averageIntAdRevenue = 0;
    bool sendDataToAppsFlyer = false;
    bool sendRevenueToAppsFlyer = false;
    std::string customEventSettings;
    double idleThresholdSeconds = 0;
};

// The publisher framework's remote game-settings document. The sections the game does not read are kept as
// the server sent them.
class GameSettings : public ServerObject {
public:
    GameSettings();
    ~GameSettings() override;

    std::string gameID;
    std::string abGroup = "default";
    AppsFlyerAttributionSettings appsFlyerAttributionSettings;

    // A section by its field name ("adSettings", "analitycsSamplingSettings", ...); an empty object when the
    // document had none.
    const serial::Doc& Section(std::string_view field) const;

    // Reads a document: a malformed text, a document that is not an object or a section of the wrong kind
    // leaves the settings as they were for that part and is listed in `Problems`.
    bool Read(std::string_view text) override;
    const std::vector<std::string>& Problems() const { return problems_; }

protected:
    // The remote key and the field it fills.
    struct Mapping {
        std::string_view key;
        std::string_view field;
    };
    // The base document maps only its own identity keys; the game's document adds its sections.
    virtual std::vector<Mapping> AddMappings() const { return {}; }

private:
    void ReadSection(const Mapping& mapping, const serial::Doc& value);
    void ReadAttribution(const serial::Doc& value);

    std::unique_ptr<serial::Doc> sections_;
    std::vector<std::string> problems_;
};

// The game's remote settings: the framework's document with the game's mapping of remote keys.
class ProjectGameSettings : public GameSettings {
protected:
    std::vector<Mapping> AddMappings() const override;
};
