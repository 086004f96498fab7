/*
 * Runs a story as a countdown in a coroutine. LoadAnimation sets the state and starts CoPlay,
 * which counts down, runs the finish routine and then clears m_Playing. SkipAnimation zeroes the
 * countdown and waits for CoPlay to do the rest.
 */
#include "Story/TaskAnimationDirector.h"

#include <cstdint>
#include <utility>

#include "Platform/Engine/Time.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/CoroutineManager.h"

engine::Routine TaskAnimationDirector::LoadAnimation(std::string animationName,
                                                     std::function<engine::Routine()> onFinished) {
    m_Loaded.push_back(kStoryFolder + animationName);
    m_ActiveName = std::move(animationName);
    m_Playing = true;
    m_SecondsLeft = kStorySeconds;
    // The new number makes an older CoPlay stop at its next check, so it can't clear m_Playing
    // under the new story.
    CoroutineManager::StartRoutine(engine::Ref<engine::Object>(this), CoPlay(++m_Play, std::move(onFinished)));
    co_return;
}

engine::Routine TaskAnimationDirector::CoPlay(std::uint32_t play, std::function<engine::Routine()> onFinished) {
    engine::Ref<TaskAnimationDirector> self(this);
    while (self && m_Play == play && m_SecondsLeft > 0.0F) {
        co_yield nullptr;
        // The director may be gone after a yield, so self is tested before members are touched.
        if (self) {
            m_SecondsLeft -= engine::Time::deltaTime();
        }
    }
    if (!self || m_Play != play) {
        co_return;
    }
    if (onFinished) {
        co_yield onFinished();
    }
    if (self && m_Play == play) {
        m_Playing = false;
    }
}

engine::Routine TaskAnimationDirector::SkipAnimation(float skipDuration) {
    if (!m_Playing) {
        co_return;
    }
    AFData data;
    data["skip_duration"] = static_cast<double>(skipDuration);
    AnalyticsEvents::Send()("story_skipped", AppsFlyerContent::BasicProgress, data);
    m_SecondsLeft = 0.0F;
    engine::Ref<TaskAnimationDirector> self(this);
    const std::uint32_t play = m_Play;
    while (self && m_Playing && m_Play == play) {
        co_yield nullptr;
    }
}
