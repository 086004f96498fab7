#pragma once

// The classes of LetterPowers/ by name only, for headers that hold or pass them without looking inside.

class LetterConfig;
class LetterPowerConfig;
class LetterPowersConfig;
class LetterPowersData;
class LetterPowersLetterData;
