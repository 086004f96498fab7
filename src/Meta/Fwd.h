#pragma once

// The classes of Meta/ by name only, for headers that hold or pass them without looking inside.

class CollectionConfig;
class CollectionPageConfig;
class CollectionPageView;
class CollectionPlayerData;
class CollectionRewardConfig;
class CollectionsConfig;
class CollectionsPlayerData;
class EventChallengeData;
class EventConfig;
class EventData;
class EventTrackConfig;
class EventsConfig;
class EventsData;
class EventsManager;
class FriendXPLevels;
class FriendsConfig;
class FriendsData;
class FriendsFeature;
class JournalConfig;
class JournalsConfig;
class MiniPlayerStats;
class PlayStoryInfo;
class StickerConfig;
class StickerView;
