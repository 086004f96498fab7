// Arbitrary text as the player's saved friends section, then a friend list of two players (one invited by the
// player): the friend rewards are worked out without a crash, pay each friend's welcome once, and a second
// check at once pays nothing more.
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Player/UserData.h"
#include "FuzzWorld.h"
#include "Meta/FriendsConfig.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/Error.h"
#include "PlayFab/PlayFabManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::shared_ptr<MiniPlayerStats> Friend(const char* id, int level, const char* referrer) {
    auto stats = std::make_shared<MiniPlayerStats>();
    stats->playFabId = id;
    stats->vizurLevel = level;
    stats->newInstallReferrer = referrer;
    return stats;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    UserData::Instance().PlayFabId = "ME";
    auto config = std::make_shared<FriendsConfig>();
    config->newFriendRewards = {Resource::Make(ResType::Currency, 5, "CO")};
    config->rewardOnFriendLevelsUp = 3;
    config->friendsGivingLevelUpRewardsAmount = 4;
    config->rewardsForFriendLevelsUp = ResourceList{Resource::Make(ResType::Currency, 1, "CO")};
    PlayFabManager::CreateInstance().TitleData().SetFriendsConfig(config);
    FriendsData friends;
    try {
        friends.FromJson(fuzz::AsText(data, size));
    } catch (const serial::Error&) {
        // A text the reader refuses keeps the section as it was, as sign-in keeps it.
    }
    friends.FriendsAreLoaded = true;
    friends.List = {Friend("F1", 7, "ME"), Friend("F2", 40, "")};
    (void)friends.CheckForFriendRewards();
    if (!friends.CheckForFriendRewards().empty()) {
        fuzz::Fail("a second check at once found something more to pay");
    }
    return 0;
}
