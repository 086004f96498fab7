#include "Gameplay/GameplayScreens.h"

#include "Gameplay/Dictionary/DictionaryNodes.h"
#include "Gameplay/Effects/ScoreManagerNodes.h"
#include "Gameplay/WordFrame/WordFrameNodes.h"
#include "Gameplay/Level/GameplaySceneNodes.h"
#include "Platform/Assets/TemplateBuilder.h"

void RegisterGameplayScreens() {
    assets::TemplateBuilder::Register(DictionaryTemplate());
    assets::TemplateBuilder::Register(DictionaryWordListTemplate());
    assets::TemplateBuilder::Register(DictionaryWordEntryTemplate());
    assets::TemplateBuilder::Register(DictionaryItemTemplate());
    assets::TemplateBuilder::Register(WordFrameTemplate());
    assets::TemplateBuilder::Register(FingerTrailTemplate());
    assets::TemplateBuilder::Register(ScoreManagerTemplate());
    assets::TemplateBuilder::Register(GameplaySceneTemplate());
}
