#pragma once

#include <functional>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/Button.h"

// What the settings screen's sources share to bind and show their controls; a missing control is skipped.
namespace settings_view {

// The button's click list replaced by the one action.
inline void Bind(const engine::Ref<ui::Button>& button, std::function<void()> action) {
    if (!button) {
        return;
    }
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (part) {
        part->gameObject()->SetActive(active);
    }
}

}  // namespace settings_view
