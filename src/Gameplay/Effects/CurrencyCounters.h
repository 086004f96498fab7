#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Event.h"

namespace engine {
class Transform;
}

// The top bar's currency counters as a level's flying rewards reach them. The UI hub holds the counters: it
// listens to the announcements and answers the hooks. Unset, icons fly to the canvas origin and no counter
// hears of them.
class CurrencyCounters {
public:
    using TransformSource = std::function<engine::Transform*(const std::string& currencyId)>;

    // An amount of the currency started flying towards its counter, which holds it back from what it shows.
    static engine::Event<const std::string&, int>& FlyStarted();
    // An amount arrived: the counter adds it to what it shows.
    static engine::Event<const std::string&, int>& FlyEnded();
    // Where the currency's flying icons land.
    static TransformSource& TargetSource();
    // The counter's number, which punches when an icon lands.
    static TransformSource& LabelSource();

    // The answers of the hooks; nullptr while unset.
    static engine::Transform* Target(const std::string& currencyId);
    static engine::Transform* Label(const std::string& currencyId);
};
