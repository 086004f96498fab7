/*
 * Defaults for conditions without a timer: nothing to wait for, and no special circumstance that
 * excuses them.
 */
#include "Data/Journey/Condition.h"

#include "Platform/Json/RecordCodec.h"

int64_t Condition::TimeLeft(const UserData& /*user*/, const PlayerTask* /*pTask*/) { return 0; }

bool Condition::IsConditionMetSpecialCircumstances(const UserData& /*user*/, const PlayerTask* /*pTask*/) {
    return false;
}

SERIAL_DEFINE(Condition)
