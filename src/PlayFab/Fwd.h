#pragma once

// The classes of PlayFab/ by name only, for headers that hold or pass them without looking inside.

struct PendingCloudCall;
class PlayFabManager;
class PlayFabProvider;
struct PlayerDataResult;
class PurchaseManager;
class ServerSettings;
