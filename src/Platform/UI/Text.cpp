/*
 * Lays out a label in fixed-size cells. `Generate` strips the tags, cuts the remaining characters
 * into lines, then places each line and its characters in the rectangle, without touching the
 * stored layout. `ForceMeshUpdate` stores such a layout and lets effects alter it, while the
 * preferred sizes use one and drop it. The setters that affect layout only set `dirty_`; the next
 * `textInfo()` on an active object does the work.
 */
#include "Platform/UI/Text.h"

#include <algorithm>
#include <limits>

#include "Platform/Engine/GameObject.h"
#include "Platform/Text/Unicode.h"
#include "Platform/UI/RectTransform.h"

namespace ui {
namespace {

// The visible characters of a rich text: a "<" that starts a tag closed by ">" before the next "<" hides
// the whole tag.
std::u32string VisibleCharacters(std::string_view text) {
    std::u32string visible;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '<') {
            const std::size_t close = text.find('>', pos + 1);
            const std::size_t reopen = text.find('<', pos + 1);
            // In "a<b>c" the tag is skipped and "ac" remains. "<>" stays visible because it has no
            // content, and in "1 < 2 <b>" the first "<" stays because another opens before the
            // ">". With no later "<", `reopen` is `npos`, the largest value, so the last test
            // holds.
            if (close != std::string_view::npos && close > pos + 1 && close < reopen) {
                pos = close + 1;
                continue;
            }
        }
        visible.push_back(engine::text::DecodeAt(text, pos));
    }
    return visible;
}

// Splits the characters into lines one call at a time. It refers to the string without owning it,
// so the string must outlive it.
struct LineBreaker {
    const std::u32string& chars;
    float glyph;
    float maxWidth;  // infinity when lines never wrap

    // The line that starts at `start`: its length before any break, and where the next line starts.
    std::pair<std::size_t, std::size_t> Next(std::size_t start) const {
        // At font size 36 a glyph is 18 wide, so a width of 90 fits 5. The small addend keeps
        // float rounding from losing a character when the width is an exact multiple, and the
        // minimum of 1 makes a very narrow rectangle still advance.
        const std::size_t fit = maxWidth == std::numeric_limits<float>::infinity()
                                    ? std::numeric_limits<std::size_t>::max()
                                    : std::max<std::size_t>(1, static_cast<std::size_t>(maxWidth / glyph + 1e-4f));
        std::size_t end = start;
        std::size_t lastSpace = std::u32string::npos;
        while (end < chars.size() && chars[end] != U'\n') {
            if (end - start == fit) {
                // A space just past the limit is swallowed by the break: "hello world" with a fit
                // of 5 gives "hello" and "world".
                if (chars[end] == U' ') {
                    return {end - start, end + 1};
                }
                // With a fit of 8 the scan of "hello world" stops at the "r" and goes back to the
                // space at 5, so the result is length 5 and next start 6.
                if (lastSpace != std::u32string::npos) {
                    return {lastSpace - start, lastSpace + 1};
                }
                // No space to break at: the word is cut here and the next line starts with this
                // same character, so none is lost.
                return {end - start, end};
            }
            if (chars[end] == U' ') {
                lastSpace = end;
            }
            ++end;
        }
        // A line feed belongs to neither line; the next one starts after it.
        return {end - start, end < chars.size() ? end + 1 : end};
    }
};

}  // namespace

void Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        // Set before the event, so a listener that reads the layout of an active label gets the
        // new text.
        dirty_ = true;
        TextChanged().Invoke(this);
    }
}

// Not fresh state: the listeners are the labels' own effects, which leave as they go.
engine::Event<const Text*>& Text::TextChanged() {
    // One event serves all labels, and the argument tells which one changed.
    static engine::Event<const Text*> changed;
    return changed;
}

std::vector<engine::Vector3>* Text::MeshVertices() {
    // Refreshes an active label first. The pointer leads into `info_`, so it should be fetched
    // again after a new layout rather than kept.
    textInfo();
    return info_ ? &info_->vertices : nullptr;
}

void Text::SetFontSize(float size) {
    fontSize_ = size;
    dirty_ = true;
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    dirty_ = true;
}

void Text::SetEnableWordWrapping(bool value) {
    enableWordWrapping_ = value;
    dirty_ = true;
}

void Text::SetHorizontalAlignment(HorizontalAlignment alignment) {
    horizontalAlignment_ = alignment;
    dirty_ = true;
}

void Text::SetVerticalAlignment(VerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    dirty_ = true;
}

std::string Text::GetParsedText() const {
    std::string parsed;
    for (const char32_t c : VisibleCharacters(text_)) {
        engine::text::AppendUtf8(parsed, c);
    }
    return parsed;
}

// At size 36 with spacing 50 this is 43.2 + 18 = 61.2.
float Text::LineHeight() const { return fontSize_ * kLineHeight + fontSize_ * lineSpacing_ / 100.0f; }

