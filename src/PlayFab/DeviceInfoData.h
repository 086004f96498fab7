#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"

// The platform name the calls carry as "os": "iOS", "Android", or the desktop platform's short name.
std::string PlatformName();
// The device information every cloud call carries as "appInfo", in its fixed key order.
serial::Doc GetDeviceInfoData();
