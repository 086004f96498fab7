#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Object.h"

namespace engine {

// A mixer bus. Its path names it from the mixer's master down ("Master/SFX").
class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(std::string name, std::string path) : path_(std::move(path)) { SetName(std::move(name)); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A mixer asset: its groups (the first is the master, the mixer's own output) and its exposed parameters in
// decibels, which the game sets and reads back.
class AudioMixer final : public Object {
public:
    // `groups` are child group names under "Master"; every parameter starts at 0 dB.
    AudioMixer(std::string name, const std::vector<std::string>& groups, const std::vector<std::string>& exposed);

    AudioMixerGroup* outputAudioMixerGroup() const { return groups_.front().get(); }
    // Groups whose path contains `subPath`, in mixer order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    // False (and nothing set) for a parameter the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace engine
