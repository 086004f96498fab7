/*
 * Builds a flat list of mixer groups and a fixed set of parameters, then serves lookups on both.
 * The constructor decides which parameters exist; setting one later changes its value but adds
 * none.
 */
#include "Platform/Audio/AudioMixer.h"

namespace engine {

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groups,
                       const std::vector<std::string>& exposed) {
    SetName(std::move(name));
    // Must stay the first entry: outputAudioMixerGroup returns the front of the list, which is
    // therefore never empty.
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", "Master"));
    for (const std::string& group : groups) {
        groups_.push_back(std::make_unique<AudioMixerGroup>(group, "Master/" + group));
    }
    for (const std::string& parameter : exposed) {
        parameters_[parameter] = 0.0f;
    }
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : groups_) {
        // Matches a substring anywhere in the path: "SFX" finds "Master/SFX", while "Master" finds
        // every group.
        if (group->path().find(subPath) != std::string::npos) {
            found.push_back(group.get());
        }
    }
    return found;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto parameter = parameters_.find(name);
    if (parameter == parameters_.end()) {
        return false;
    }
    parameter->second = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto parameter = parameters_.find(name);
    if (parameter == parameters_.end()) {
        // The caller's value stays as it was.
        return false;
    }
    value = parameter->second;
    return true;
}

}  // namespace engine
