#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"

namespace uitest {

// A 1000 × 2000 screen with one canvas of the same size (scale 1), so world units are screen pixels and
// the canvas rectangle's centre is the screen's centre.
class UiTest : public ::testing::Test, public engine::TestHost {
protected:
    UiTest() {
        engine::Screen::SetResolution(1000, 2000);
        canvas_ = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    }

    static ui::RectTransform* AddRect(engine::GameObject* object) {
        return object->AddComponent<ui::RectTransform>();
    }

    // A child rectangle of `parent` with its anchors at (0.5, 0.5), placed by centre and size.
    static ui::RectTransform* Child(const std::string& name, engine::Transform* parent, engine::Vector2 center = {},
                                    engine::Vector2 size = {100, 100}) {
        ui::RectTransform* rect = AddRect(engine::GameObject::Create(name));
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(center);
        return rect;
    }

    // An image child that catches touches, placed in screen pixels by its centre.
    ui::Image* ImageAt(const std::string& name, engine::Vector2 screenCenter, engine::Vector2 size,
                       engine::Transform* parent = nullptr) {
        engine::Transform* owner = parent != nullptr ? parent : canvas_->transform();
        ui::RectTransform* rect = Child(name, owner, {}, size);
        rect->SetPosition(engine::Vector3(screenCenter));
        return rect->gameObject()->AddComponent<ui::Image>();
    }

    struct ScrollArea {
        ui::RectTransform* view;
        ui::RectTransform* content;
        ui::ScrollRect* scroll;
    };
    // A 400 × 400 vertical scroll area at the canvas centre; its content, 1400 tall, hangs from the view's top.
    ScrollArea MakeScrollArea() {
        ui::RectTransform* view = Child("view", canvas_->transform(), {}, {400, 400});
        auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
        ui::RectTransform* content = Child("content", view);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1400});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetViewport(view);
        scroll->SetHorizontal(false);
        return {view, content, scroll};
    }

    ui::Canvas* canvas_ = nullptr;
};

}  // namespace uitest
