#pragma once

#include <string>

namespace ui {
class Sprite;
}

// The in-level counter of a collection's currency or of an event's tokens. Its look is held as plain fields:
// whether it stands shown, whether it is centred, the count it shows and its icon. Showing or hiding slides
// it after the delay (0.35 s when animated).
class IngameCollectionCurrencyWidget {
public:
    static constexpr float kSlideTime = 0.35f;

    ~IngameCollectionCurrencyWidget();

    void Show(bool show, bool animated, float delay);
    void CenterWidget() { Centered = true; }
    void SetVisualValueInstant(int amount) { VisualValue = amount; }
    void SetIconImage(ui::Sprite* sprite) { Icon = sprite; }
    // A token won during the level: the effect flies from the letter ring and the count goes up.
    void OnEventTokenEarned(const std::string& tokenId, int count);
    bool IsActive() const { return Shown; }

    bool Shown = false;
    // How far the counter stands in (0 out, 1 in).
    float SlideIn = 0.0f;
    bool Centered = false;
    int VisualValue = 0;
    ui::Sprite* Icon = nullptr;
    std::string LastTokenEarned;
};
