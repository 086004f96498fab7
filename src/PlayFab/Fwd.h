#pragma once

// The classes of PlayFab/ by name only, for headers that hold or pass them without looking inside.

#include <cstdint>

class LoginManager;
// The platform services a login manager signs in with (LoginManager::Services).
enum class LoginService : std::int32_t;
struct PendingCloudCall;
class PlayFabManager;
class PlayFabProvider;
class PurchaseManager;
class ServerSettings;
