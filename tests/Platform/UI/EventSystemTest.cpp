#include "Platform/UI/EventSystem.h"

#include <string>
#include <vector>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/EventHandlers.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/RaycastFilter.h"
#include "Platform/UI/ScrollRect.h"
#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// An image that catches touches only on its left half.
class LeftHalfImage final : public ui::Image {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint) const override {
        return screenPoint.x < ui::ScreenCenterOf(*gameObject()).x;
    }
};

// Counts the presses it sees, beside a button on the same object.
class PressCounter final : public engine::Script, public ui::PointerDownHandler, public ui::PointerUpHandler {
public:
    void OnPointerDown(ui::PointerEventData& /*eventData*/) override { ++downs; }
    void OnPointerUp(ui::PointerEventData& /*eventData*/) override { ++ups; }
    int downs = 0;
    int ups = 0;
};

class EventSystemTest : public uitest::UiTest {
protected:
    EventSystemTest() {
        system_ = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    }

    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<std::string> names;
        for (const ui::RaycastResult& hit : system_->RaycastAll(point)) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }

    ui::Button* ButtonAt(const std::string& name, Vector2 center, Vector2 size = {200, 100}) {
        ui::Image* image = ImageAt(name, center, size);
        auto* button = image->gameObject()->AddComponent<ui::Button>();
        button->SetTargetGraphic(image);
        button->onClick().AddListener([this, name] { clicks_.push_back(name); });
        return button;
    }

    ui::EventSystem* system_ = nullptr;
    std::vector<std::string> clicks_;
};

