#pragma once

// The classes of UI/ by name only, for headers that hold or pass them without looking inside.

class CloudTransition;
class NotificationCircle;
class SettingsController;
class TextFloater;
class TopBar;
class UIController;
