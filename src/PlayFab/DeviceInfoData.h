#pragma once

#include "Platform/Json/JsonFwd.h"

// The device information every cloud call carries as "appInfo", in its fixed key order.
serial::Doc GetDeviceInfoData();
