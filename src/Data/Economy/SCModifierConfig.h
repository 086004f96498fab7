#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Json/Record.h"

class SoftCurrencyModifier;

// A soft-currency modifier definition from the title data. The plain record changes nothing; its kinds
// refill, boost or cap the target currency.
// Definitions are read as the class their "Class" key names; a record without it is the plain kind.
class SCModifierConfig : public std::enable_shared_from_this<SCModifierConfig> {
public:
    using SerialKindRoot = SCModifierConfig;
    virtual ~SCModifierConfig() = default;

    std::string Id;      // the modifier item's catalogue id
    std::string Target;  // the soft currency it acts on
    std::int32_t Amount = 0;

    // The player-side modifier this definition attaches (it keeps a reference to this definition).
    virtual std::shared_ptr<SoftCurrencyModifier> CreateData() const;
    virtual std::int32_t GetBooster() const { return 1; }
    virtual std::int32_t GetCap() const { return 0; }
    virtual std::int32_t GetCapBoost() const { return 1; }

    static auto SerialMembers() {
        return serial::Members(serial::Field("Id", &SCModifierConfig::Id),
                               serial::Field("Target", &SCModifierConfig::Target),
                               serial::Field("Amount", &SCModifierConfig::Amount));
    }
    SERIAL_RECORD(SCModifierConfig);

protected:
    std::shared_ptr<SCModifierConfig> Self() const;
};

class SCReplenisherConfig : public SCModifierConfig {
public:
    std::int32_t Interval = 0;  // seconds
    bool Anchor = false;        // refills fall on a grid counted from the install date

    std::shared_ptr<SoftCurrencyModifier> CreateData() const override;

    static auto SerialMembers() {
        return serial::Members(serial::Inherit<SCModifierConfig>(),
                               serial::Field("Interval", &SCReplenisherConfig::Interval),
                               serial::Field("Anchor", &SCReplenisherConfig::Anchor));
    }
    SERIAL_RECORD(SCReplenisherConfig);
};

class SCBoosterConfig : public SCModifierConfig {
public:
    std::int32_t GetBooster() const override { return Amount; }
    SERIAL_RECORD(SCBoosterConfig);
};

class SCCapConfig : public SCModifierConfig {
public:
    std::int32_t GetCap() const override { return Amount; }
    SERIAL_RECORD(SCCapConfig);
};

class SCCapBoosterConfig : public SCModifierConfig {
public:
    std::int32_t GetCapBoost() const override { return Amount; }
    SERIAL_RECORD(SCCapBoosterConfig);
};
