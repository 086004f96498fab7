#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Text;
}

// The banner at the bottom of the level screen that names a level's variation or the collection of a
// collection level. The level scene hands it to the variation and collection games, which fill and slide
// it; no game of either kind is built yet, so it stays as the scene makes it, hidden.
class BottomVariationBanner : public engine::Script {
public:
    engine::Ref<ui::Text> m_Label;
};
