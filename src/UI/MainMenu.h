#pragma once

#include "Platform/Engine/Script.h"

// The main screen's menu. Its buttons and tabs are not built: it comes up and goes away as the hub asks.
class MainMenu : public engine::Script {
public:
    // The delay is the one the menu's own slide would wait.
    void Show(bool show, bool animated, float delay);
    bool IsShown() const { return m_Shown; }

private:
    bool m_Shown = false;
};
