#pragma once

#include <cstddef>
#include <memory>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Utilities/Screens/ListRows.h"

namespace tween {
class Sequence;
}  // namespace tween
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

// A quest's steps as a centred row of marks (TaskIndicatorNodes in TaskListNodes.h), one per task, each
// ticked once its task is done.
class TaskIndicators : public engine::Script {
public:
    static constexpr float m_IndicatorMaxSpacing = 75.0F;
    static constexpr float m_IndicatorMaxSpace = 940.0F;

    // The mark each step is a copy of; its first child is the tick.
    engine::Ref<ui::Image> m_Indicator;
    engine::Ref<ui::RectTransform> m_IndicatorParent;

    // The row of `amount` marks at height `ypos`, made once and then kept, with `numActive` ticked; a
    // completion still to be shown (`newTask`) is not ticked yet.
    void Init(int amount, int numActive, bool newTask, float ypos);
    void SetCurrentItem(int numActive, bool newTask);
    // After `duration`, the next step is ticked with a punch of its mark; a row already all ticked stays.
    std::shared_ptr<tween::Sequence> AnimateNextCheckmarkActive(float duration);

    int ActiveIndex() const { return m_ActiveIdx; }
    std::size_t Count() const { return m_IndicatorList.size(); }
    ui::Image* Indicator(std::size_t index) const { return m_IndicatorList[index]; }
    bool IsTicked(std::size_t index) const;
    float Spacing() const;

private:
    ListRows<ui::Image> m_IndicatorList;
    int m_ActiveIdx = -1;
};
