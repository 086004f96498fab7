#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/UIEvent.h"

namespace ui {

class Graphic;
class Text;

// A choice among options. The value is the chosen option's index, kept inside the options: from 0 (or -1,
// nothing chosen, while a placeholder is set) up to the last option. The caption shows the chosen text.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct OptionData {
        std::string text;
        engine::Ref<Sprite> image;
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::vector<OptionData> options);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped into the allowed range; raises `onValueChanged` when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UIEvent<int>& onValueChanged() { return onValueChanged_; }

    const engine::Ref<Text>& captionText() const { return captionText_; }
    void SetCaptionText(engine::Ref<Text> caption);
    const engine::Ref<Graphic>& placeholder() const { return placeholder_; }
    void SetPlaceholder(engine::Ref<Graphic> placeholder);
    void RefreshShownValue();

    // The list of options opens on a click and closes when an option is chosen.
    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(int value, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    UIEvent<int> onValueChanged_;
    engine::Ref<Text> captionText_;
    engine::Ref<Graphic> placeholder_;
    bool expanded_ = false;
};

}  // namespace ui
