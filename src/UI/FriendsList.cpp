/*
 * Answers whether the friends data has arrived by null-checking each step down from the user,
 * while both refresh calls only hand `UnbuiltScreens` a text naming the request; no rows are built
 * here.
 */
#include "UI/FriendsList.h"

#include "Data/Player/UserData.h"
#include "Meta/FriendsData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "UI/UnbuiltScreens.h"

void FriendsList::Refresh() { UnbuiltScreens::Ask("friends list: Refresh()"); }

void FriendsList::RefreshFriendsList() { UnbuiltScreens::Ask("friends list: RefreshFriendsList()"); }

bool FriendsList::FriendsAreLoaded() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->Friends != nullptr && user->Friends->FriendsAreLoaded;
}

ui::RectTransform* FriendsList::Rect() const { return gameObject()->GetComponent<ui::RectTransform>(); }
