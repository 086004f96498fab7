/*
 * Counts the openings of the debugger in static state, so that a test can read how often Show was
 * called.
 */
#include "Platform/Ads/MediationDebugger.h"

#include "Platform/Engine/StaticState.h"

namespace sdk::ads {
namespace {

struct DebuggerState {
    int shown = 0;
};

DebuggerState& State() { return engine::StaticState::Fresh<DebuggerState>(); }

}  // namespace

void MediationDebugger::Show() { ++State().shown; }

int MediationDebugger::TimesShown() { return State().shown; }

}  // namespace sdk::ads
