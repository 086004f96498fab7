#pragma once

// The JSON value types in full, for records that hold raw JSON as a member. Headers that only name them
// include JsonFwd.h; readers and writers include Serial.h.

#include <nlohmann/json.hpp>

#include "Platform/Json/JsonFwd.h"
