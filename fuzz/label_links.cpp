// Arbitrary bytes as the rich text of a label with links (texts come from the localisation tables and the
// news): the links found never reach past the visible characters, each starts no later than it ends, and asking
// for the link under any point of the label gives one of them or none.
#include "FuzzWorld.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Text/Unicode.h"
#include "Platform/UI/Text.h"
#include "UI/TextLabelLinkHandler.h"
#include "Utilities/GameObjects.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    const std::string text(fuzz::AsText(data, size));
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    auto* rect = GameObjects::NewChild<ui::RectTransform>(*canvas->transform(), "Label");
    rect->SetSizeDelta({400, 200});
    auto* label = rect->gameObject()->AddComponent<ui::Text>();
    label->SetEnableWordWrapping(true);
    label->SetText(text);
    auto* handler = rect->gameObject()->AddComponent<TextLabelLinkHandler>();

    // The characters the label shows, tags left out (a line break takes no place on its line, but counts).
    const std::string parsed = label->GetParsedText();
    int visible = 0;
    for (std::size_t pos = 0; pos < parsed.size(); ++visible) {
        engine::text::DecodeAt(parsed, pos);
    }
    const auto links = TextLabelLinkHandler::FindLinks(text);
    for (const TextLabelLinkHandler::Link& link : links) {
        if (link.first < 0 || link.first > link.end || link.end > visible) {
            fuzz::Fail("a link spans characters the label does not show");
        }
    }
    for (const float x : {-10.0f, 0.0f, 1.0f, 100.0f, 399.0f}) {
        for (const float y : {-10.0f, 1.0f, 50.0f, 199.0f}) {
            const engine::Vector2 point = ui::ScreenCenterOf(*rect->gameObject()) + engine::Vector2{x - 200, y - 100};
            const auto id = handler->LinkAt(point);
            if (id.has_value() && std::ranges::none_of(links, [&id](const auto& link) { return link.id == *id; })) {
                fuzz::Fail("a point found a link the text does not have");
            }
        }
    }
    return 0;
}
