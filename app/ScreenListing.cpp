#include "ScreenListing.h"

#include <map>

#include "LevelText.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/DrawList.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

namespace {

ui::Button* ButtonAtOrAbove(const engine::GameObject* object) {
    for (; object != nullptr; object = object->ParentObject()) {
        if (auto* button = object->GetComponent<ui::Button>(); button != nullptr && button->isActiveAndEnabled()) {
            return button;
        }
    }
    return nullptr;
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

}  // namespace

ScreenListing ScreenListing::OfCurrentScreens() {
    std::vector<render::DrawItem> items;
    render::CollectDrawList(items);
    ScreenListing listing;
    std::map<const ui::Button*, std::size_t> buttonEntries;
    for (const render::DrawItem& item : items) {
        ui::Button* button = ButtonAtOrAbove(item.object);
        // A button on an orb (its letter upgrade) is still one to press.
        if (button == nullptr && LevelText::ShowsInLines(*item.object)) {
            continue;
        }
        const bool isText = item.kind == render::DrawItem::Kind::Text;
        std::string words = isText ? item.text->GetParsedText() : item.spriteName;
        if (button != nullptr) {
            auto [found, added] = buttonEntries.try_emplace(button, listing.entries_.size());
            if (added) {
                const bool pressable = button->IsInteractable();
                if (pressable) {
                    listing.buttons_.emplace_back(button);
                }
                listing.entries_.push_back(
                    {.kind = Entry::Kind::Button, .words = {}, .number = pressable ? static_cast<int>(listing.buttons_.size()) : 0});
            }
            if (isText) {
                AppendWords(listing.entries_[found->second].words, words);
            }
            continue;
        }
        if (!words.empty()) {
            listing.entries_.push_back({.kind = isText ? Entry::Kind::Text : Entry::Kind::Image, .words = words, .number = 0});
        }
    }
    return listing;
}

ui::Button* ScreenListing::ButtonNumbered(int number) const {
    if (number < 1 || number > static_cast<int>(buttons_.size())) {
        return nullptr;
    }
    return buttons_[static_cast<std::size_t>(number - 1)].Get();
}

ui::Button* ScreenListing::ButtonLabelled(std::string_view label) const {
    for (const Entry& entry : entries_) {
        if (entry.kind == Entry::Kind::Button && entry.number > 0 && entry.words == label) {
            return ButtonNumbered(entry.number);
        }
    }
    return nullptr;
}

bool ScreenListing::Shows(std::string_view text) const {
    for (const Entry& entry : entries_) {
        if (entry.kind != Entry::Kind::Image && entry.words.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string ScreenListing::Lines() const {
    std::string lines;
    for (const Entry& entry : entries_) {
        switch (entry.kind) {
            case Entry::Kind::Text:
                lines += entry.words;
                break;
            case Entry::Kind::Image:
                lines += "(" + entry.words + ")";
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
