#pragma once

#include <vector>

#include "Meta/StickerView.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

// One page of a collection album, laid out in its page asset.
class CollectionPageView : public engine::Script {
public:
    // The page's stickers, in sticker order.
    std::vector<engine::Ref<StickerView>> m_Stickers;
};
