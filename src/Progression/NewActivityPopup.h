#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class LockHolder;
class PlayerTask;
class TaskListManager;
class UIController;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The announcement of a newly unlocked quest (NewActivityPopupNodes.h), shown by the task list once it has
// opened without the quest: the quest's icon and text rise in under a header, and the close button opens the
// list again, now with the quest, before the popup goes.
class NewActivityPopup : public engine::Script {
public:
    // The header's and the close button's anchored y while shown and while slid away.
    static constexpr float m_HeaderPosIn = 570.0F;
    static constexpr float m_HeaderPosOut = 1300.0F;
    static constexpr float m_ClosePosIn = 170.0F;
    static constexpr float m_ClosePosOut = -255.0F;
    // How far below their places the icon and the body start rising.
    static constexpr float RiseFrom = 200.0F;
    // From the close, or from the icon's landing in the quest's section, until the callback runs and the popup
    // goes.
    static constexpr float CloseSeconds = 0.65F;
    // The icon's flight from the close into the quest's section.
    static constexpr float FlightSeconds = 1.5F;

    NewActivityPopup();
    ~NewActivityPopup() override;

    engine::Ref<ui::Text> m_HeaderText;
    engine::Ref<ui::Text> m_BodyText;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Image> m_ActivityIcon;
    engine::Ref<ui::RectTransform> m_Header;
    engine::Ref<ui::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::GameObject> m_Panel;

    // A new popup in the hub's safe area announcing the task's quest; `callback` runs once it has closed.
    // nullptr without a hub or without a task.
    static NewActivityPopup* Show(const std::shared_ptr<PlayerTask>& task, std::function<void()> callback);
    void Go(const std::shared_ptr<PlayerTask>& task, std::function<void()> callback);
    void ShowHeaderAndButton(bool show);
    // The close button: the list opens again, with the quest, under the popup, which then goes.
    void OnClickClose();

    const std::string& QuestId() const { return m_QuestId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Plays the icon's flight into the quest's section of the list and returns its length; 0 without a
    // section icon to land in.
    float FlyIconIntoSection(UIController& hub, TaskListManager& list);

    std::unique_ptr<LockHolder> m_AnimationBlocker;
    std::string m_QuestId;
    std::function<void()> m_OnCloseCallback;
    bool m_Closing = false;
    // The icon left the popup for its flight into the quest's section and has not landed yet.
    bool m_IconFlying = false;
};
