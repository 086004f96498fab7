#include "UI/ConnectionDialogs.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "UI/ConnectionDialogNodes.h"
#include "UI/NoWifiIndicator.h"
#include "UI/NoWifiIndicatorNodes.h"
#include "UI/UIController.h"

void ConnectionDialog::Show(Texts texts) {
    texts_ = std::move(texts);
    ++showCount_;
    gameObject()->SetActive(true);
}

void ConnectionDialog::Hide() { gameObject()->SetActive(false); }

bool ConnectionDialog::IsShown() const { return gameObject()->activeSelf(); }

namespace {

// Subscribes `handler` to `event` and hands back how to undo it.
template <class... Args, class Handler>
std::function<void()> Listen(engine::Event<Args...>& event, Handler handler) {
    const auto token = event.Subscribe(std::move(handler));
    return [&event, token] { event.Unsubscribe(token); };
}

}  // namespace

template <class T>
T* ConnectionScreens::Open(const ScreenDesc& desc) {
    UIController* hub = gameObject()->GetComponent<UIController>();
    return hub != nullptr ? hub->Open<T>(desc) : nullptr;
}

void ConnectionScreens::Awake() {
    queue_ = &PlayFabRequestQueue::Instance();
    unsubscribe_.push_back(Listen(queue_->ConnectionIcon(), [this](bool visible) {
        if (NoWifiIndicator* icon = Open<NoWifiIndicator>(kNoWifiIndicator)) {
            icon->Show(visible);
        }
    }));
    unsubscribe_.push_back(Listen(queue_->ConnectionIconBlink(), [this] {
        if (NoWifiIndicator* icon = Open<NoWifiIndicator>(kNoWifiIndicator)) {
            icon->Blink();
        }
    }));
    unsubscribe_.push_back(Listen(queue_->TooManyRequestsDialog(), [this](bool up) {
        if (ConnectionDialog* dialog = Open<ConnectionDialog>(kTooManyRequestsDialog)) {
            up ? dialog->Show({}) : dialog->Hide();
        }
    }));
    unsubscribe_.push_back(Listen(queue_->HardError(), [this](const LVCallResult& result) {
        if (ConnectionDialog* dialog = Open<ConnectionDialog>(kRestartDialog)) {
            dialog->m_ShowsWifiIcon = result.ShouldShowWifiIcon();
            dialog->Show(TextsOf(result));
        }
    }));
}

// A queue replaced since (a new world) keeps no listener of this object's.
void ConnectionScreens::OnDestroy() {
    if (PlayFabRequestQueue::GetInstance() == queue_) {
        for (const auto& undo : unsubscribe_) {
            undo();
        }
    }
    unsubscribe_.clear();
}

ConnectionDialog::Texts ConnectionScreens::TextsOf(const LVCallResult& result) {
    return {result.GetLocalizedHeader(), result.GetLocalizedDisplayMessage(), result.GetErrorDetails()};
}
