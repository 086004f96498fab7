#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Record.h"

// One background animation of a map tile: what plays on it, in which cutscene, with which ambience.
struct TaskAnimationReference {
    std::string tileId;
    std::string backgroundAnimation;
    std::string colorizePreset;
    std::string cutsceneId;
    std::string ambientSound;
    float ambientMusicValue = 0.0F;

    static auto SerialMembers() {
        using T = TaskAnimationReference;
        return serial::Members(
            serial::Field("tileId", &T::tileId), serial::Field("backgroundAnimation", &T::backgroundAnimation),
            serial::Field("colorizePreset", &T::colorizePreset), serial::Field("cutsceneId", &T::cutsceneId),
            serial::Field("ambientSound", &T::ambientSound), serial::Field("ambientMusicValue", &T::ambientMusicValue));
    }
    SERIAL_RECORD(TaskAnimationReference);
};

// An animation list that the configuration may leave out altogether (absent differs from empty).
using TaskAnimationReferences = std::optional<std::vector<std::shared_ptr<TaskAnimationReference>>>;
