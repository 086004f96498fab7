#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class LVCallResult;
class NoWifiIndicator;
class PlayFabRequestQueue;
struct ScreenDesc;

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

// What the request queue asks the player to see, shown on the UI hub's screens (ConnectionDialogNodes.h,
// NoWifiIndicatorNodes.h), each made on first use: the no-connection icon, the too-many-requests dialog and
// the restart dialog (the connection-problem popup of loading is the loader's own). It sits on the hub's
// object and listens to the queue that is current when it wakes, until it is destroyed.
class ConnectionScreens : public engine::Script {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static ConnectionDialog::Texts TextsOf(const LVCallResult& result);
    // The hub's screen, opened; none on an object without the hub.
    template <class T>
    T* Open(const ScreenDesc& desc);

    PlayFabRequestQueue* queue_ = nullptr;
    std::vector<std::function<void()>> unsubscribe_;
};
