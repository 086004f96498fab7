/*
 * Finds a sprite for a frame index: the index is wrapped to a frame number, formatted into a path
 * and loaded from an address, atlas or resource.
 */
#include "Utilities/FrameAggregator.h"

#include "Platform/Assets/Resources.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/Maths.h"
#include "Utilities/Strings.h"

// IsAddress wins over an atlas, in the same order as in Load.
const std::string& FrameAggregator::PathFormat() const { return IsAddress || !Atlas ? ResourcePath : SpriteId; }

// With frames 5 to 8, index 5 gives frame 6.
int FrameAggregator::FrameID(int idx) const { return FirstFrame + Maths::Mod(idx, FrameCount()); }

std::string FrameAggregator::GetPath(int idx) const { return Strings::Format(PathFormat(), FrameID(idx)); }

engine::Ref<ui::Sprite> FrameAggregator::GetFrame(int idx) {
    if (auto cached = m_Cache.find(idx); cached != m_Cache.end()) {
        return cached->second;
    }
    return m_Cache[idx] = Load(idx);
}

ui::Sprite* FrameAggregator::Load(int idx) const {
    const std::string path = GetPath(idx);
    if (IsAddress) {
        return LVAddressables::LoadAssetSprite(path, true);
    }
    if (const assets::SpriteAtlas* atlas = Atlas.Get()) {
        return atlas->GetSprite(path);
    }
    return assets::Resources::Load<ui::Sprite>(path);
}
