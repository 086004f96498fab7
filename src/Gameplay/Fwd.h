#pragma once

// The classes of Gameplay/ by name only, for headers that hold or pass them without looking inside.

class AutoWordHints;
class GridTile;
class HintButton;
class HintLevel;
class HintPowerOrb;
class HintRing;
class LevelManager;
class Mission;
class RewardedVideoHintButton;
class WordHints;
