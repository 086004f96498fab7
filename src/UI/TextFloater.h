#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

// A floating message: a copy of the floater template (TextFloaterTemplate()) that pops up over a point of the screen, punches in,
// rises, fades and destroys itself.
class TextFloater : public engine::Script {
public:
    // The backdrop grows by 2 × Padding in width and 1.5 × Padding in height beyond the label.
    static constexpr float Padding = 100.0F;
    static constexpr float FloaterDuration = 2.0F;
    static constexpr float FloaterFadeDuration = 1.0F;
    static constexpr const char* FloatUpID = "TextFloater.FloatUp";

    engine::Ref<ui::Text> m_Label;
    engine::Ref<ui::Image> m_Backdrop;  // inactive unless asked for

    // A copy of `floaterPrefab` under `parent` at the world point `position` with the uniform `scale`, its
    // label coloured `color` and showing the term `textId` (the template's text for an empty term). With
    // `duration` > 0 it rises and is destroyed at the end; without, it stays until its parent goes. nullptr
    // without a template.
    static TextFloater* CreateFloater(TextFloater* floaterPrefab, engine::Transform* parent, engine::Vector2 position,
                                      const std::string& textId, float scale, engine::Color color, bool backdrop,
                                      float floatHeight, const std::string& animationID, float duration,
                                      float fadeDuration, float punchScale);

    ui::Text* Label() const { return m_Label.Get(); }
    ui::RectTransform* LabelTransform() const;
    void SetColor(engine::Color color);
    // The label's colour goes to `color` over `frequency` seconds and back, again and again while it lives.
    void LoopColorFade(engine::Color color, float frequency);
    // Shows the term, again after every language change, and resizes the backdrop.
    void SetTermCallback(std::string term);
    // The same with the amount put into the term's placeholder {0}.
    void SetFormattedTerm(std::string term, std::int64_t amount);
    void SetText(std::string localizedText);
    void SetSize(float fontSize);
    void SetHorizontalAlignment(ui::Text::HorizontalAlignment alignment);
    void SetVerticalAlignment(ui::Text::VerticalAlignment alignment);
    // Rises by `height` over `duration`, then destroys the object; the label and the backdrop fade out over
    // the last `fadeDuration`. Tweens already running under `animationID` go on.
    void FloatUp(const std::string& animationID, float height, float duration, float fadeDuration);
    void Punch(float deltaScale);
    void EnableBackdrop();
    // Only while the backdrop shows: the label's preferred size plus the padding.
    void ResizeBackdrop();
};
