#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Text;
}

// The loading screen's popup for a missing network or a call that keeps failing: a header and a message the
// loading screen fills, and details behind their button.
class NoInternetPopup : public engine::Script {
public:
    // The details label shows `details()`, asked again at every language change; the details button shows.
    void SetDetails(std::function<std::string()> details);

    engine::Ref<ui::Text> Header;
    engine::Ref<ui::Text> Message;
    engine::Ref<engine::GameObject> Details;
    engine::Ref<ui::Text> DetailsText;
    engine::Ref<ui::Button> DetailsButton;
    engine::Ref<ui::Button> CloseDetailsButton;

protected:
    void Awake() override;
};
