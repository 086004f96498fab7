#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/Record.h"
#include "Story/ActiveTrainUnit.h"

// One train unit of the server configuration: its default look and the size of its crew in the outfit view.
class TrainUnitConfig {
public:
    std::shared_ptr<ActiveTrainUnit> defaultTrainItem;
    float characterHeight = 1.0F;

    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

    static auto SerialMembers() {
        return serial::Members(serial::Field("defaultTrainItem", &TrainUnitConfig::defaultTrainItem),
                               serial::Field("characterHeight", &TrainUnitConfig::characterHeight),
                               serial::Property("Id", &TrainUnitConfig::Id, &TrainUnitConfig::SetId));
    }
    SERIAL_RECORD(TrainUnitConfig);

private:
    std::string id_;
};

// The configured train units (title-data key "trainUnits") in title-data order.
class TrainUnitConfigs {
public:
    std::vector<std::shared_ptr<TrainUnitConfig>> TrainUnits;

    // The configuration already held for the same default type and name, else `config` itself, added with
    // an empty id set to its unit id. `config` must have a default look.
    std::shared_ptr<TrainUnitConfig> AddTrainUnit(std::shared_ptr<TrainUnitConfig> config);
    // The first configuration with that id, or nullptr.
    std::shared_ptr<TrainUnitConfig> Get(const std::string& id) const;
};
