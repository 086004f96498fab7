/*
 * Passes the gameplay screen descriptions to ScreenRegistry in one place. Each is a constant from
 * its own nodes header; kScoreManager, for example, pairs an address with the function that
 * returns its template table. A new gameplay screen needs its own Register call here.
 */
#include "Gameplay/GameplayScreens.h"

#include "Gameplay/Dictionary/DictionaryNodes.h"
#include "Gameplay/Effects/ScoreManagerNodes.h"
#include "Gameplay/Level/GameplaySceneNodes.h"
#include "Gameplay/Missions/BoardCellNodes.h"
#include "Gameplay/WordFrame/WordFrameNodes.h"
#include "Gameplay/Words/LetterOrbNodes.h"
#include "Utilities/Screens/ScreenRegistry.h"

void RegisterGameplayScreens() {
    ScreenRegistry::Register(kDictionary);
    ScreenRegistry::Register(kDictionaryWordList);
    ScreenRegistry::Register(kDictionaryWordEntry);
    ScreenRegistry::Register(kDictionaryItem);
    ScreenRegistry::Register(kWordFrame);
    ScreenRegistry::Register(kFingerTrail);
    ScreenRegistry::Register(kScoreManager);
    ScreenRegistry::Register(kBoardCell);
    ScreenRegistry::Register(kLetterOrb);
    ScreenRegistry::Register(kGameplayScene);
}
