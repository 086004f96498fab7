/*
 * Fills the two id sets that Resource::IsForRewardScreen checks before it lets an unlocked feature
 * onto the reward screen.
 */
#include "Data/Economy/FeatureID.h"

const std::set<std::string, std::less<>> FeatureID::LevelIntroductionFeatures = {
    "hints_hint1", "hints_hint2", "hints_hint3", "hints_hint4", "hints_hint5", "hints_hint6"};

const std::set<std::string, std::less<>> FeatureID::NoRewardScreenFeatures = {"default_friends",
                                                                             "default_trackDoubler"};
