#pragma once

#include "Platform/Engine/Material.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/Sprite.h"

// One look of a letter orb: its picture and the materials of its letter and score labels. Any part may be
// missing; the styler fills a missing part from the look it stands in for.
struct LetterStylingInfo {
    engine::Ref<ui::Sprite> sprite;
    engine::Ref<engine::Material> letterMaterial;
    engine::Ref<engine::Material> scoreValueMaterial;
};

// The look of an orb at rest and while it is selected.
struct LetterStylingStates {
    LetterStylingInfo normal;
    LetterStylingInfo selected;
};
