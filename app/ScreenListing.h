#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Object.h"

class TopBarCurrencyWidget;
namespace render {
struct DrawItem;
}
namespace ui {
class Button;
class Slider;
}  // namespace ui

// What the screens show now, in words, back to front as they are drawn: each label's text, each image by its
// sprite's name, and each button once, with the labels drawn on it, numbered when a tap at its centre reaches
// it (nothing under a dialog, a blocker or a cover is); the top bar on one line, each widget as its resource
// and the number it shows ("coins 1 234"), and the active-task panel on one line (its title, progress and
// fast travel); the level's ring and grid are left to LevelText, which shows them in their own form. It is
// what the terminal client prints and what a scripted session looks for.
class ScreenListing {
public:
    struct Entry {
        enum class Kind { Text, Image, Button, Slider };
        Kind kind = Kind::Text;
        // The text, the sprite's name, or a button's or a slider's labels joined by spaces.
        std::string words;
        // For a button: its number among the buttons, from 1; 0 while it cannot be pressed.
        int number = 0;
        // Printed on the line of the entry before it (the top bar's pieces).
        bool sameLine = false;
        // For a slider: the value it stands at.
        float value = 0.0F;
    };

    // Reads the UI tree as it was drawn by the last frame.
    static ScreenListing OfCurrentScreens();

    const std::vector<Entry>& entries() const { return entries_; }
    // The button numbered `number`, or nullptr.
    ui::Button* ButtonNumbered(int number) const;
    // The `nth` (from 1) pressable button whose labels read exactly `label`, or nullptr.
    ui::Button* ButtonLabelled(std::string_view label, int nth = 1) const;
    // The slider whose labels read exactly `label` and that a finger reaches, or nullptr.
    ui::Slider* SliderLabelled(std::string_view label) const;
    // Whether a shown label, button or slider contains `text`.
    bool Shows(std::string_view text) const;
    // One line an entry (the top bar's on one line, " · " between): "text", "(sprite)", "[3] Label" ("[-] Label"
    // for one that cannot be pressed), "Music [slider 0.5]".
    std::string Lines() const;

private:
    // The button's number once a tap can press it; 0 otherwise.
    int NumberOf(ui::Button& button);
    void AddWidget(const TopBarCurrencyWidget& widget, ui::Button* button, bool sameLine);
    // The slider's entry, made at its first drawn part, takes the texts drawn on it.
    void AddSliderWords(ui::Slider& slider, const render::DrawItem& item,
                        std::map<const ui::Slider*, std::size_t>& sliderEntries);

    std::vector<Entry> entries_;
    std::vector<engine::Ref<ui::Button>> buttons_;
    // The sliders a finger reaches, by their entries.
    std::vector<std::pair<std::size_t, engine::Ref<ui::Slider>>> sliders_;
};
