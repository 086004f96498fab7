/*
 * Turns a click into a link id. The screen point is converted into the label's local space and
 * matched against the character boxes of a fresh layout; the index of the character hit is then
 * looked up in the spans that FindLinks reads from the raw text. This works only while FindLinks
 * counts visible characters the way the label numbers them.
 */
#include "UI/TextLabelLinkHandler.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/OpenURL.h"
#include "Platform/Text/Unicode.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/RectTransformUtility.h"
#include "Platform/UI/Text.h"

namespace {

constexpr std::string_view kOpen = "<link=";
constexpr std::string_view kClose = "</link>";

// The id of an opening tag's body: `"id"`, `'id'` or `id`.
std::string Unquoted(std::string_view body) {
    // The size test keeps a lone quote from being taken as both ends; a body with differing quotes
    // is returned unchanged.
    if (body.size() >= 2 && (body.front() == '"' || body.front() == '\'') && body.back() == body.front()) {
        return std::string(body.substr(1, body.size() - 2));
    }
    return std::string(body);
}

}  // namespace

void TextLabelLinkHandler::Awake() { m_TextLabel = gameObject()->GetComponent<ui::Text>(); }

// Tags are read as the label reads them: a "<" closed by ">" before the next "<" is a tag and shows nothing.
std::vector<TextLabelLinkHandler::Link> TextLabelLinkHandler::FindLinks(std::string_view text) {
    std::vector<Link> links;
    // Holds one link at a time: a second opening tag replaces an unclosed one, and a link still
    // open at the end of the text is dropped.
    std::optional<Link> open;
    int visible = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] == '<') {
            const std::size_t close = text.find('>', pos + 1);
            const std::size_t reopen = text.find('<', pos + 1);
            // An empty pair of angle brackets counts as text. When no further opening bracket
            // follows, reopen is npos, the largest value, so the last comparison still holds.
            if (close != std::string_view::npos && close > pos + 1 && close < reopen) {
                const std::string_view tag = text.substr(pos, close + 1 - pos);
                if (tag.starts_with(kOpen)) {
                    open = Link{.id = Unquoted(tag.substr(kOpen.size(), tag.size() - kOpen.size() - 1)),
                                .first = visible,
                                .end = visible};
                } else if (tag == kClose && open.has_value()) {
                    // With three visible characters before the link and four inside it, the span
                    // is [3, 7).
                    open->end = visible;
                    links.push_back(*open);
                    open.reset();
                }
                pos = close + 1;
                continue;
            }
        }
        // Moves pos past one whole code point, so a character of several bytes counts once.
        engine::text::DecodeAt(text, pos);
        ++visible;
    }
    return links;
}

std::optional<std::string> TextLabelLinkHandler::LinkAt(engine::Vector2 screenPoint) {
    ui::Text* label = m_TextLabel.Get();
    if (label == nullptr || label->rectTransform() == nullptr) {
        return std::nullopt;
    }
    engine::Vector2 local;
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*label->rectTransform(), screenPoint, local)) {
        return std::nullopt;
    }
    // The layout is refreshed so that the boxes belong to the text parsed below.
    const ui::TextInfo& info = label->ForceMeshUpdate();
    const auto hit = std::ranges::find_if(info.characterInfo, [local](const ui::TextInfo::Character& c) {
        // The upper bounds are exclusive, so a point on the edge shared by two neighbours belongs
        // to just one of them.
        return local.x >= c.bottomLeft.x && local.x < c.topRight.x && local.y >= c.bottomLeft.y &&
               local.y < c.topRight.y;
    });
    if (hit == info.characterInfo.end()) {
        return std::nullopt;
    }
    for (const Link& link : FindLinks(label->text())) {
        if (hit->index >= link.first && hit->index < link.end) {
            return link.id;
        }
    }
    return std::nullopt;
}

void TextLabelLinkHandler::OnPointerClick(ui::PointerEventData& eventData) {
    const std::optional<std::string> id = LinkAt(eventData.position);
    if (!id.has_value()) {
        return;
    }
    // The first entry with the id wins, and onClick is not raised for it.
    const auto entry = std::ranges::find(m_URLs, *id, &URLData::id);
    if (entry != m_URLs.end()) {
        engine::OpenURL(entry->url);
        return;
    }
    onClick.Invoke(*id);
}