TextInfo Text::Generate(float width) const {
    const std::u32string chars = VisibleCharacters(text_);
    const float glyph = fontSize_ * kGlyphWidth;
    // A width of zero or less turns wrapping off, which `preferredWidth` relies on.
    const LineBreaker breaker{chars, glyph, enableWordWrapping_ && width > 0.0f
                                                ? width
                                                : std::numeric_limits<float>::infinity()};
    TextInfo info;
    for (std::size_t start = 0; start < chars.size();) {
        const auto [length, next] = breaker.Next(start);
        info.lineInfo.push_back(
            {static_cast<int>(start), static_cast<int>(length), static_cast<float>(length) * glyph, {}, {}});
        // For "a\n" the first line ends with `next` at 2, the end of the text, so the loop would
        // stop without counting the second line. Empty text yields no line at all.
        if (next == chars.size() && chars.back() == U'\n') {
            info.lineInfo.push_back({static_cast<int>(next), 0, 0.0f, {}, {}});  // the empty line after a final break
        }
        start = next;
    }
    info.lineCount = static_cast<int>(info.lineInfo.size());
    const RectTransform* rect = rectTransform();
    const engine::Rect box = rect != nullptr ? rect->rect() : engine::Rect();
    const float lineHeight = LineHeight();
    const float blockHeight = static_cast<float>(info.lineCount) * lineHeight;
    // `top` is the upper edge of the first line, with y growing upwards. Two lines at size 36 make
    // a block 86.4 high, so Middle around y = 0 starts at 43.2.
    const float top = verticalAlignment_ == VerticalAlignment::Top      ? box.yMax()
                      : verticalAlignment_ == VerticalAlignment::Middle ? box.center().y + blockHeight / 2.0f
                                                                        : box.yMin() + blockHeight;
    for (std::size_t line = 0; line < info.lineInfo.size(); ++line) {
        const TextInfo::Line& l = info.lineInfo[line];
        const float left = horizontalAlignment_ == HorizontalAlignment::Left     ? box.xMin()
                           : horizontalAlignment_ == HorizontalAlignment::Center ? box.center().x - l.width / 2.0f
                                                                                 : box.xMax() - l.width;
        const float lineTop = top - static_cast<float>(line) * lineHeight;
        info.lineInfo[line].extentsMin = {left, lineTop - lineHeight};
        info.lineInfo[line].extentsMax = {left + l.width, lineTop};
        for (int i = 0; i < l.characterCount; ++i) {
            const float x = left + static_cast<float>(i) * glyph;
            const char32_t c = chars[static_cast<std::size_t>(l.firstCharacterIndex + i)];
            const engine::Vector2 low{x, lineTop - lineHeight};
            const engine::Vector2 high{x + glyph, lineTop};
            // Line feeds and swallowed spaces lie outside the lines and get no entry, so "ab\ncd"
            // has indices 0, 1, 3, 4 and a count of 4. Spaces kept within a line still get four
            // corners, so `vertexIndex` is four times the entry's position.
            info.characterInfo.push_back({c, l.firstCharacterIndex + i, static_cast<int>(line), low, high,
                                          static_cast<int>(info.vertices.size()), c != U' '});
            info.vertices.insert(info.vertices.end(), {{low.x, low.y, 0.0f}, {low.x, high.y, 0.0f},
                                                       {high.x, high.y, 0.0f}, {high.x, low.y, 0.0f}});
        }
    }
    info.characterCount = static_cast<int>(info.characterInfo.size());
    return info;
}

const TextInfo& Text::ForceMeshUpdate() {
    const RectTransform* rect = rectTransform();
    info_ = Generate(rect != nullptr ? rect->rect().width : 0.0f);
    // The layout is stored and the flag cleared before the event, so a listener that calls
    // `textInfo()` does not start another generation.
    dirty_ = false;
    preRender_.Invoke(*info_);
    return *info_;
}

const TextInfo* Text::textInfo() {
    if (gameObject()->activeInHierarchy() && (dirty_ || !info_)) {
        ForceMeshUpdate();
    }
    return info_ ? &*info_ : nullptr;
}

engine::Bounds Text::textBounds() {
    const TextInfo* info = textInfo();
    if (info == nullptr || info->characterInfo.empty()) {
        return {};
    }
    // Starting from the first character rather than zero keeps the origin out of the box. Corners
    // that an effect moves in `vertices` do not count here.
    engine::Vector2 low = info->characterInfo.front().bottomLeft;
    engine::Vector2 high = info->characterInfo.front().topRight;
    for (const TextInfo::Character& c : info->characterInfo) {
        low = {std::min(low.x, c.bottomLeft.x), std::min(low.y, c.bottomLeft.y)};
        high = {std::max(high.x, c.topRight.x), std::max(high.y, c.topRight.y)};
    }
    return {engine::Vector3((low + high) * 0.5f), engine::Vector3(high - low)};
}

float Text::preferredWidth() const {
    float widest = 0.0f;
    // The loop's range binds to a member of the temporary, which keeps the whole layout alive
    // until the loop ends.
    for (const TextInfo::Line& line : Generate(0.0f).lineInfo) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float Text::preferredHeight() const {
    const RectTransform* rect = rectTransform();
    const TextInfo info = Generate(rect != nullptr ? rect->rect().width : 0.0f);
    return static_cast<float>(info.lineCount) * LineHeight();
}

void Text::SetNativeSize() {
    if (RectTransform* rect = rectTransform()) {
        // Width goes first, because `preferredHeight` wraps at the rectangle's current width.
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
    }
}

}  // namespace ui
