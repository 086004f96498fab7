#pragma once

#include <vector>

#include "Platform/UI/Sprite.h"
#include "Utilities/IFrameProvider.h"

// A frame provider that lists its sprites.
class FrameAnimation : public IFrameProvider {
public:
    std::vector<engine::Ref<ui::Sprite>> m_Frames;

    int FrameCount() const override { return static_cast<int>(m_Frames.size()); }
    // The frame at idx wrapped into the list.
    engine::Ref<ui::Sprite> GetFrame(int idx) override;
    using IFrameProvider::GetFrame;
};
