#pragma once

// The classes of Gameplay/ by name only, for headers that hold or pass them without looking inside.

class AutoWordHints;
class BottomVariationBanner;
class CollectionGameplay;
class CollectionGameplayDetails;
class ComboMeter;
class GridTile;
class HintButton;
class HintLevel;
class HintPowerOrb;
class HintRing;
class IngameCollectionCurrencyWidget;
class LetterOrb;
class LetterStyler;
class LevelGameplayHooks;
class LevelManager;
class LevelVariationGameplay;
class Mission;
class MissionWidget;
class ProgressCacheTriggers;
class RewardedVideoHintButton;
class WordFrame;
class WordHints;
class WordsToSend;
struct LevelContext;
