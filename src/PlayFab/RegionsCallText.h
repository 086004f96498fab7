#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

class PlayerTask;
class RegionPlayerData;
class RegionsPlayerData;

// The regions section as the calls carry it, written task by task so that a call that changed one task writes
// only that task anew: a word's call costs the same whether the player holds one task or forty. Every call
// that changes the regions names their bit (they keep no dirty flag), and every such call but a word's
// writes the whole section, so a task's kept text is the one the last call that carried it wrote.
class RegionsCallText {
public:
    // The section's sparse text. With `changedTask`, every other task that an earlier call wrote is taken as
    // then; without one, every task is written.
    std::string Write(RegionsPlayerData& regions, const PlayerTask* changedTask);

private:
    struct Kept {
        // Held so that the address cannot come back as another task's.
        std::shared_ptr<PlayerTask> task;
        std::string text;
    };

    void AppendRegion(std::string& out, const std::shared_ptr<RegionPlayerData>& region, const PlayerTask* changedTask);
    const std::string& TaskText(const std::shared_ptr<PlayerTask>& task, bool writeAnew);

    std::unordered_map<const PlayerTask*, Kept> kept_;
    std::size_t lastSize_ = 0;
};
