/*
 * Hands the granted list to the UI controller and yields until its callback reports back; with no
 * controller or an empty list it ends at once.
 */
#include "RewardsShown.h"

#include <memory>
#include <utility>

#include "UI/UIController.h"

engine::Routine RewardsShown::CoShow(ResourceList granted) {
    UIController* hub = UIController::Instance();
    if (hub == nullptr || granted.empty()) {
        co_return;
    }
    // Shared with the callback, so the flag stays valid even if the routine is destroyed first.
    auto gone = std::make_shared<bool>(false);
    hub->TryReceiveRewards(granted, false, true, true, nullptr, {}, {}, [gone] { *gone = true; });
    while (!*gone) {
        co_yield nullptr;
    }
}
