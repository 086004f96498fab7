#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Text/Format.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LocalizeCallback.h"

namespace engine {
class Component;
}
namespace ui {
class Button;
}

// Localisation terms on labels, shown again whenever the player changes the language, formatting terms with
// arguments, and measuring labels. A label's binding lives in the localisation callback component of its
// object (one per object, created when missing); storing a new binding replaces the old one.
class TMP_Texts {
public:
    using Args = std::vector<engine::text::FormatArg>;

    // The label shows the term's translation in the current language, or the empty text when the term is
    // missing; returns whether it was found. `optional` and `doLocalizeAssert` change nothing.
    static bool SetTerm(ui::Text& label, std::string_view term, bool optional = false, bool doLocalizeAssert = true);
    // Binds the term to the label (without running the binding), then shows it once.
    static bool SetTermCallback(ui::Text& label, std::string term, bool optional = false);
    // The translation used as the format of `args`; the text stays empty for a missing term. Always true.
    static bool FormatTerm(ui::Text& label, std::string_view term, std::span<const engine::text::FormatArg> args);
    // Binds the formatted term; the binding reads the shared arguments again at every run.
    static bool FormatTermCallback(ui::Text& label, std::string term, std::shared_ptr<Args> args);
    // Replaces, in place, each text argument that is a term with its translation, then formats.
    static std::string FormatTerms(std::string_view format, Args& args);
    static void FormatText(ui::Text& label, std::span<const engine::text::FormatArg> args);

    // Stores `callback` as the binding of the component's object and runs it at once.
    template <class T>
    static void LocalizeCallback(T& self, std::function<void()> callback) {
        Binding(self).Localize(std::move(callback));
    }
    template <class T>
    static void LocalizeCallback(T& self, std::function<void(T&)> callback) {
        const engine::Ref<T> target(&self);
        Binding(self).Localize([target, callback = std::move(callback)] {
            if (T* alive = target.Get()) {
                callback(*alive);
            }
        });
    }
    // The term is asked of `callback` anew at every run.
    static void SetTermCallback(ui::Text& self, std::function<std::string()> callback);
    static void SetTextCallback(ui::Text& self, std::function<std::string()> callback);
    static void SetTextCallback(ui::Text& self, std::function<std::string(ui::Text&)> callback);

    // Switches the label's term component and binding off (or on again); nothing for a dead label.
    static bool DisableLocalize(engine::Component* label, bool disabled = true);
    // The label's layout computed now, even while it or an ancestor is inactive.
    static const ui::TextInfo* ForceTextInfo(ui::Text& label);
    // The layout's line count; without a layout, 0 for the empty text, else the line feeds plus one.
    static int GetLineCount(ui::Text& label);
    // The width the text takes on one line; with `adjustWidth` the label takes that width.
    static float UnconstrainedWidth(ui::Text& label, bool adjustWidth = true);
    // The first active label on `b`'s object or below it; nullptr for an absent `b`.
    static ui::Text* GetLabel(engine::Component* b);
    // Gives every label and graphic below the button the alpha the button's target graphic shows.
    static void MatchChildrenAlpha(ui::Button& b);

private:
    static ::LocalizeCallback& Binding(engine::Component& self) {
        return *GameObjects::EnsureComponent<::LocalizeCallback>(engine::Ref<engine::Object>(&self));
    }
};
