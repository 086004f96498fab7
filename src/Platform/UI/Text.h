#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Event.h"
#include "Platform/UI/Graphic.h"

namespace ui {

// The layout a label computes from its text.
struct TextInfo {
    struct Character {
        char32_t character = 0;
        int index = 0;       // position among the visible characters
        int lineNumber = 0;
        engine::Vector2 bottomLeft;  // local space
        engine::Vector2 topRight;
        // Where the character's four corners start in `vertices`.
        int vertexIndex = 0;
        bool isVisible = true;
    };
    struct Line {
        int firstCharacterIndex = 0;
        int characterCount = 0;
        float width = 0.0f;
        // The box the line's characters take, local space.
        engine::Vector2 extentsMin;
        engine::Vector2 extentsMax;
    };

    int characterCount = 0;
    int lineCount = 0;
    std::vector<Character> characterInfo;
    std::vector<Line> lineInfo;
    // The mesh: four corners a character (bottom left, top left, top right, bottom right), local space.
    std::vector<engine::Vector3> vertices;
};

// A rich-text label. The text is kept exactly as set (tags included) so tests read what the game wrote;
// the layout counts only the visible characters, tags left out. The metrics are fixed so that layouts are
// the same on every machine: every glyph is 0.5 × font size wide and every line 1.2 × font size high, plus
// the line spacing (in hundredths of the font size). With word wrapping on, lines break at spaces before
// they grow wider than the rectangle; a word wider than the rectangle breaks between characters.
class Text : public Graphic {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    static constexpr float kGlyphWidth = 0.5f;
    static constexpr float kLineHeight = 1.2f;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool enableWordWrapping() const { return enableWordWrapping_; }
    void SetEnableWordWrapping(bool value);
    HorizontalAlignment horizontalAlignment() const { return horizontalAlignment_; }
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(VerticalAlignment alignment);

    // The text without its rich-text tags.
    std::string GetParsedText() const;

    // The layout made by the last generation; absent until the label was first generated. Reading it on an
    // active label brings it up to date, as the engine does each frame; an inactive one keeps its last.
    const TextInfo* textInfo();
    // Generates the layout now, active or not.
    const TextInfo& ForceMeshUpdate();
    // The generated mesh's corners, for effects that move them in place (a new layout starts them afresh);
    // nullptr until the label was generated. `UpdateVertexData` hands the moved corners on: the renderer here
    // draws the label's text whole, so the moves are kept, not drawn.
    std::vector<engine::Vector3>* MeshVertices();
    void UpdateVertexData() { ++vertexUpdates_; }
    int VertexUpdates() const { return vertexUpdates_; }
    // A label's text changed.
    static engine::Event<const Text*>& TextChanged();
    // Raised by each generation of this label's layout, before it is drawn: effects that move the characters
    // move them here.
    engine::Event<TextInfo&>& OnPreRenderText() { return preRender_; }
    // The box the generated lines take, in local space.
    engine::Bounds textBounds();

    // The size the text needs: its widest line unwrapped, and its height wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    engine::Vector2 GetPreferredValues() const { return {preferredWidth(), preferredHeight()}; }
    void SetNativeSize() override;

    float LineHeight() const;

private:
    TextInfo Generate(float width) const;

    std::string text_;
    std::string font_ = "Default";
    float fontSize_ = 36.0f;
    float lineSpacing_ = 0.0f;
    bool enableWordWrapping_ = true;
    HorizontalAlignment horizontalAlignment_ = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;
    std::optional<TextInfo> info_;
    bool dirty_ = true;
    int vertexUpdates_ = 0;
    engine::Event<TextInfo&> preRender_;
};

}  // namespace ui
