/*
 * Connects the friends' reward road to the player's friends section, which holds the level.
 * Without that section the level reads as 1 and setting it does nothing.
 */
#include "Meta/FriendXPLevels.h"

#include "Data/Player/UserData.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/RecordCodec.h"

std::int32_t FriendXPLevels::CurrentLevel() const {
    const auto& friends = UserData::Instance().Friends;
    return friends ? friends->FriendLevel() : 1;
}

void FriendXPLevels::SetCurrentLevel(std::int32_t level) {
    if (const auto& friends = UserData::Instance().Friends) {
        friends->SetFriendLevel(level);
    }
}

void FriendXPLevels::LoadUI() const { RewardRoadRequested().Invoke(); }

// The event is created on the first call and shared by all callers.
engine::Event<>& FriendXPLevels::RewardRoadRequested() {
    static engine::Event<> event;
    return event;
}

SERIAL_DEFINE(FriendXPLevels)
