/*
 * Picks the sprite from the list by the wrapped index.
 */
#include "Utilities/FrameAnimation.h"

#include "Utilities/Lists.h"

engine::Ref<ui::Sprite> FrameAnimation::GetFrame(int idx) { return Lists::Mod(m_Frames, idx); }
