#pragma once

#include "Platform/Engine/Script.h"

// Base of the managers that live for the whole run as scene components.
class PersistentSingletonBase : public engine::Script {
public:
    // When `m_dontDestroyOnLoad` is set and the application is playing, the component's object survives
    // scene loads.
    void CheckDestroyOnLoad();

    bool m_dontDestroyOnLoad = true;

protected:
    // Start-up of the surviving copy; runs once, at the end of its creation hook.
    virtual void OnAwake() {}
};
