/*
 * Turns the frame's draw list into entries in words. Each drawn item is traced up its parents to
 * the slider, top bar widget or button it belongs to, and the parts of one control are gathered
 * into a single entry; what belongs to none becomes a text or image entry of its own. Pressable
 * buttons and reachable sliders are also kept as references beside the entries, and the lookups by
 * number or label go through those. A listing is a snapshot: it has to be taken again to see a
 * later frame.
 */
#include "ScreenListing.h"

#include <map>
#include <type_traits>

#include <fmt/format.h>

#include "LevelText.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/DrawList.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"

namespace {

// Starts at the object itself and climbs to the root, so the nearest match wins; a null object
// gives nullptr.
template <class T>
T* ComponentAtOrAbove(const engine::GameObject* object) {
    for (; object != nullptr; object = object->ParentObject()) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

ui::Button* ButtonAtOrAbove(const engine::GameObject* object) {
    for (; object != nullptr; object = object->ParentObject()) {
        // A disabled button is passed over and the climb goes on, so an enabled button further up
        // can still claim the object.
        if (auto* button = object->GetComponent<ui::Button>(); button != nullptr && button->isActiveAndEnabled()) {
            return button;
        }
    }
    return nullptr;
}

// A tap at the control's centre lands on it (or on a part of it), not on something drawn over it.
template <class Control>
bool TapReaches(Control& control) {
    ui::EventSystem* events = ui::EventSystem::current();
    // With no event system there is nothing to cast a ray with, and the control counts as reached.
    if (events == nullptr) {
        return true;
    }
    const engine::GameObject* hit = events->RaycastTop(ui::ScreenCenterOf(*control.gameObject()));
    if constexpr (std::is_same_v<Control, ui::Button>) {
        // Climbing from the hit lets a label or icon on the button count as the button. A hit on
        // nothing gives nullptr, which never equals the control.
        return ButtonAtOrAbove(hit) == &control;
    } else {
        return ComponentAtOrAbove<Control>(hit) == &control;
    }
}

// A widget's resource and the number it shows: "coins 12", "XP level 3, 50 XP" (the bar full: the next level
// reached).
std::string WidgetWords(const TopBarCurrencyWidget& widget) {
    const std::string shown = widget.m_Value ? widget.m_Value->text() : std::string();
    if (const auto* xp = dynamic_cast<const VizurXPTopBarWidget*>(&widget)) {
        const std::string level = xp->m_XPLevelValue ? xp->m_XPLevelValue->text() : std::string();
        const bool counting = widget.m_Value && widget.m_Value->gameObject()->activeInHierarchy();
        return "XP level " + level + (counting ? ", " + shown + " XP" : ", next level reached");
    }
    if (widget.ResourceID == "CO") {
        return "coins " + shown;
    }
    if (widget.ResourceID == "DI") {
        return "diamonds " + shown;
    }
    return widget.ResourceID + " " + shown;
}

// The top bar, or the active-task panel (its title, progress and fast travel), that lists on one line.
const engine::Component* OneLineGroupOf(const engine::GameObject* object) {
    // The top bar is looked for first, so it wins over a task panel when an object lies under
    // both.
    if (const TopBar* bar = ComponentAtOrAbove<TopBar>(object)) {
        return bar;
    }
    return ComponentAtOrAbove<ActiveTaskWidget>(object);
}

void AppendWords(std::string& words, const std::string& more) {
    if (more.empty()) {
        return;
    }
    if (!words.empty()) {
        words += ' ';
    }
    words += more;
}

// A slider's labels and the value it stands at; any other entry's words.
std::string Shown(const ScreenListing::Entry& entry) {
    return entry.kind == ScreenListing::Entry::Kind::Slider ? fmt::format("{} [slider {:g}]", entry.words, entry.value)
                                                            : entry.words;
}

}  // namespace

ScreenListing ScreenListing::OfCurrentScreens() {
    std::vector<render::DrawItem> items;
    render::CollectDrawList(items);
    ScreenListing listing;
    // These maps hold indices into the entries rather than pointers, because the vector may move
    // its elements as it grows.
    std::map<const ui::Button*, std::size_t> buttonEntries;
    std::map<const TopBarCurrencyWidget*, std::size_t> widgetEntries;
    std::map<const ui::Slider*, std::size_t> sliderEntries;
    // The top bar or active-task panel of the entry listed last: the entries of each go on one line.
    const engine::Component* lastBar = nullptr;
    for (const render::DrawItem& item : items) {
        const engine::Component* bar = OneLineGroupOf(item.object);
        // The null check matters: two ungrouped items in a row both have a null group and would
        // otherwise join. A top bar piece that follows a loose label starts a new line, since the
        // label reset the last group.
        const bool sameLine = bar != nullptr && bar == lastBar && !listing.entries_.empty();
        const TopBarCurrencyWidget* widget = ComponentAtOrAbove<TopBarCurrencyWidget>(item.object);
        ui::Button* button = ButtonAtOrAbove(item.object);
        // Sliders come before widgets and buttons, but a part that lies on an enabled button is
        // left to the button.
        if (auto* slider = ComponentAtOrAbove<ui::Slider>(item.object); slider != nullptr && button == nullptr) {
            listing.AddSliderWords(*slider, item, sliderEntries);
            lastBar = bar;
            continue;
        }
        if (widget != nullptr) {
            // The first drawn part of a widget makes its entry from the widget's own fields, so
            // the later parts add nothing and are skipped.
            const auto [found, added] = widgetEntries.try_emplace(widget, listing.entries_.size());
            if (added) {
                listing.AddWidget(*widget, button, sameLine);
                lastBar = bar;
            }
            continue;
        }
        // A button on an orb (its letter upgrade) is still one to press.
        if (button == nullptr && LevelText::ShowsInLines(*item.object)) {
            continue;
        }
        const bool isText = item.kind == render::DrawItem::Kind::Text;
        std::string words = isText ? item.text->GetParsedText() : item.spriteName;
        if (button != nullptr) {
            // The size before the push is the index the new entry will get: with 4 entries listed,
            // the button is remembered at 4. NumberOf adds only to the button list, so that index
            // still holds.
            auto [found, added] = buttonEntries.try_emplace(button, listing.entries_.size());
            if (added) {
                listing.entries_.push_back(
                    {.kind = Entry::Kind::Button, .words = {}, .number = listing.NumberOf(*button), .sameLine = sameLine});
                lastBar = bar;
            }
            // Only texts add to a button's words. One drawn from sprites alone is listed with
            // empty words, not with a sprite's name.
            if (isText) {
                AppendWords(listing.entries_[found->second].words, words);
            }
            continue;
        }
        // An empty text or sprite name is dropped without touching the last group, so it does not
        // break a shared line.
        if (!words.empty()) {
            listing.entries_.push_back(
                {.kind = isText ? Entry::Kind::Text : Entry::Kind::Image, .words = words, .number = 0, .sameLine = sameLine});
            lastBar = bar;
        }
    }
    return listing;
}

int ScreenListing::NumberOf(ui::Button& button) {
    if (!button.IsInteractable() || !TapReaches(button)) {
        return 0;
    }
    buttons_.emplace_back(&button);
    // The size after the append is the number, so number n sits at index n - 1, as ButtonNumbered
    // expects.
    return static_cast<int>(buttons_.size());
}

void ScreenListing::AddWidget(const TopBarCurrencyWidget& widget, ui::Button* button, bool sameLine) {
    entries_.push_back({.kind = button != nullptr ? Entry::Kind::Button : Entry::Kind::Text,
                        .words = WidgetWords(widget),
                        .number = button != nullptr ? NumberOf(*button) : 0,
                        .sameLine = sameLine});
}

void ScreenListing::AddSliderWords(ui::Slider& slider, const render::DrawItem& item,
                                   std::map<const ui::Slider*, std::size_t>& sliderEntries) {
    const auto [found, added] = sliderEntries.try_emplace(&slider, entries_.size());
    if (added) {
        entries_.push_back({.kind = Entry::Kind::Slider, .words = {}, .number = 0, .sameLine = false, .value = slider.value()});
        // A slider that is disabled or covered keeps its entry and shows its value, but stays out
        // of the list that SliderLabelled searches.
        if (slider.IsInteractable() && TapReaches(slider)) {
            sliders_.emplace_back(found->second, &slider);
        }
    }
    if (item.kind == render::DrawItem::Kind::Text) {
        AppendWords(entries_[found->second].words, item.text->GetParsedText());
    }
}

ui::Slider* ScreenListing::SliderLabelled(std::string_view label) const {
    for (const auto& [entry, slider] : sliders_) {
        // The words are read through the entry's index because labels drawn after the slider's
        // first part are still being added while the listing is built.
        if (entries_[entry].words == label) {
            return slider.Get();
        }
    }
    return nullptr;
}

ui::Button* ScreenListing::ButtonNumbered(int number) const {
    // Also turns away 0, the number of an entry that cannot be pressed.
    if (number < 1 || number > static_cast<int>(buttons_.size())) {
        return nullptr;
    }
    return buttons_[static_cast<std::size_t>(number - 1)].Get();
}

ui::Button* ScreenListing::ButtonLabelled(std::string_view label, int nth) const {
    for (const Entry& entry : entries_) {
        // The count drops last in the chain, so only pressable buttons with the exact label use it
        // up: with nth 2 the first match leaves 1 and the second reaches 0 and is returned. An nth
        // below 1 finds nothing.
        if (entry.kind == Entry::Kind::Button && entry.number > 0 && entry.words == label && --nth == 0) {
            return ButtonNumbered(entry.number);
        }
    }
    return nullptr;
}

bool ScreenListing::Shows(std::string_view text) const {
    for (const Entry& entry : entries_) {
        // Sprite names are not searched, nor are button numbers; a slider's value is, so "[slider
        // 0.5]" can be looked for.
        if (entry.kind != Entry::Kind::Image && Shown(entry).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string ScreenListing::Lines() const {
    std::string lines;
    for (const Entry& entry : entries_) {
        if (entry.sameLine && !lines.empty()) {
            // The previous entry ended in a newline, which becomes a space: "coins 12" and
            // "diamonds 3" give "coins 12 · diamonds 3".
            lines.back() = ' ';
            lines += "· ";
        }
        switch (entry.kind) {
            case Entry::Kind::Text:
                lines += entry.words;
                break;
            case Entry::Kind::Image:
                lines += "(" + entry.words + ")";
                break;
            case Entry::Kind::Slider:
                lines += Shown(entry);
                break;
            case Entry::Kind::Button:
                lines += (entry.number > 0 ? "[" + std::to_string(entry.number) + "] " : std::string("[-] ")) +
                         entry.words;
                break;
        }
        lines += '\n';
    }
    return lines;
}
