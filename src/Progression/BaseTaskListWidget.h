#pragma once

#include <functional>
#include <memory>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class TaskListItem;
namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// An item of a task-list section: the task or event it shows, its button and the operations through which
// the section runs its reveal. The base shows nothing itself; a click goes to the handler the section set.
class BaseTaskListWidget : public engine::Script {
public:
    using ClickHandler = std::function<void(BaseTaskListWidget&)>;
    // The reveal's update: called on every step while an item grows or shrinks, so the list lays out again.
    using UpdateCallback = std::function<void()>;

    // The texts of items drawn in the inactive, sepia style.
    static constexpr engine::Color Sepia{0.74F, 0.65F, 0.51F, 1.0F};
    static constexpr engine::Color Bluepia{0.33F, 0.57F, 0.54F, 1.0F};

    engine::Ref<ui::Image> m_StatusIcon;
    engine::Ref<ui::Text> m_Description;
    // The image whose object carries the item's button.
    engine::Ref<ui::Image> m_Button;

    virtual const std::shared_ptr<TaskListItem>& Data() const { return m_Data; }
    virtual void SetData(std::shared_ptr<TaskListItem> data) { m_Data = std::move(data); }
    // Builds the look from the data; `includeTravelState` is false inside the explore map. The base binds
    // the button to OnButtonClick, replacing what was bound before: items are bound again at every build.
    virtual void Initialize(bool previousStatus, bool includeTravelState);
    virtual void OnButtonClick();
    virtual void PrepareForRevealNew() {}
    // Each plays after `delay` seconds and returns its length counted from `delay`, so the section can
    // chain its items; 0 when there is nothing to play.
    virtual float AnimateIn(engine::Object* reference, const UpdateCallback& update, float delay);
    virtual float AnimateOut(engine::Object* reference, const UpdateCallback& update, float delay);
    virtual float AnimateRemoveRibbon(float delay);
    virtual void RemoveSwipe() {}
    virtual void SwipeReveal() {}

    ui::RectTransform* RectTransform();
    // The button on m_Button's object; nullptr without one.
    ui::Button* Button() const;
    const ClickHandler& OnButtonClickHandler() const { return m_OnButtonClickHandler; }
    void SetOnButtonClickHandler(ClickHandler handler) { m_OnButtonClickHandler = std::move(handler); }
    void HideStatusIcon();

protected:
    std::shared_ptr<TaskListItem> m_Data;

private:
    ClickHandler m_OnButtonClickHandler;
    engine::Ref<ui::RectTransform> m_RectTransform;
};
