#pragma once

#include <cstdint>
#include <string>

#include "Meta/FriendsFeatureType.h"
#include "Platform/Json/Record.h"

// The compact record of one finished friends game: who played it, which game, when it started and ended.
// Sent with "friendGame" and received from "friendGames"; a kind of game is named under "Class".
class FriendGameSummary {
public:
    using SerialKindRoot = FriendGameSummary;

    std::string ID;
    std::string PlayFabId;
    // Epoch milliseconds.
    std::int64_t InitiatedTimestamp = 0;
    std::int64_t FinishTimestamp = 0;

    virtual ~FriendGameSummary() = default;

    virtual FriendsFeatureType Type() const { return FriendsFeatureType::Doveva; }
    virtual bool IsOnPar() const { return true; }
    std::int64_t TimeTaken() const { return FinishTimestamp - InitiatedTimestamp; }

    static auto SerialMembers() {
        using C = FriendGameSummary;
        return serial::Members(serial::Field("ID", &C::ID), serial::Field("p", &C::PlayFabId),
                               serial::Field("PlayFabId", &C::PlayFabId, serial::ReadOnly),
                               serial::Field("i", &C::InitiatedTimestamp),
                               serial::Field("InitiatedTimestamp", &C::InitiatedTimestamp, serial::ReadOnly),
                               serial::Field("t", &C::FinishTimestamp),
                               serial::Field("FinishTimestamp", &C::FinishTimestamp, serial::ReadOnly));
    }
    SERIAL_RECORD(FriendGameSummary);
};
