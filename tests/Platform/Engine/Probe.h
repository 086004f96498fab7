#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Script.h"

namespace enginetest {

// Every hook call of every probe, as "<object name>.<hook>", in call order.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A script that records its hooks and can run an extra action inside any of them.
class Probe : public engine::Script {
public:
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onEnable;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDisable;
    std::function<void(Probe&)> onDestroy;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", nullptr); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)", nullptr); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "Focus(true)" : "Focus(false)", nullptr); }
    void OnApplicationQuit() override { Record("Quit", nullptr); }

private:
    void Record(const std::string& hook, const std::function<void(Probe&)>& action) {
        Calls().push_back(name() + "." + hook);
        if (action) {
            action(*this);
        }
    }
};

// The calls without those of one hook (say ".LateUpdate"), to keep expected lists short.
inline std::vector<std::string> Without(const std::vector<std::string>& calls, const std::string& hook) {
    std::vector<std::string> kept;
    for (const auto& call : calls) {
        if (call.size() < hook.size() || call.compare(call.size() - hook.size(), hook.size(), hook) != 0) {
            kept.push_back(call);
        }
    }
    return kept;
}

}  // namespace enginetest
