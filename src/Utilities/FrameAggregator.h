#pragma once

#include <map>
#include <string>

#include "Platform/Assets/DataAssets.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/IFrameProvider.h"

// A frame provider that names its frames by a numbered pattern: addressable sprites, sprites of an atlas or
// built-in resources. Every frame is loaded once and kept for as long as the provider lives.
class FrameAggregator : public IFrameProvider {
public:
    // The pattern of addresses and built-in resource paths; "{0}" is the frame number.
    std::string ResourcePath;
    bool IsAddress = false;
    engine::Ref<assets::SpriteAtlas> Atlas;
    // The pattern of sprite names inside the atlas.
    std::string SpriteId;
    int FirstFrame = 1;
    int LastFrame = 1;
    // Frame index to sprite, nothing included: a frame that was not found is not looked for again.
    std::map<int, engine::Ref<ui::Sprite>> m_Cache;

    int FrameCount() const override { return LastFrame - FirstFrame + 1; }
    const std::string& PathFormat() const;
    // The frame number of an index, wrapped into the frames.
    int FrameID(int idx) const;
    std::string GetPath(int idx) const;
    engine::Ref<ui::Sprite> GetFrame(int idx) override;
    using IFrameProvider::GetFrame;

private:
    ui::Sprite* Load(int idx) const;
};
