#pragma once

// The classes of GameSetup/ by name only, for headers that hold or pass them without looking inside.

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameNotificationsManager;
class NotificationData;
struct PendingNotification;
class ServicesHandler;
class SplashLoader;

// Notification kind to the notifications of that kind, as the title data configures them.
using NotificationTable = std::map<std::string, std::vector<std::shared_ptr<NotificationData>>>;
