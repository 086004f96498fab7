#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/EventHandlers.h"

class PlayerTask;
class TextFloater;
namespace tween {
class Sequence;
}  // namespace tween
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The band laid across a task row while its task cannot be started (VizurLevelTaskRibbonNodes.h): the XP
// level it needs, or a countdown to its activation. A tap shakes its icon and says why; the row removes it
// with the unlock animation once the lock is gone.
class VizurLevelTaskRibbon : public engine::Script, public ui::PointerClickHandler {
public:
    static constexpr float UnlockFlightSeconds = 0.5F;
    static constexpr float UnlockJumpSeconds = 0.1F;
    static constexpr float UnlockShineSeconds = 0.85F;
    static constexpr float ShakeSeconds = 0.8F;

    engine::Ref<ui::Image> Ribbon;
    engine::Ref<ui::Image> XPIcon;
    // Only the XP-level ribbon has one.
    engine::Ref<ui::Text> m_VizurLevel;
    engine::Ref<ui::Text> m_TimerLabel;
    engine::Ref<ui::RectTransform> m_IconShine;
    engine::Ref<TextFloater> m_FloaterPrefab;

    // Called each time the row shows the ribbon for its task.
    void SetPlayerTask(const std::shared_ptr<PlayerTask>& task);
    // Starts the unlock animation after `delay`; returns its length without the delay.
    float UnlockBanner(float delay);

    void OnPointerClick(ui::PointerEventData& eventData) override;

    bool IsShaking() const { return m_Shaking; }
    int32_t UnlocksAtVizurLevel() const { return m_UnlocksAtVizurLevel; }
    // The copy of the top bar's XP icon flying onto the ribbon while it unlocks, else nullptr.
    ui::RectTransform* IconFlight() const { return m_IconFlight.Get(); }
    // The floater the last tap raised, while it shows.
    TextFloater* LastFloater() const { return m_LastFloater.Get(); }
    // What the timer label says once the countdown is over: unlocked when every activate condition is met,
    // else still locked; empty while there is time left to count.
    static std::string TimerTerm(const PlayerTask& task);

protected:
    void Update() override;

private:
    void RefreshTimer();
    void Shake();
    void ShowHint();
    void AppendIconFlight(tween::Sequence& flight);
    void UnlockEnd();

    bool m_Shaking = false;
    int32_t m_UnlocksAtVizurLevel = 0;
    std::shared_ptr<PlayerTask> m_ActivatesAtDate;
    engine::Ref<TextFloater> m_LastFloater;
    engine::Ref<ui::RectTransform> m_IconFlight;
};
