#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Json/Record.h"

class PlayerTask;
class UserData;

// A configured test about the player that a task definition uses to unlock, activate or complete a task.
// `user` is the player's state the test reads; `pTask` is the player task being tested and may be nullptr
// (asking whether a definition could unlock at all). Time-based kinds also say how long the player still
// has to wait.
class Condition {
public:
    // In the configuration each condition names its kind under "Class".
    using SerialKindRoot = Condition;
    static auto SerialMembers() { return serial::Members(); }
    SERIAL_RECORD(Condition);

    virtual ~Condition() = default;

    virtual bool HasTimer() const { return false; }
    virtual int64_t TimeLeft(const UserData& user, const PlayerTask* pTask);
    virtual bool IsConditionMet(const UserData& user, const PlayerTask* pTask) = 0;
    virtual bool IsConditionMetSpecialCircumstances(const UserData& user, const PlayerTask* pTask);
    // The task whose completion this condition tests; only finished-task conditions name one.
    virtual std::optional<std::string> TaskID() const { return std::nullopt; }

    bool HasActiveTimer(const UserData& user, const PlayerTask* pTask) {
        return HasTimer() && !IsConditionMet(user, pTask);
    }
};
