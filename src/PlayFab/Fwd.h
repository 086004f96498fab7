#pragma once

// The classes of PlayFab/ by name only, for headers that hold or pass them without looking inside.

struct PendingCloudCall;
class PlayFabManager;
class PlayFabProvider;
class PurchaseManager;
class ServerSettings;
