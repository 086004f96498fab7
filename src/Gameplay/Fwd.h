#pragma once

// The classes of Gameplay/ by name only, for headers that hold or pass them without looking inside.

class LevelManager;
class Mission;
