/*
 * Holds a list of options and the index of the chosen one, and keeps the caption and the
 * placeholder in step with them. Changes to the options, the value or either of those two elements
 * end in `RefreshShownValue`, which shows the chosen text or, without a valid choice, an empty
 * caption and the placeholder.
 */
#include "Platform/UI/Dropdown.h"

#include <algorithm>

#include "Platform/UI/Graphic.h"
#include "Platform/UI/Text.h"

namespace ui {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        options_.push_back({text, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<OptionData> options) {
    for (OptionData& option : options) {
        options_.push_back(std::move(option));
    }
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // With a placeholder, -1 stands for no choice; without one the index rests at 0, ready for the
    // next options. No change event is raised.
    value_ = placeholder_ ? -1 : 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    if (options_.empty()) {
        return;
    }
    const int lowest = placeholder_ ? -1 : 0;
    // With three options, 7 becomes 2, and -4 becomes -1 with a placeholder or 0 without. The
    // empty check above keeps the upper bound from falling below the lower.
    const int next = std::clamp(value, lowest, static_cast<int>(options_.size()) - 1);
    if (next == value_) {
        return;
    }
    // Stored and shown before the event, so listeners already see the new state.
    value_ = next;
    RefreshShownValue();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::SetCaptionText(engine::Ref<Text> caption) {
    captionText_ = std::move(caption);
    RefreshShownValue();
}

void Dropdown::SetPlaceholder(engine::Ref<Graphic> placeholder) {
    placeholder_ = std::move(placeholder);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const bool chosen = value_ >= 0 && static_cast<std::size_t>(value_) < options_.size();
    if (Text* caption = captionText_.Get()) {
        caption->SetText(chosen ? options_[static_cast<std::size_t>(value_)].text : std::string());
    }
    if (Graphic* shown = placeholder_.Get()) {
        shown->SetEnabled(!chosen);
    }
}

void Dropdown::Show() {
    if (IsActive() && IsInteractable()) {
        expanded_ = true;
    }
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Show();
}

}  // namespace ui
