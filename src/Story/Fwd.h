#pragma once

// The classes of Story/ by name only, for headers that hold or pass them without looking inside.

class ActiveTrainUnit;
struct CustomizationPart;
class TrainUnitConfig;
class TrainUnitConfigs;
struct TrainUnitState;
class TrainUnitsData;
