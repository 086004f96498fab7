#pragma once

// The classes of GameSetup/ by name only, for headers that hold or pass them without looking inside.

class GameNotificationsManager;
struct PendingNotification;
class ServicesHandler;
class SplashLoader;
