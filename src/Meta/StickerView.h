#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/Image.h"

// One sticker on a collection page; its image shows the sticker's picture.
class StickerView : public engine::Script {
public:
    engine::Ref<ui::Image> m_Image;
};
