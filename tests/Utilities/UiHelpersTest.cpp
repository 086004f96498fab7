/*
 * Checks small UI helpers on a live canvas: button state observers, an image fitter, localized
 * labels, dropdown selection and one-shot event listeners. The fixture builds components under the
 * canvas, and the tests then press buttons, switch languages or run a frame and read the resulting
 * text, colour or size. The current language is global state that the localized labels follow, so
 * the order of binding, switching and reading matters in those tests.
 */
#include <memory>
#include <string>
#include <vector>

#include "Platform/Localization/Localization.h"
#include "Platform/Localization/Localize.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/UiFixture.h"
#include "Utilities/ButtonStateColorObserver.h"
#include "Utilities/Dropdowns.h"
#include "Utilities/Events.h"
#include "Utilities/HookableButton.h"
#include "Utilities/LocalizeCallback.h"
#include "Utilities/MaxRectImageFitter.h"
#include "Utilities/TMP_Texts.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using State = ButtonStateObserver::State;

class RecordingObserver final : public ButtonStateObserver {
public:
    std::vector<State> states;
    void OnButtonStateTransition(State state, bool) override { states.push_back(state); }
};

enum class Fruit { Apple, BlueBerry };
// The parameter only selects this overload by type, and its value is not read. The order of the
// entries sets the dropdown's option order, so BlueBerry has index 1 in the dropdown test.
constexpr auto EnumTable(Fruit) {
    return std::to_array<engine::EnumEntry<Fruit>>({{Fruit::Apple, "Apple"}, {Fruit::BlueBerry, "BlueBerry"}});
}

class UiHelpersTest : public uitest::UiTest {
protected:
    template <class T>
    T* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return Child(name, parent != nullptr ? parent : canvas_->transform())->gameObject()->AddComponent<T>();
    }
    ui::Text* Label(const std::string& name = "label", engine::Transform* parent = nullptr) {
        ui::Text* label = Make<ui::Text>(name, parent);
        // The width checks depend on this size: at 10, one glyph is 5 wide.
        label->SetFontSize(10);
        return label;
    }
};

TEST_F(UiHelpersTest, HookableButtonTellsTheEventOnceAndSkipsDestroyedObservers) {
    auto* button = Make<HookableButton>("button");
    auto* gone = Make<RecordingObserver>("gone");
    auto* kept = Make<RecordingObserver>("kept");
    button->m_StateObservers = {gone, kept};
    // Shared: the button reports its last transition as the world is torn down.
    auto events = std::make_shared<std::vector<State>>();
    button->OnStateChanged().Subscribe([events](State s, bool) { events->push_back(s); });
    // The destroyed observer stays in the button's list, so the press must step over it and still
    // reach the one after it.
    engine::Object::DestroyImmediate(gone->gameObject());
    ui::PointerEventData press;
    button->OnPointerDown(press);
    EXPECT_EQ(*events, (std::vector<State>{State::Pressed}));
    EXPECT_EQ(kept->states, (std::vector<State>{State::Pressed}));
}

TEST_F(UiHelpersTest, ColorObserverOfAZeroBlockUsesTheDefaults) {
    struct Case {
        State state;
        Color color;
    };
    // The default disabled colour has its own alpha, so this case also tells whether the group's
    // alpha follows the colour.
    const Color grey{200.0f / 255, 200.0f / 255, 200.0f / 255, 127.0f / 255};
    auto* observer = Make<ButtonStateColorObserver>("observer");
    auto* image = observer->gameObject()->AddComponent<ui::Image>();
    auto* group = observer->gameObject()->AddComponent<ui::CanvasGroup>();
    ui::ColorBlock custom;
    // Pressed and selected get different colours so that the check shows which of the two a
    // Selected state takes.
    custom.pressedColor = Color::red();
    custom.selectedColor = Color::blue();
    const Case defaults[] = {{State::Normal, Color::white()}, {State::Disabled, grey}};
    for (const Case& c : defaults) {
        // A block whose colours are all clear counts as unset, and the defaults are used instead.
        observer->Colors = ui::ColorBlock{Color::clear(), Color::clear(), Color::clear(), Color::clear(), Color::clear(), 0, 0};
        observer->OnButtonStateTransition(c.state, false);
        EXPECT_EQ(image->color(), c.color) << static_cast<int>(c.state);
        EXPECT_EQ(group->alpha(), c.color.a);
    }
    observer->Colors = custom;
    observer->OnButtonStateTransition(State::Selected, true);
    EXPECT_EQ(image->color(), Color::red());  // the pressed colour, not the selected one
}

