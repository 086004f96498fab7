#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/UI/Button.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/ToggleGroup.h"
#include "Platform/UI/UIEvent.h"
#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class ControlsTest : public uitest::UiTest {
protected:
    template <class T>
    T* Make(const std::string& name) {
        return Child(name, canvas_->transform())->gameObject()->AddComponent<T>();
    }
};

TEST_F(ControlsTest, UIEventKeepsTemplateListenersWhenCodeClearsItsOwn) {
    ui::UIEvent<int> event;
    std::vector<std::string> calls;
    event.AddPersistentListener([&](int v) { calls.push_back("template " + std::to_string(v)); });
    const auto token = event.AddListener([&](int v) { calls.push_back("code " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_TRUE(event.RemoveListener(token));
    event.AddListener([&](int v) { calls.push_back("other " + std::to_string(v)); });
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"template 1", "code 1", "template 2"}));
    EXPECT_EQ(event.GetPersistentEventCount(), 1u);
    EXPECT_EQ(event.GetListenerCount(), 0u);
}

// A listener that throws is logged and stopped at the press, as the engine's event system does: the press
// still counts, and the next one runs every listener again.
TEST_F(ControlsTest, AButtonListenersExceptionIsLoggedAndGoesNoFurther) {
    auto* button = Make<ui::Button>("Button");
    int pressed = 0;
    bool fail = true;
    button->onClick().AddListener([&] {
        ++pressed;
        if (fail) {
            throw std::logic_error("listener failed");
        }
    });
    bool pressTook = false;
    EXPECT_NO_THROW(pressTook = button->Press());
    EXPECT_TRUE(pressTook);
    EXPECT_TRUE(Logged(engine::LogType::Exception, "std::logic_error: listener failed"));
    fail = false;
    ClearLogs();
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(pressed, 2);
    EXPECT_TRUE(LogTexts(engine::LogType::Exception).empty());
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = Make<ui::ToggleGroup>("group");
    std::vector<ui::Toggle*> toggles;
    std::vector<std::string> changes;
    for (const char* name : {"a", "b", "c"}) {
        auto* toggle = Make<ui::Toggle>(name);
        toggle->SetGroup(group);
        toggle->onValueChanged().AddListener([&changes, name](bool on) { changes.push_back(name + std::string(on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->isOn());
    toggles[1]->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    group->SetAllowSwitchOff(true);
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"a+", "a-", "b+", "b-"}));
}

TEST_F(ControlsTest, ToggleShowsItsGraphicOnlyWhileOn) {
    auto* toggle = Make<ui::Toggle>("toggle");
    auto* check = Make<ui::Image>("check");
    toggle->SetGraphic(check);
    EXPECT_FALSE(check->enabled());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
}

TEST_F(ControlsTest, SliderClampsRoundsAndReportsChanges) {
    auto* slider = Make<ui::Slider>("slider");
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> changes;
    slider->onValueChanged().AddListener([&](float v) { changes.push_back(v); });
    struct Case {
        float set;
        float value;
    };
    const Case cases[] = {{3.4f, 3}, {3.6f, 4}, {-5, 0}, {42, 10}, {10, 10}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value) << c.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{3, 4, 0, 10}));
    slider->SetNormalizedValue(0.25f);
    EXPECT_EQ(slider->value(), 3.0f);  // 2.5 rounds to the even neighbour
}

TEST_F(ControlsTest, SliderFillSpansUpToTheValue) {
    auto* slider = Make<ui::Slider>("slider");
    ui::RectTransform* fill = Child("fill", slider->transform());
    slider->SetFillRect(fill);
    slider->SetValue(0.75f);
    EXPECT_EQ(fill->anchorMin().x, 0.0f);
    EXPECT_EQ(fill->anchorMax().x, 0.75f);
}

