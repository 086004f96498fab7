#pragma once

#include <cstdint>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace assets {
struct TemplateTable;
}
namespace engine {
class GameObject;
}
namespace ui {
class Button;
}

// The blocking error screens of sign-in and account linking. The restart-to-continue screen, shown once an
// account or an identity has moved, has no way out but its restart button: a tap anywhere else does nothing,
// and nothing hides it until the application ends.
class ErrorScreensTab : public engine::Script {
public:
    // Made under the UI hub from "prefabs/ErrorScreensTab" on first use and kept; none without a UI hub.
    static ErrorScreensTab* Load();

    void OpenRestartToContinueError();
    // The restart button's handler.
    void UI__RestartGame();

    bool RestartToContinueShown() const;
    std::int32_t RestartToContinueShowCount() const { return restartToContinueShows_; }

    engine::Ref<engine::GameObject> m_RestartToContinueScreen;
    engine::Ref<ui::Button> m_RestartButton;

protected:
    void Awake() override;

private:
    std::int32_t restartToContinueShows_ = 0;
};

// "prefabs/ErrorScreensTab": the tab hidden, its restart-to-continue screen hidden inside it.
const assets::TemplateTable& ErrorScreensTabTemplate();
