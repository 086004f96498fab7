#include "UI/ConnectionDialogs.h"

#include <cstdint>
#include <utility>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "UI/NoWifiIndicator.h"
#include "Utilities/LVAddressables.h"

void ConnectionDialog::Show(Texts texts) {
    texts_ = std::move(texts);
    ++showCount_;
    gameObject()->SetActive(true);
}

void ConnectionDialog::Hide() { gameObject()->SetActive(false); }

bool ConnectionDialog::IsShown() const { return gameObject()->activeSelf(); }

namespace {

constexpr char kTooManyRequestsDialog[] = "prefabs/TooManyRequestsDialog";
constexpr char kRestartDialog[] = "prefabs/RestartDialog";

// Subscribes `handler` to `event` and hands back how to undo it.
template <class... Args, class Handler>
std::function<void()> Listen(engine::Event<Args...>& event, Handler handler) {
    const auto token = event.Subscribe(std::move(handler));
    return [&event, token] { event.Unsubscribe(token); };
}

}  // namespace

void ConnectionScreens::Awake() {
    queue_ = &PlayFabRequestQueue::Instance();
    unsubscribe_.push_back(Listen(queue_->ConnectionIcon(), [this](bool visible) {
        if (NoWifiIndicator* icon = Indicator()) {
            icon->Show(visible);
        }
    }));
    unsubscribe_.push_back(Listen(queue_->ConnectionIconBlink(), [this] {
        if (NoWifiIndicator* icon = Indicator()) {
            icon->Blink();
        }
    }));
    unsubscribe_.push_back(Listen(queue_->TooManyRequestsDialog(), [this](bool up) {
        if (ConnectionDialog* dialog = TooManyRequestsDialog()) {
            up ? dialog->Show({}) : dialog->Hide();
        }
    }));
    unsubscribe_.push_back(Listen(queue_->HardError(), [this](const LVCallResult& result) {
        if (ConnectionDialog* dialog = RestartDialog()) {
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

NoWifiIndicator* ConnectionScreens::Indicator() {
    if (!indicator_) {
        indicator_ = LVAddressables::InstantiateGameObject<NoWifiIndicator>("prefabs/NoWifiIndicator", this);
    }
    return indicator_.Get();
}

ConnectionDialog* ConnectionScreens::Dialog(engine::Ref<ConnectionDialog>& made, const char* address) {
    if (!made) {
        made = LVAddressables::InstantiateGameObject<ConnectionDialog>(address, this);
    }
    if (made) {
        made->transform()->SetAsLastSibling();
    }
    return made.Get();
}

ConnectionDialog* ConnectionScreens::TooManyRequestsDialog() { return Dialog(tooManyRequests_, kTooManyRequestsDialog); }

ConnectionDialog* ConnectionScreens::RestartDialog() { return Dialog(restart_, kRestartDialog); }

namespace {

enum class ConnectionDialogNode : std::uint8_t { Root };

template <const char* Address>
const assets::TemplateTable& DialogTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = ConnectionDialogNode::Root, .make = assets::Add<ui::RectTransform, ConnectionDialog>(), .active = false},
    };
    static const assets::TemplateTable table{.address = Address, .nodes = nodes};
    return table;
}

}  // namespace

const assets::TemplateTable& TooManyRequestsDialogTemplate() { return DialogTemplate<kTooManyRequestsDialog>(); }


const assets::TemplateTable& RestartDialogTemplate() { return DialogTemplate<kRestartDialog>(); }
