#include "PlayFab/CloudCallRecorder.h"

#include "Platform/Engine/StaticState.h"
#include "Platform/Json/Json.h"
#include "PlayFab/CloudCall.h"

namespace {

// Not fresh state: a test program switches it on once, and every test world keeps it.
bool& Switch() {
    static bool on = false;
    return on;
}

struct Recorded {
    std::vector<PendingCloudCall> calls;
};

Recorded& Recording() { return engine::StaticState::Fresh<Recorded>(); }

}  // namespace

void CloudCallRecorder::SwitchOn() { Switch() = true; }

bool CloudCallRecorder::IsOn() { return Switch(); }

const std::vector<PendingCloudCall>& CloudCallRecorder::Calls() { return Recording().calls; }

// The record holds the sections and the caller's own parameters: the table without the lists and totals that
// building it added.
void CloudCallRecorder::Record(const CloudCall& call, const serial::Doc& table,
                               const std::optional<serial::Doc>& ownParameters) {
    PendingCloudCall& recorded = Recording().calls.emplace_back();
    recorded.functionName = call.function;
    recorded.parameters = table;
    for (const char* key : {"rewards", "prices", "totals"}) {
        if (ownParameters && ownParameters->contains(key)) {
            recorded.parameters[key] = (*ownParameters)[key];
        } else {
            recorded.parameters.erase(key);
        }
    }
    recorded.rewards = call.rewards.value_or(ResourceList{});
    recorded.prices = call.prices.value_or(ResourceList{});
    recorded.saveMask = call.sections;
    recorded.skipIfEmpty = call.skipIfEmpty;
    recorded.retryLimit = call.maxRetries;
}
