/*
 * Shows localised, formatted or computed text on labels, and measures or adjusts those labels. The
 * binding methods hand a closure to the callback component of the label's object, and the closure
 * writes the label again when it runs. Each closure holds its label through an engine::Ref and
 * does nothing once the label is gone. The measuring methods go through ForceTextInfo, so that
 * they read a layout computed at that moment.
 */
#include "Utilities/TMP_Texts.h"

#include <algorithm>

#include "Platform/Localization/Localization.h"
#include "Platform/Localization/Localize.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/Strings.h"
#include "Utilities/Transforms.h"

namespace {

// Wide enough that ordinary text does not wrap while its natural width is measured.
constexpr float kUnconstrained = 999999.0f;

}  // namespace

bool TMP_Texts::SetTerm(ui::Text& label, std::string_view term, bool optional, bool doLocalizeAssert) {
    (void)optional;
    (void)doLocalizeAssert;
    std::string translation;
    const bool found = loc::Localization::TryGetTranslation(term, translation);
    // Written even when the lookup fails, so that the label does not keep the text of an earlier
    // term.
    label.SetText(std::move(translation));
    return found;
}

bool TMP_Texts::SetTermCallback(ui::Text& label, std::string term, bool optional) {
    const engine::Ref<ui::Text> target(&label);
    Binding(label).SetLocalize([target, term] {
        if (ui::Text* alive = target.Get()) {
            SetTerm(*alive, term);
        }
    });
    // The direct call shows the term now and yields the found flag, which the stored closure has
    // no way to return.
    return SetTerm(label, term, optional);
}

bool TMP_Texts::FormatTerm(ui::Text& label, std::string_view term, std::span<const engine::text::FormatArg> args) {
    if (SetTerm(label, term)) {
        // The label itself carries the format: SetTerm has just written the translation there, and
        // the formatted result replaces it. A missing term skips this step.
        label.SetText(Strings::Format(label.text(), args));
    }
    return true;
}

// The arguments must not be null, since they are dereferenced here and at every run. The closure
// shares their ownership, so they live at least as long as it does.
bool TMP_Texts::FormatTermCallback(ui::Text& label, std::string term, std::shared_ptr<Args> args) {
    const engine::Ref<ui::Text> target(&label);
    Binding(label).SetLocalize([target, term, args] {
        if (ui::Text* alive = target.Get()) {
            FormatTerm(*alive, term, *args);
        }
    });
    return FormatTerm(label, term, *args);
}

std::string TMP_Texts::FormatTerms(std::string_view format, Args& args) {
    // Arguments that are not text, or are text without a translation, stay as they are. After the
    // call the vector holds translations instead of terms, so a caller that formats again in
    // another language must fill in the terms anew.
    for (engine::text::FormatArg& arg : args) {
        if (const auto* text = std::get_if<std::string>(&arg.value())) {
            if (std::optional<std::string> translation = loc::Localization::GetTranslation(*text)) {
                arg = engine::text::FormatArg(std::move(*translation));
            }
        }
    }
    return Strings::Format(format, std::span<const engine::text::FormatArg>(args));
}

// The label's current text is the format and is overwritten by the result: "{0}/5" with 3 becomes
// "3/5", and a second call finds no placeholder left. Set the format again before each further
// call.
void TMP_Texts::FormatText(ui::Text& label, std::span<const engine::text::FormatArg> args) {
    label.SetText(Strings::Format(label.text(), args));
}

void TMP_Texts::SetTermCallback(ui::Text& self, std::function<std::string()> callback) {
    const engine::Ref<ui::Text> target(&self);
    // Localize also runs the closure at once, so the label is filled before this method returns.
    Binding(self).Localize([target, callback = std::move(callback)] {
        if (ui::Text* alive = target.Get()) {
            SetTerm(*alive, callback());
        }
    });
}

void TMP_Texts::SetTextCallback(ui::Text& self, std::function<std::string()> callback) {
    const engine::Ref<ui::Text> target(&self);
    Binding(self).Localize([target, callback = std::move(callback)] {
        if (ui::Text* alive = target.Get()) {
            alive->SetText(callback());
        }
    });
}

void TMP_Texts::SetTextCallback(ui::Text& self, std::function<std::string(ui::Text&)> callback) {
    const engine::Ref<ui::Text> target(&self);
    Binding(self).Localize([target, callback = std::move(callback)] {
        if (ui::Text* alive = target.Get()) {
            alive->SetText(callback(*alive));
        }
    });
}

// The return value is the argument passed through; it does not tell whether a component was found
// or switched.
bool TMP_Texts::DisableLocalize(engine::Component* label, bool disabled) {
    if (!engine::Ref<engine::Component>(label)) {
        return disabled;
    }
    if (auto* term = label->GetComponent<loc::Localize>()) {
        term->SetEnabled(!disabled);
    }
    if (auto* binding = label->GetComponent<::LocalizeCallback>()) {
        binding->SetEnabled(!disabled);
    }
    return disabled;
}

const ui::TextInfo* TMP_Texts::ForceTextInfo(ui::Text& label) {
    return Transforms::ForceVisible<const ui::TextInfo*>(label.transform(), [&label] { return &label.ForceMeshUpdate(); });
}

int TMP_Texts::GetLineCount(ui::Text& label) {
    if (const ui::TextInfo* info = ForceTextInfo(label)) {
        return info->lineCount;
    }
    const std::string& text = label.text();
    // Counts only explicit breaks, so "a\nb" gives 2 and lines made by wrapping are missed.
    return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

float TMP_Texts::UnconstrainedWidth(ui::Text& label, bool adjustWidth) {
    ui::RectTransform& rect = *label.rectTransform();
    const float remembered = GameObjects::GetWidth(rect);
    GameObjects::SetWidth(rect, kUnconstrained);
    // The layout must be computed after the widening and before the bounds are read, otherwise the
    // bounds would describe the old width. The rectangle gets its final width only after the
    // measurement.
    ForceTextInfo(label);
    const float width = label.textBounds().size().x;
    GameObjects::SetWidth(rect, adjustWidth ? width : remembered);
    return width;
}

ui::Text* TMP_Texts::GetLabel(engine::Component* b) {
    if (b == nullptr) {
        return nullptr;
    }
    for (ui::Text* label : b->GetComponentsInChildren<ui::Text>()) {
        if (label->isActiveAndEnabled()) {
            return label;
        }
    }
    return nullptr;
}

void TMP_Texts::MatchChildrenAlpha(ui::Button& b) {
    const ui::Graphic* target = b.targetGraphic().Get();
    if (target == nullptr) {
        return;
    }
    const ui::ColorBlock& colors = b.colors();
    // The visible alpha is the graphic's own alpha times the tint of the button's state: 0.8 with
    // a disabled tint of 0.5 gives 0.4. Only the normal and disabled tints are considered.
    const float alpha = target->color().a * (b.interactable() ? colors.normalColor.a : colors.disabledColor.a);
    for (engine::Transform* t : Transforms::EnumerateAllChildren(b.transform())) {
        if (auto* graphic = t->gameObject()->GetComponent<ui::Graphic>()) {
            GameObjects::SetAlpha(*graphic, alpha);
        }
    }
}
