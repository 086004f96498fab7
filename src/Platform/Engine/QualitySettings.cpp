/*
 * Keeps the level and the batching switch in one state object, which the setters write and the
 * getters read back.
 */
#include "Platform/Engine/QualitySettings.h"

#include <algorithm>

#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

struct QualityState {
    int level = 0;
    bool batching = false;
};

QualityState& State() { return StaticState::Fresh<QualityState>(); }

}  // namespace

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    // With three levels the range is 0 to 2: 5 is stored as 2, -1 as 0.
    State().level = std::clamp(level, 0, kLevelCount - 1);
}

bool QualitySettings::pipelineBatching() { return State().batching; }

void QualitySettings::SetPipelineBatching(bool batching) { State().batching = batching; }

}  // namespace engine