TEST_F(EventSystemTest, RaycastListsTopMostFirstAndSkipsWhatCannotBeHit) {
    ImageAt("back", {500, 1000}, {400, 400});
    ImageAt("front", {500, 1000}, {200, 200});
    ImageAt("inactive", {500, 1000}, {200, 200})->gameObject()->SetActive(false);
    ImageAt("not a target", {500, 1000}, {200, 200})->SetRaycastTarget(false);
    ImageAt("disabled", {500, 1000}, {200, 200})->SetEnabled(false);
    ImageAt("elsewhere", {100, 100}, {50, 50});
    EXPECT_EQ(HitNames({500, 1000}), (std::vector<std::string>{"front", "back"}));
    EXPECT_EQ(HitNames({320, 1000}), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(HitNames({900, 1900}).empty());
}

TEST_F(EventSystemTest, RectangleEdgesLeftAndBottomInsideRightAndTopOutside) {
    ImageAt("box", {500, 1000}, {100, 100});  // x 450..550, y 950..1050
    struct Case {
        Vector2 point;
        bool hit;
    };
    const Case cases[] = {{{450, 950}, true}, {{549.9f, 1049.9f}, true}, {{550, 1000}, false},
                          {{500, 1050}, false}, {{449.9f, 1000}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(!HitNames(c.point).empty(), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST_F(EventSystemTest, CanvasGroupsFiltersAndMasksDecideWhatIsHit) {
    struct Case {
        const char* name;
        void (*setUp)(GameObject& panel, GameObject& image);
        bool hit;
    };
    const Case cases[] = {
        {"plain", [](GameObject&, GameObject&) {}, true},
        {"group lets touches through",
         [](GameObject& panel, GameObject&) { panel.AddComponent<ui::CanvasGroup>()->SetBlocksRaycasts(false); }, false},
        {"disabled group",
         [](GameObject& panel, GameObject&) {
             auto* group = panel.AddComponent<ui::CanvasGroup>();
             group->SetBlocksRaycasts(false);
             group->SetEnabled(false);
         },
         true},
        {"inner group ignores the outer one",
         [](GameObject& panel, GameObject& image) {
             panel.AddComponent<ui::CanvasGroup>()->SetBlocksRaycasts(false);
             image.AddComponent<ui::CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         true},
        {"mask smaller than the image clips the point",
         [](GameObject& panel, GameObject&) {
             panel.AddComponent<ui::RectMask2D>();
             dynamic_cast<ui::RectTransform*>(panel.transform())->SetSizeDelta({10, 10});
         },
         false},
    };
    for (const Case& c : cases) {
        ui::RectTransform* panel = Child(std::string(c.name) + " panel", canvas_->transform(), {}, {400, 400});
        ui::Image* image = ImageAt(c.name, {600, 1100}, {200, 200}, panel);
        c.setUp(*panel->gameObject(), *image->gameObject());
        EXPECT_EQ(HitNames({600, 1100}) == std::vector<std::string>{c.name}, c.hit) << c.name;
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(EventSystemTest, CustomHitShapeOfAnImage) {
    ui::RectTransform* rect = Child("shaped", canvas_->transform(), {}, {200, 200});
    rect->gameObject()->AddComponent<LeftHalfImage>();
    EXPECT_EQ(HitNames({450, 1000}), (std::vector<std::string>{"shaped"}));
    EXPECT_TRUE(HitNames({550, 1000}).empty());
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTopWhateverItsPlace) {
    auto* later = GameObject::Create("Later")->AddComponent<ui::Canvas>();
    ImageAt("in later canvas", {500, 1000}, {200, 200}, later->transform());
    ImageAt("in first canvas", {500, 1000}, {200, 200});
    EXPECT_EQ(HitNames({500, 1000}), (std::vector<std::string>{"in later canvas", "in first canvas"}));
    canvas_->SetSortingOrder(5);
    EXPECT_EQ(HitNames({500, 1000}), (std::vector<std::string>{"in first canvas", "in later canvas"}));
}

TEST_F(EventSystemTest, TapOnACoveredButtonReachesTheBlockerOnly) {
    ui::Button* button = ButtonAt("ok", {500, 1000});
    EXPECT_EQ(ui::TapAt({500, 1000}), button->gameObject());
    EXPECT_TRUE(ui::IsClickable(*button));
    ImageAt("blocker", {500, 1000}, {1000, 2000});
    EXPECT_EQ(ui::TapAt({500, 1000}), nullptr);
    EXPECT_FALSE(ui::IsClickable(*button));
    EXPECT_EQ(clicks_, (std::vector<std::string>{"ok"}));
}

TEST_F(EventSystemTest, NonInteractableButtonTakesNoClick) {
    struct Case {
        const char* name;
        void (*setUp)(ui::Button& button);
    };
    const Case cases[] = {
        {"flag off", [](ui::Button& b) { b.SetInteractable(false); }},
        {"group forbids", [](ui::Button& b) { b.gameObject()->AddComponent<ui::CanvasGroup>()->SetInteractable(false); }},
        {"inactive", [](ui::Button& b) { b.gameObject()->SetActive(false); }},
        {"disabled", [](ui::Button& b) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        ui::Button* button = ButtonAt(c.name, {500, 1000});
        c.setUp(*button);
        EXPECT_FALSE(ui::Click(*button)) << c.name;
        ui::TapAt({500, 1000});
        EXPECT_FALSE(ui::IsClickable(*button)) << c.name;
        engine::Object::DestroyImmediate(button->gameObject());
    }
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedButtonIsNoClick) {
    ButtonAt("a", {500, 500});
    ButtonAt("b", {500, 1500});
    system_->PointerDown({500, 500});
    system_->PointerUp({500, 1500});
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(EventSystemTest, DisabledStateTintsTheTargetGraphic) {
    ui::Button* button = ButtonAt("ok", {500, 1000});
    auto* image = button->GetComponent<ui::Image>();
    button->SetInteractable(false);
    EXPECT_EQ(button->currentSelectionState(), ui::Selectable::SelectionState::Disabled);
    EXPECT_EQ(image->tint(), button->colors().disabledColor);
    button->SetInteractable(true);
    EXPECT_EQ(image->tint(), button->colors().normalColor);
}

TEST_F(EventSystemTest, FramesReadThePointerFromInput) {
    ButtonAt("ok", {500, 1000});
    engine::Input::SetMousePosition({500, 1000});
    engine::Input::PressMouseButton(0);
    Frames(1);
    EXPECT_TRUE(system_->pointerDown());
    EXPECT_EQ(system_->currentSelectedGameObject()->name(), "ok");
    Frames(1);  // held: no new press
    engine::Input::ReleaseMouseButton(0);
    Frames(1);
    EXPECT_FALSE(system_->pointerDown());
    EXPECT_EQ(clicks_, (std::vector<std::string>{"ok"}));
}

TEST_F(EventSystemTest, DragMovesAScrollAreaAndCancelsTheClick) {
    ui::RectTransform* view = Child("view", canvas_->transform(), {}, {400, 400});
    view->gameObject()->AddComponent<ui::Image>();
    auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    ui::RectTransform* content = Child("content", view, {}, {400, 1200});
    scroll->SetContent(content);
    scroll->SetViewport(view);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ui::ScrollRect::MovementType::Unrestricted);
    ui::Image* item = ImageAt("item", {500, 1000}, {100, 100}, content);
    auto* button = item->gameObject()->AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    system_->PointerDown({500, 1000});
    system_->PointerMove({500, 1030});
    system_->PointerUp({500, 1080});
    EXPECT_EQ(clicks, 0);
    // The drag starts where the pointer crossed the threshold (1030), so the content follows from there.
    EXPECT_EQ(content->localPosition().y, 50.0f);
}

TEST_F(EventSystemTest, IdleFramesDoNotMoveThePointerState) {
    engine::Input::SetMousePosition({10, 10});
    Frames(3);
    EXPECT_FALSE(system_->pointerDown());
    EXPECT_EQ(system_->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, FindByPathWalksFromASceneRoot) {
    ui::RectTransform* panel = Child("Panel", canvas_->transform());
    ui::RectTransform* ok = Child("Ok", panel);
    ok->gameObject()->SetActive(false);
    EXPECT_EQ(ui::FindByPath("Canvas/Panel/Ok"), ok->gameObject());
    EXPECT_EQ(ui::FindByPath("Canvas"), canvas_->gameObject());
    EXPECT_EQ(ui::FindByPath("Canvas/Missing"), nullptr);
    EXPECT_EQ(ui::FindByPath("Panel"), nullptr);
}

// As in the engine, every component of the pressed object that takes a press sees it, not only the first.
TEST_F(EventSystemTest, EveryHandlerOnThePressedObjectSeesThePressAndTheRelease) {
    ui::Button* button = ButtonAt("button", {500, 1000});
    auto* counter = button->gameObject()->AddComponent<PressCounter>();
    system_->PointerDown({500, 1000});
    EXPECT_EQ(button->currentSelectionState(), ui::Selectable::SelectionState::Pressed);
    system_->PointerUp({500, 1000});
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(counter->ups, 1);
    EXPECT_EQ(clicks_, std::vector<std::string>{"button"});
    counter->SetEnabled(false);
    system_->PointerDown({500, 1000});
    system_->PointerUp({500, 1000});
    EXPECT_EQ(counter->downs, 1) << "a disabled handler hears nothing";
}

}  // namespace
