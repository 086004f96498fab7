#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/EventHandlers.h"
#include "Platform/UI/UIEvent.h"

namespace ui {
class Text;
}

// Opens the links written into a label's text (`<link="id">words</link>`): a link whose id the layout lists
// opens its address in the browser; any other is handed to `onClick` with its id.
class TextLabelLinkHandler : public engine::Script, public ui::PointerClickHandler {
public:
    struct URLData {
        std::string id;
        std::string url;
    };
    // One link of a text: its id and the visible characters it spans, [first, end).
    struct Link {
        std::string id;
        int first = 0;
        int end = 0;
    };

    std::vector<URLData> m_URLs;
    ui::UIEvent<std::string> onClick;

    void OnPointerClick(ui::PointerEventData& eventData) override;
    // The link under a screen point, if any.
    std::optional<std::string> LinkAt(engine::Vector2 screenPoint);
    static std::vector<Link> FindLinks(std::string_view text);

protected:
    void Awake() override;

private:
    engine::Ref<ui::Text> m_TextLabel;
};
