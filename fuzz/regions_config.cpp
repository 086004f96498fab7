// Arbitrary bytes read as the journey configuration ("regionsConfig"). Reading may fail only with
// serial::Error; what reads is linked, ordered by its task dependencies and walked, which must end and keep
// every task: the order is a permutation of the tasks, numbered without gaps from 0 for those outside a
// dependency cycle.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Data/Journey/RegionsConfig.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Json/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetConsoleEcho(false);
        return true;
    }();
    (void)quiet;
    std::shared_ptr<RegionsConfig> config;
    try {
        config = RegionsConfig::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const serial::Error&) {
        return 0;
    }
    if (config == nullptr) {
        return 0;
    }
    auto tasks = config->AllTasks();
    for (auto& task : tasks) {
        task->OrderingIndex = -1;
    }
    auto sorted = tasks;
    RegionsConfig::SortTasks(sorted, 0);
    if (sorted.size() != tasks.size() || !std::is_permutation(sorted.begin(), sorted.end(), tasks.begin())) {
        std::abort();
    }
    int32_t next = 0;
    for (const auto& task : sorted) {
        if (task->OrderingIndex >= 0 && task->OrderingIndex != next++) {
            std::abort();
        }
    }
    for (const auto& task : tasks) {
        for (const auto& parent : config->GetParentsOf(task, true, true)) {
            (void)parent;
        }
    }
    return 0;
}
