#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace assets {
struct TemplateTable;
}
class LVCallResult;
class NoWifiIndicator;
class PlayFabRequestQueue;

// One dialog of the backend's connection feedback: what it was last asked to show and how often.
class ConnectionDialog : public engine::Script {
public:
    struct Texts {
        std::string header;
        std::string message;
        std::string details;
    };

    // Activates the dialog with the result's texts (nothing to say for the too-many-requests dialog).
    void Show(Texts texts);
    void Hide();
    bool IsShown() const;
    const Texts& Shown() const { return texts_; }
    std::int32_t ShowCount() const { return showCount_; }
    // The restart dialog shows the no-connection icon unless the account was deleted.
    bool m_ShowsWifiIcon = true;

private:
    Texts texts_;
    std::int32_t showCount_ = 0;
};

// The UI hub's screens of the request queue's feedback, each made under the hub on first use: the
// no-connection icon, the too-many-requests dialog and the restart dialog (the connection-problem popup of
// loading is the loader's own). It listens to the queue that is current when it wakes, until it is destroyed.
class ConnectionScreens : public engine::Script {
public:
    NoWifiIndicator* Indicator();
    ConnectionDialog* TooManyRequestsDialog();
    ConnectionDialog* RestartDialog();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static ConnectionDialog::Texts TextsOf(const LVCallResult& result);
    ConnectionDialog* Dialog(engine::Ref<ConnectionDialog>& made, const char* address);

    engine::Ref<NoWifiIndicator> indicator_;
    engine::Ref<ConnectionDialog> tooManyRequests_;
    engine::Ref<ConnectionDialog> restart_;
    PlayFabRequestQueue* queue_ = nullptr;
    std::vector<std::function<void()>> unsubscribe_;
};

// "prefabs/TooManyRequestsDialog" and "prefabs/RestartDialog": hidden until shown.
const assets::TemplateTable& TooManyRequestsDialogTemplate();
const assets::TemplateTable& RestartDialogTemplate();
