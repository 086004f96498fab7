#pragma once

#include <string_view>

// The explore map's region. The map is not built yet: what stands here is what the task list and the main
// screen ask of it, whether the map's first-visit tutorial is due, and that tutorial's end.
class Map2DRegion {
public:
    static constexpr std::string_view MapOnboarding = "map_onboarding";
    static constexpr std::string_view ExploreFeature = "default_explore";

    // Due for a player at lm1 who holds the map and lm2 but has not seen the map, with the way to lm2 open.
    static bool CheckMapExploreTutorial();
    // The tutorial is over and counts as seen: the hub's tutorial ends, the feature is marked seen and the
    // markers are saved.
    static void EndExploreMapOnboarding();
};
