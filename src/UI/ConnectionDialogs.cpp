/*
 * Passes the request queue's icon events on to the no-connection icon of the UI hub. Waking
 * subscribes one listener for visibility and one for blinking, and stores an undo for each;
 * destruction runs those undos.
 */
#include "UI/ConnectionDialogs.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "UI/NoWifiIndicator.h"
#include "UI/NoWifiIndicatorNodes.h"
#include "UI/UIController.h"

namespace {

// Subscribes `handler` to `event` and hands back how to undo it.
template <class... Args, class Handler>
std::function<void()> Listen(engine::Event<Args...>& event, Handler handler) {
    const auto token = event.Subscribe(std::move(handler));
    // Holds the event by reference, so the undo may run only while the event's owner still lives.
    return [&event, token] { event.Unsubscribe(token); };
}

}  // namespace

NoWifiIndicator* ConnectionScreens::Icon() {
    UIController* hub = gameObject()->GetComponent<UIController>();
    return hub != nullptr ? hub->Open<NoWifiIndicator>(kNoWifiIndicator) : nullptr;
}

void ConnectionScreens::Awake() {
    queue_ = &PlayFabRequestQueue::Instance();
    unsubscribe_.push_back(Listen(queue_->ConnectionIcon(), [this](bool visible) {
        // Looked up at every event instead of being kept, so no stale icon pointer is used.
        if (NoWifiIndicator* icon = Icon()) {
            icon->Show(visible);
        }
    }));
    unsubscribe_.push_back(Listen(queue_->ConnectionIconBlink(), [this] {
        if (NoWifiIndicator* icon = Icon()) {
            icon->Blink();
        }
    }));
}

// A queue replaced since (a new world) keeps no listener of this object's.
void ConnectionScreens::OnDestroy() {
    // If the queue is another one or gone, the undos would reach into events of the old queue, so
    // they are dropped without being run.
    if (PlayFabRequestQueue::GetInstance() == queue_) {
        for (const auto& undo : unsubscribe_) {
            undo();
        }
    }
    unsubscribe_.clear();
}
