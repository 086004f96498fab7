/*
 * Instantiates a screen from its descriptor's address and then sets its place among its siblings,
 * which can also move it to the top bar's parent.
 */
#include "Utilities/Screens/ScreenLoader.h"

#include <string>

#include "Platform/Engine/Transform.h"
#include "Utilities/LVAddressables.h"

engine::GameObject* ScreenLoader::Make(const ScreenDesc& desc, engine::Transform* parent, engine::Transform* topBar) {
    engine::GameObject* screen = LVAddressables::InstantiateGameObject(std::string(desc.address), parent);
    if (screen != nullptr) {
        Place(*screen->transform(), desc.order, topBar);
    }
    return screen;
}

void ScreenLoader::Place(engine::Transform& screen, ScreenOrder order, engine::Transform* topBar) {
    if (order == ScreenOrder::AsMade) {
        return;
    }
    const bool besideTopBar = order == ScreenOrder::BehindTopBar || order == ScreenOrder::InFrontOfTopBar;
    // Without a usable bar, or when the screen is the bar itself, control falls through to the
    // front placement.
    if (besideTopBar && topBar != nullptr && topBar->parent() != nullptr && topBar != &screen) {
        if (screen.parent() != topBar->parent()) {
            screen.SetParent(topBar->parent(), true);
        }
        // Moving the screen last first keeps it from counting in the bar's index: from screen, A,
        // bar the bar becomes 1, so behind is 1 and in front is 2.
        screen.SetAsLastSibling();
        const std::size_t bar = topBar->GetSiblingIndex();
        screen.SetSiblingIndex(order == ScreenOrder::BehindTopBar ? bar : bar + 1);
        return;
    }
    screen.SetAsLastSibling();
}
