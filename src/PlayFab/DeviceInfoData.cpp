/*
 * Collects the app version, the platform name and what uname() reports about the machine into one
 * JSON object, with PlatformName() supplying its "os" entry.
 */
#include "PlayFab/DeviceInfoData.h"

#include <sys/utsname.h>

#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Json/Json.h"
#include "PlayFab/AppVersion.h"
#include "Utilities/Strings.h"

std::string PlatformName() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer:
            return "iOS";
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::LinuxPlayer:
            break;
    }
    // Cutting "Player" out of "LinuxPlayer" leaves "Linux". A platform value without a case of its
    // own would end here too.
    return Strings::RemoveAll("LinuxPlayer", "Player");
}

serial::Doc GetDeviceInfoData() {
    utsname system{};
    // When uname() fails, the three entries read from it become empty strings, so the object has
    // the same keys either way.
    const bool known = uname(&system) == 0;
    serial::Doc info = serial::Doc::object();
    info["version"] = engine::Application::version();
    info["appVersion"] = AppVersion::CurrentText();
    info["plainVersion"] = engine::Application::version();
    info["os"] = PlatformName();
    info["platform"] = "Android";
    info["osVersion"] = known ? std::string(system.release) : std::string();
    info["deviceModel"] = known ? std::string(system.machine) : std::string();
    info["deviceType"] = "Desktop";
    info["deviceName"] = known ? std::string(system.nodename) : std::string();
    info["appsFlyerId"] = "";
    return info;
}