TEST_F(ControlsTest, InputFieldCutsAtTheCharacterLimitWithoutSplittingACharacter) {
    auto* field = Make<ui::InputField>("field");
    std::vector<std::string> changes;
    field->onValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    field->SetCharacterLimit(4);
    struct Case {
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {{"abcdef", "abcd"}, {"ab\U0001F600c", "ab\U0001F600"}, {"abc\U0001F600", "abc"}, {"é", "é"}};
    for (const Case& c : cases) {
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(ControlsTest, InputFieldEndsItsEditOnceWithTheFinalText) {
    auto* field = Make<ui::InputField>("field");
    auto* label = Make<ui::Text>("label");
    field->SetTextComponent(label);
    std::vector<std::string> ended;
    field->onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    field->Append("ignored while not focused");
    field->ActivateInputField();
    field->Append("hi");
    field->Append("!");
    field->DeactivateInputField();
    field->DeactivateInputField();
    EXPECT_EQ(ended, (std::vector<std::string>{"hi!"}));
    EXPECT_EQ(label->text(), "hi!");
}

// The focus selects the whole text: the first keys replace it, the next ones add to it; a field focused again
// while it has the focus keeps what was typed.
TEST_F(ControlsTest, InputFieldReplacesItsTextWithWhatIsTypedFirstAfterGainingTheFocus) {
    auto* field = Make<ui::InputField>("field");
    field->SetText("Guest");
    field->ActivateInputField();
    field->Append("Ad");
    field->ActivateInputField();
    field->Append("a");
    EXPECT_EQ(field->text(), "Ada");
    field->DeactivateInputField();
    field->ActivateInputField();
    field->Append("Bo");
    EXPECT_EQ(field->text(), "Bo");
}

TEST_F(ControlsTest, DropdownValueStaysInsideTheOptions) {
    struct Case {
        bool placeholder;
        int set;
        int value;
    };
    const Case cases[] = {{false, -1, 0}, {true, -1, -1}, {false, 7, 2}, {false, 1, 1}};
    for (const Case& c : cases) {
        auto* dropdown = Make<ui::Dropdown>("dropdown");
        auto* caption = Make<ui::Text>("caption");
        dropdown->SetCaptionText(caption);
        if (c.placeholder) {
            dropdown->SetPlaceholder(Make<ui::Image>("placeholder"));
        }
        dropdown->AddOptions(std::vector<std::string>{"a", "b", "c"});
        dropdown->SetValue(1);
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->value(), c.value) << c.placeholder << " " << c.set;
        EXPECT_EQ(caption->text(), c.value < 0 ? "" : dropdown->options()[static_cast<std::size_t>(c.value)].text);
    }
}

TEST_F(ControlsTest, DropdownWithoutOptionsKeepsItsValue) {
    auto* dropdown = Make<ui::Dropdown>("dropdown");
    int changes = 0;
    dropdown->onValueChanged().AddListener([&](int) { ++changes; });
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(changes, 0);
}

class ScrollRectTest : public uitest::UiTest {
protected:
    ScrollRectTest() {
        const ScrollArea area = MakeScrollArea();
        view_ = area.view;
        content_ = area.content;
        scroll_ = area.scroll;
    }
    ui::RectTransform* view_ = nullptr;
    ui::RectTransform* content_ = nullptr;
    ui::ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsOverTheHiddenPart) {
    struct Case {
        float contentY;
        float normalized;
    };
    // 1400 tall content in a 400 tall view: 1000 hidden. At the top the content's top meets the view's.
    const Case cases[] = {{0, 1}, {1000, 0}, {500, 0.5f}, {250, 0.75f}};
    for (const Case& c : cases) {
        content_->SetAnchoredPosition({0, c.contentY});
        EXPECT_NEAR(scroll_->verticalNormalizedPosition(), c.normalized, 1e-5) << c.contentY;
        scroll_->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content_->anchoredPosition().y, c.contentY, 1e-3) << c.contentY;
    }
}

TEST_F(ScrollRectTest, ContentThatFitsReadsByWhereItPokesOut) {
    content_->SetSizeDelta({0, 300});
    content_->SetAnchoredPosition({0, 0});
    EXPECT_EQ(scroll_->verticalNormalizedPosition(), 0.0f);
    content_->SetAnchoredPosition({0, -50});  // pokes out below the view
    EXPECT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, VelocityGlidesDecaysAndStopsAtTheEdgeWhenClamped) {
    scroll_->SetMovementType(ui::ScrollRect::MovementType::Clamped);
    std::vector<Vector2> positions;
    scroll_->onValueChanged().AddListener([&](Vector2 p) { positions.push_back(p); });
    scroll_->SetVelocity({0, 600});
    Frames(1);
    const float afterOne = content_->anchoredPosition().y;
    EXPECT_NEAR(afterOne, 10.0f, 1e-3);
    EXPECT_LT(scroll_->velocity().y, 600.0f);
    scroll_->StopMovement();
    Frames(1);
    EXPECT_EQ(content_->anchoredPosition().y, afterOne);
    scroll_->SetVelocity({0, -600});
    Frames(5);
    EXPECT_EQ(content_->anchoredPosition().y, 0.0f);  // clamped at the top
    EXPECT_EQ(scroll_->velocity().y, 0.0f);
    EXPECT_FALSE(positions.empty());
}

}  // namespace
