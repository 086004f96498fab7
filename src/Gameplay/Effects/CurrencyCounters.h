#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Event.h"

namespace engine {
class Transform;
}

// The currency counters as a level's flying rewards reach them. The UI hub holds the top bar's counters: it
// listens to the announcements and answers the hooks. Until it answers for a currency, the level's own
// counter of it (LevelCoinCounter) does; with neither, icons fly to the canvas origin and no counter hears of
// them.
class CurrencyCounters {
public:
    using TransformSource = std::function<engine::Transform*(const std::string& currencyId)>;

    // An amount of the currency started flying towards its counter, which holds it back from what it shows.
    static engine::Event<const std::string&, int>& FlyStarted();
    // An amount arrived: the counter adds it to what it shows.
    static engine::Event<const std::string&, int>& FlyEnded();
    // Where the currency's flying icons land: the top bar's counter (set by the UI hub).
    static TransformSource& TargetSource();
    // The counter's number, which punches when an icon lands.
    static TransformSource& LabelSource();
    // The same of the level's own counter, set by the level scene while it is open.
    static TransformSource& LevelTargetSource();
    static TransformSource& LevelLabelSource();

    // The top bar's answer, else the level's; nullptr while neither answers.
    static engine::Transform* Target(const std::string& currencyId);
    static engine::Transform* Label(const std::string& currencyId);
    // Whether the top bar answers for the currency (its counter then stands in for the level's).
    static bool HasTopBarTarget(const std::string& currencyId);
};
