#pragma once

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"

namespace bench {

// A UI rectangle under `parent`, anchored at the parent's centre and placed by its own centre and size: what
// the benchmark screens are built of.
inline ui::RectTransform* Element(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                                  engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name)->AddComponent<ui::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    return rect;
}

}  // namespace bench
