#pragma once

// The classes of Gameplay/ by name only, for headers that hold or pass them without looking inside.

class BottomVariationBanner;
class CollectionGameplay;
class CollectionGameplayDetails;
class ComboMeter;
class GridTile;
class IngameCollectionCurrencyWidget;
class LetterOrb;
class LetterStyler;
class LevelGameplayHooks;
class LevelManager;
class LevelVariationGameplay;
class Mission;
class MissionWidget;
class ProgressCacheTriggers;
class WordFrame;
class WordsToSend;
struct LevelContext;
