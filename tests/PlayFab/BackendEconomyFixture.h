#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Data/Economy/EconomyFixture.h"
#include "Platform/Analytics/Analytics.h"
#include "PlayFab/PlayFabManager.h"

// The economy's fixture where the backend client is linked: its world is the backend client's, which the test
// may drive itself.
class BackendEconomyTest : public EconomyTest {
protected:
    static PlayFabManager& Manager() { return PlayFabManager::Instance(); }

    // The names of the events the gateway sent, from the `from`-th on.
    static std::vector<std::string> EventNames(std::size_t from = 0) {
        std::vector<std::string> names;
        const auto& events = sdk::analytics::LoggedEvents();
        for (std::size_t i = from; i < events.size(); ++i) {
            names.push_back(events[i].name);
        }
        return names;
    }
};
