#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "UI/HolePunch.h"
#include "UI/OnboardingView.h"

// What a test reads of the tutorial dialogs the game made: the newest one alive, whether it shows, and the names
// of what its first hole is cut around.
namespace onboarding_probe {

inline OnboardingView* Newest() {
    OnboardingView* newest = nullptr;
    for (OnboardingView* view : engine::Object::FindObjectsOfType<OnboardingView>(true)) {
        if (newest == nullptr || view->GetInstanceID() > newest->GetInstanceID()) {
            newest = view;
        }
    }
    return newest;
}

inline bool Shows(const OnboardingView* view) {
    return view != nullptr && view->gameObject()->activeInHierarchy();
}

inline std::vector<std::string> FirstHoleTargets(OnboardingView& view) {
    std::vector<std::string> names;
    HolePunch* cover = view.GetHolePunch();
    if (cover == nullptr || cover->HoleCount() == 0) {
        return names;
    }
    for (const engine::Ref<engine::Transform>& target : cover->FirstHole().View.Targets) {
        if (const engine::Transform* live = target.Get()) {
            names.push_back(live->gameObject()->name());
        }
    }
    return names;
}

}  // namespace onboarding_probe
