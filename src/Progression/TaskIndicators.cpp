/*
 * Lays out a centred row of indicators and ticks the finished ones. Init creates the indicators
 * and hands over to SetCurrentItem, which places them, sets the ticks and stores the last ticked
 * index in m_ActiveIdx. AnimateNextCheckmarkActive continues from that index, so it belongs after
 * them.
 */
#include "Progression/TaskIndicators.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/RectTransform.h"

namespace {

engine::GameObject* TickOf(const ui::Image& indicator) {
    engine::Transform* tick = indicator.transform()->childCount() > 0 ? indicator.transform()->GetChild(0) : nullptr;
    return tick != nullptr ? tick->gameObject() : nullptr;
}

}  // namespace

void TaskIndicators::Init(int amount, int numActive, bool newTask, float ypos) {
    // Indicators are created while the list is empty; a later call with another amount keeps the
    // existing ones and just updates them.
    if (m_IndicatorList.size() == 0) {
        m_IndicatorList.Use(m_Indicator.Get(), m_IndicatorParent.Get());
        for (int i = 0; i < amount; ++i) {
            if (ui::Image* indicator = m_IndicatorList.Add()) {
                auto* rect = indicator->gameObject()->GetComponent<ui::RectTransform>();
                rect->SetAnchoredPosition({rect->anchoredPosition().x, ypos});
            }
        }
    }
    SetCurrentItem(numActive, newTask);
}

float TaskIndicators::Spacing() const {
    const std::size_t count = m_IndicatorList.size();
    // Dividing by the count keeps long rows within m_IndicatorMaxSpace, and an empty list must not
    // reach the division.
    return count == 0 ? m_IndicatorMaxSpacing
                      : std::min(m_IndicatorMaxSpacing, m_IndicatorMaxSpace / static_cast<float>(count));
}

void TaskIndicators::SetCurrentItem(int numActive, bool newTask) {
    // A new task leaves its own tick for the animation: with numActive 3, indices 0 and 1 are
    // ticked and 2 waits. A result below zero ticks nothing.
    const int lastTicked = numActive - 1 - (newTask ? 1 : 0);
    const float spacing = Spacing();
    // Four indicators have their middle at 1.5, so they sit at -1.5, -0.5, 0.5 and 1.5 spacings.
    const float middle = (static_cast<float>(m_IndicatorList.size()) - 1.0F) * 0.5F;
    for (std::size_t i = 0; i < m_IndicatorList.size(); ++i) {
        ui::Image* indicator = m_IndicatorList[i];
        if (indicator == nullptr) {
            continue;
        }
        if (engine::GameObject* tick = TickOf(*indicator)) {
            tick->SetActive(static_cast<int>(i) <= lastTicked);
        }
        indicator->gameObject()->SetActive(true);
        auto* rect = indicator->gameObject()->GetComponent<ui::RectTransform>();
        rect->SetAnchoredPosition({spacing * (static_cast<float>(i) - middle), rect->anchoredPosition().y});
    }
    m_ActiveIdx = lastTicked;
}

bool TaskIndicators::IsTicked(std::size_t index) const {
    const engine::GameObject* tick = m_IndicatorList[index] != nullptr ? TickOf(*m_IndicatorList[index]) : nullptr;
    return tick != nullptr && tick->activeSelf();
}

tween::SequencePtr TaskIndicators::AnimateNextCheckmarkActive(float duration) {
    tween::SequencePtr sequence = tween::NewSequence();
    sequence->SetId("RewardSequence.AnimateNextCheckmarkActive");
    sequence->AppendInterval(duration);
    // The index advances at the call, not when the tick appears. Past the end, the returned
    // sequence merely waits.
    ++m_ActiveIdx;
    if (m_ActiveIdx < 0 || static_cast<std::size_t>(m_ActiveIdx) >= m_IndicatorList.size()) {
        return sequence;
    }
    ui::Image* indicator = m_IndicatorList[static_cast<std::size_t>(m_ActiveIdx)];
    if (indicator == nullptr) {
        return sequence;
    }
    // The callback runs after the delay, when the indicator may be gone, so it holds a Ref and
    // checks it.
    engine::Ref<ui::Image> mark(indicator);
    sequence->AppendCallback(this, [mark] {
        if (engine::GameObject* tick = mark ? TickOf(*mark) : nullptr) {
            tick->SetActive(true);
        }
    });
    sequence->Append(tween::DOPunchScale(*indicator->transform(), {0.0F, 1.5F, 0.0F}, 0.3F, 2, 2.0F));
    return sequence;
}
