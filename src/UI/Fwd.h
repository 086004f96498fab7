#pragma once

// The classes of UI/ by name only, for headers that hold or pass them without looking inside.

class CloudTransition;
class NotificationCircle;
class ReadNewsData;
class SettingsController;
class SpriteProvider;
class TextFloater;
class TopBar;
class UIController;
