#include "Platform/UI/RaycastTargets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The registry a canvas keeps between raycasts must follow every change made after it was built: each case
// builds a fresh screen, raycasts once (building the registry), changes the screen, and raycasts again.
// Two panels side by side on a 1000 x 2000 canvas of scale 1, the left one holding an image, and a small
// image over the left panel's centre.
struct Screen {
    engine::TestHost host;
    ui::EventSystem* system = nullptr;
    ui::Image* left = nullptr;
    ui::Image* inLeft = nullptr;
    ui::Image* right = nullptr;
    ui::Image* over = nullptr;

    Screen() {
        engine::Screen::SetResolution(1000, 2000);
        auto* canvas = GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        system = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        left = ImageAt("left", {300, 1000}, {200, 200}, canvas->transform());
        inLeft = ImageAt("inLeft", {300, 1000}, {100, 100}, left->transform());
        right = ImageAt("right", {700, 1000}, {200, 200}, canvas->transform());
        over = ImageAt("over", {300, 1000}, {50, 50}, canvas->transform());
    }

    static ui::Image* ImageAt(const std::string& name, Vector2 screenCenter, Vector2 size, engine::Transform* parent) {
        auto* rect = GameObject::Create(name)->AddComponent<ui::RectTransform>();
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        rect->SetPosition(engine::Vector3(screenCenter));
        return rect->gameObject()->AddComponent<ui::Image>();
    }

    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<std::string> names;
        for (const ui::RaycastResult& hit : system->RaycastAll(point)) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }
};

using Names = std::vector<std::string>;

struct Change {
    const char* name;
    std::function<void(Screen&)> apply;
    Vector2 point;
    Names hits;
};

ui::Canvas* NestedCanvasSortingAbove(ui::Image& image) {
    auto* nested = image.gameObject()->AddComponent<ui::Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1);
    return nested;
}

// Only the set of sorting canvases changes after the raycast, not the hierarchy.
void ChangeNestedCanvasAfterARaycast(Screen& screen, void (*change)(ui::Canvas&)) {
    ui::Canvas* nested = NestedCanvasSortingAbove(*screen.left);
    screen.HitNames({300, 1000});
    change(*nested);
}

TEST(RaycastTargets, RaycastAfterAChangeSeesTheScreenAsItIsNow) {
    const Vector2 leftCenter{300, 1000};
    const Vector2 rightCenter{700, 1000};
    const Change changes[] = {
        {"nothing", [](Screen&) {}, leftCenter, Names{"over", "inLeft", "left"}},
        {"an image added on top",
         [](Screen& s) { Screen::ImageAt("added", {300, 1000}, {10, 10}, s.left->transform()->parent()); },
         leftCenter, Names{"added", "over", "inLeft", "left"}},
        {"an object destroyed at once", [](Screen& s) { engine::Object::DestroyImmediate(s.inLeft->gameObject()); },
         leftCenter, Names{"over", "left"}},
        {"a graphic component destroyed at once", [](Screen& s) { engine::Object::DestroyImmediate(s.inLeft); },
         leftCenter, Names{"over", "left"}},
        {"the parent deactivated", [](Screen& s) { s.left->gameObject()->SetActive(false); }, leftCenter,
         Names{"over"}},
        {"a graphic disabled", [](Screen& s) { s.inLeft->SetEnabled(false); }, leftCenter, Names{"over", "left"}},
        {"a raycast target switched off", [](Screen& s) { s.over->SetRaycastTarget(false); }, leftCenter,
         Names{"inLeft", "left"}},
        {"a child reparented under the other panel, keeping its place",
         [](Screen& s) { s.inLeft->transform()->SetParent(s.right->transform()); }, leftCenter,
         Names{"over", "inLeft", "left"}},
        {"a child reparented under the other panel, taking the same local place",
         [](Screen& s) { s.inLeft->transform()->SetParent(s.right->transform(), false); }, rightCenter,
         Names{"inLeft", "right"}},
        {"a child moved onto the other panel", [](Screen& s) { s.inLeft->transform()->SetPosition({700, 1000, 0}); },
         rightCenter, Names{"right", "inLeft"}},
        {"the parent moved, taking its child along",
         [](Screen& s) { s.left->rectTransform()->SetAnchoredPosition({-200, -500}); }, Vector2{300, 500},
         Names{"inLeft", "left"}},
        {"the parent resized with its child stretched over it",
         [](Screen& s) {
             ui::RectTransform* child = s.inLeft->rectTransform();
             child->SetAnchorMin({0, 0});
             child->SetAnchorMax({1, 1});
             child->SetSizeDelta({0, 0});
             s.left->rectTransform()->SetSizeDelta({400, 200});
         },
         Vector2{480, 1000}, Names{"inLeft", "left"}},
        {"the covering image moved first among its siblings",
         [](Screen& s) { s.over->transform()->SetAsFirstSibling(); }, leftCenter, Names{"inLeft", "left", "over"}},
        {"a nested canvas sorting above the rest", [](Screen& s) { NestedCanvasSortingAbove(*s.left); }, leftCenter,
         Names{"inLeft", "left", "over"}},
        {"a nested canvas that stops overriding the sorting",
         [](Screen& s) { ChangeNestedCanvasAfterARaycast(s, [](ui::Canvas& c) { c.SetOverrideSorting(false); }); },
         leftCenter, Names{"over", "inLeft", "left"}},
        {"a nested canvas disabled",
         [](Screen& s) { ChangeNestedCanvasAfterARaycast(s, [](ui::Canvas& c) { c.SetEnabled(false); }); },
         leftCenter, Names{"over", "inLeft", "left"}},
    };
    for (const Change& change : changes) {
        Screen screen;
        screen.HitNames(change.point);
        change.apply(screen);
        EXPECT_EQ(screen.HitNames(change.point), change.hits) << change.name;
    }
}

}  // namespace