// Covering takes the larger of the two scales. The target needs 300/200 = 1.5 in width and 300/100
// = 3 in height, so the image becomes 600 by 300 and overhangs at the sides.
TEST_F(UiHelpersTest, ImageFitterCoversTheTargetKeepingTheAspect) {
    auto* target = Child("target", canvas_->transform(), {}, {300, 300});
    ui::Image* image = Make<ui::Image>("image");
    const auto sprite = ui::Sprite::Create("photo", 200, 100);
    image->SetSprite(sprite.get());
    auto* fitter = image->gameObject()->AddComponent<MaxRectImageFitter>();
    fitter->m_TargetTransform = target;
    // The fitter sets the size during a frame, not when the target is assigned.
    Frames(1);
    EXPECT_EQ(GameObjects::GetSize(*image), Vector2(600, 300));
}

TEST_F(UiHelpersTest, LocalizeCallbackRunsWhenSetAndOnLanguageChange) {
    auto* callback = Make<LocalizeCallback>("callback");
    int runs = 0;
    // SetLocalize only stores the callback, while Localize stores one and runs it at once. The
    // later language change adds one run, not two, so the second callback has replaced the first.
    callback->SetLocalize([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    callback->Localize([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    loc::Localization::SetCurrentLanguage("fr-FR");
    EXPECT_EQ(runs, 2);
    callback->SetEnabled(false);
    loc::Localization::SetCurrentLanguage("en-US");
    EXPECT_EQ(runs, 2);
    // The change back to English was missed while disabled; enabling runs the callback again to
    // catch up.
    callback->SetEnabled(true);
    EXPECT_EQ(runs, 3);
}

TEST_F(UiHelpersTest, SetTermShowsTheTranslationOrClears) {
    ui::Text* label = Label();
    label->SetText("stale");
    // The term has no translation, so the call returns false and, with the last argument true,
    // empties the old text.
    EXPECT_FALSE(TMP_Texts::SetTerm(*label, "UI/none", true));
    EXPECT_EQ(label->text(), "");
    EXPECT_TRUE(TMP_Texts::SetTerm(*label, "UI/ok"));
    EXPECT_EQ(label->text(), "OK");
}

TEST_F(UiHelpersTest, TermBindingsFollowTheLanguage) {
    ui::Text* term = Label("term");
    ui::Text* formatted = Label("formatted");
    ui::Text* computed = Label("computed");
    // The binding shares this list instead of holding its own values, so the 4 written later shows
    // up at the next language change.
    auto args = std::make_shared<TMP_Texts::Args>(TMP_Texts::Args{3});
    EXPECT_TRUE(TMP_Texts::SetTermCallback(*term, "UI/play"));
    EXPECT_TRUE(TMP_Texts::FormatTermCallback(*formatted, "UI/level_n", args));
    // This function supplies a term name, which is then translated, and it is asked again on each
    // language change. The one given to SetTextCallback further down supplies the final text.
    TMP_Texts::SetTermCallback(*computed, std::function<std::string()>([] { return std::string("UI/cancel"); }));
    EXPECT_EQ(term->text(), "Play");
    EXPECT_EQ(formatted->text(), "Level 3");
    EXPECT_EQ(computed->text(), "Cancel");
    (*args)[0] = 4;
    loc::Localization::SetCurrentLanguage("fr-FR");
    EXPECT_EQ(term->text(), "Jouer");
    EXPECT_EQ(formatted->text(), "Niveau 4");
    EXPECT_EQ(computed->text(), "Annuler");
    // A new binding replaces the old one.
    TMP_Texts::SetTextCallback(*term, std::function<std::string()>([] { return std::string("fixed"); }));
    loc::Localization::SetCurrentLanguage("en-US");
    // Had the first binding survived, the switch back to English would have restored "Play".
    EXPECT_EQ(term->text(), "fixed");
}

TEST_F(UiHelpersTest, DisabledLocalisationLeavesTheLabelAlone) {
    ui::Text* label = Label();
    label->gameObject()->AddComponent<loc::Localize>()->SetTerm("UI/ok");
    // The label is now localized twice, by a component and by a callback, and DisableLocalize must
    // silence both for the text to stay "OK".
    TMP_Texts::SetTermCallback(*label, "UI/ok");
    EXPECT_TRUE(TMP_Texts::DisableLocalize(label));
    loc::Localization::SetCurrentLanguage("fr-FR");
    EXPECT_EQ(label->text(), "OK");
    // Enabling again refreshes the label at once, in the language chosen meanwhile.
    TMP_Texts::DisableLocalize(label, false);
    EXPECT_EQ(label->text(), "D'accord");
    EXPECT_TRUE(TMP_Texts::DisableLocalize(nullptr));
}

TEST_F(UiHelpersTest, FormatTermsTranslatesTermArgumentsInPlace) {
    TMP_Texts::Args args{std::string("UI/ok"), std::string("not a term"), 5};
    EXPECT_EQ(TMP_Texts::FormatTerms("{0} {1} {2}", args), "OK not a term 5");
    // The translation is written back into the caller's list, so the term name is gone after the
    // call. Strings that are no terms and numbers keep their value.
    EXPECT_EQ(std::get<std::string>(args[0].value()), "OK");
}

TEST_F(UiHelpersTest, FailedFormatKeepsTheText) {
    ui::Text* label = Label();
    const TMP_Texts::Args none;
    EXPECT_THROW(TMP_Texts::FormatTerm(*label, "UI/level_n", none), engine::text::FormatError);
    // The label had no text before, so this is the term's raw translation: it is written first,
    // and the failing format leaves it in place.
    EXPECT_EQ(label->text(), "Level {0}");
}

TEST_F(UiHelpersTest, LineCountsAndUnconstrainedWidth) {
    ui::Text* label = Label();
    GameObjects::SetWidth(*label, 20);  // four glyphs of 5
    // Each four-letter word fills the width of 20, so "bbbb" wraps and the line break adds a third
    // line. Without wrapping, the longest line has nine characters, space included: 9 * 5 = 45.
    label->SetText("aaaa bbbb\ncc");
    label->gameObject()->SetActive(false);
    EXPECT_EQ(TMP_Texts::GetLineCount(*label), 3);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    label->gameObject()->SetActive(true);
    // False only measures and leaves the width at 20; the default also gives the label the
    // measured width.
    EXPECT_EQ(TMP_Texts::UnconstrainedWidth(*label, false), 45.0f);
    EXPECT_EQ(GameObjects::GetWidth(*label), 20.0f);
    EXPECT_EQ(TMP_Texts::UnconstrainedWidth(*label), 45.0f);
    EXPECT_EQ(GameObjects::GetWidth(*label), 45.0f);
}

TEST_F(UiHelpersTest, GetLabelFindsTheFirstActiveOne) {
    auto* button = Make<ui::Button>("button");
    // The inactive label comes first among the children, so a search that ignored the active flag
    // would return it.
    ui::Text* hidden = Label("hidden", button->transform());
    hidden->gameObject()->SetActive(false);
    ui::Text* shown = Label("shown", button->transform());
    EXPECT_EQ(TMP_Texts::GetLabel(button), shown);
    EXPECT_EQ(TMP_Texts::GetLabel(nullptr), nullptr);
}

TEST_F(UiHelpersTest, ChildrenTakeTheButtonsAlpha) {
    auto* button = Make<ui::Button>("button");
    auto* image = button->gameObject()->AddComponent<ui::Image>();
    image->SetColor({1, 1, 1, 0.5f});
    button->SetTargetGraphic(image);
    ui::Text* label = Label("label", button->transform());
    label->SetColor({1, 0, 0, 1});
    TMP_Texts::MatchChildrenAlpha(*button);
    EXPECT_EQ(label->color(), Color(1, 0, 0, 0.5f));
    button->SetInteractable(false);
    TMP_Texts::MatchChildrenAlpha(*button);
    // The factor is taken from the button's image and state anew, not multiplied into the label's
    // last alpha; otherwise the 0.5 of the first call would count twice.
    EXPECT_NEAR(label->color().a, 0.5f * button->colors().disabledColor.a, 1e-6);
}

TEST_F(UiHelpersTest, DropdownsSelectByText) {
    auto* dropdown = Make<ui::Dropdown>("dropdown");
    Dropdowns::SetEnumOptions<Fruit>(dropdown[0]);
    EXPECT_EQ(Dropdowns::GetText(*dropdown), "Apple");
    Dropdowns::SelectOption(*dropdown, "BlueBerry");
    EXPECT_EQ(dropdown->value(), 1);
    // An unknown text leaves the selection alone unless the last argument is true, which falls
    // back to the first option.
    Dropdowns::SelectOption(*dropdown, "Cherry");
    EXPECT_EQ(dropdown->value(), 1);
    Dropdowns::SelectOption(*dropdown, "Cherry", true);
    EXPECT_EQ(dropdown->value(), 0);
    Dropdowns::SetOptions(*dropdown, std::nullopt);
    EXPECT_TRUE(dropdown->options().empty());
    EXPECT_EQ(Dropdowns::GetText(*dropdown), "");
}

TEST_F(UiHelpersTest, OneShotListeners) {
    ui::UIEvent<int> event;
    std::vector<int> fired;
    Events::AddOnce(event, [&](int v) { fired.push_back(v); });
    // AddOnce returns a handle that still removes the listener before it has fired, so -1 never
    // appears.
    const auto removed = Events::AddOnce(event, [&](int v) { fired.push_back(-v); });
    event.RemoveListener(removed);
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(fired, (std::vector<int>{1}));
}

TEST_F(UiHelpersTest, NestedFiringReachesABeforeListenerOnly) {
    struct Case {
        bool before;
        int runs;
    };
    // With before false the listener is removed ahead of its callback, so the nested Invoke finds
    // nothing. With true it is removed afterwards, and the nested call runs it once more.
    for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
        ui::UIEvent<> event;
        int runs = 0;
        Events::AddOnce(event, [&] {
            // Without this guard the true case would call itself without end, since the listener
            // is still registered during each nested call.
            if (++runs == 1) {
                event.Invoke();
            }
        }, c.before);
        event.Invoke();
        EXPECT_EQ(runs, c.runs) << c.before;
    }
}

TEST_F(UiHelpersTest, SetReplacesCodeListenersAndKeepsTemplateOnes) {
    auto* button = Make<ui::Button>("button");
    std::vector<std::string> calls;
    button->onClick().AddPersistentListener([&] { calls.push_back("template"); });
    button->onClick().AddListener([&] { calls.push_back("old"); });
    // Set drops "old" but not the persistent listener. SetOnce then replaces "new" in the same way
    // and is used up by the second click, so the third reaches only the template.
    Events::Set(button->onClick(), [&] { calls.push_back("new"); });
    ui::Click(*button);
    Events::SetOnce(button->onClick(), [&] { calls.push_back("once"); });
    ui::Click(*button);
    ui::Click(*button);
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "new", "template", "once", "template"}));
}

TEST_F(UiHelpersTest, CurrentEventSystemOrAnInactiveOne) {
    EXPECT_EQ(Events::FindCurrentSystem(), nullptr);
    GameObject* object = GameObject::Create("EventSystem");
    // The object is switched off before the component is added, so the system never gets to
    // register as current, and only a search that includes inactive objects can find it.
    object->SetActive(false);
    auto* system = object->AddComponent<ui::EventSystem>();
    EXPECT_EQ(Events::FindCurrentSystem(), system);
}

}  // namespace
