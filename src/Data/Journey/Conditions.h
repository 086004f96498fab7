#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/Condition.h"

class EventConfig;

// Met once the player's account is at least `ms` old.
class TimeSincePlayerCreatedCondition : public Condition {
public:
    int64_t ms = 0;
    // The player's creation time, remembered once known.
    int64_t m_PlayerCreatedMs = 0;

    static auto SerialMembers() { return serial::Members(serial::Field("ms", &TimeSincePlayerCreatedCondition::ms)); }
    SERIAL_RECORD(TimeSincePlayerCreatedCondition);

    bool HasTimer() const override { return true; }
    int64_t TimeLeft(const UserData& user, const PlayerTask* pTask) override;
    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;

private:
    int64_t Elapsed();
};

// Met from a server date on.
class DateCondition : public Condition {
public:
    int64_t date = 0;

    static auto SerialMembers() { return serial::Members(serial::Field("date", &DateCondition::date)); }
    SERIAL_RECORD(DateCondition);

    bool HasTimer() const override { return true; }
    int64_t TimeLeft(const UserData& user, const PlayerTask* pTask) override;
    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;
};

// Met inside any of a list of server-time ranges; an end of 0 or below leaves a range open.
class DateRangesCondition : public Condition {
public:
    struct DateRange {
        int64_t start = 0;
        int64_t end = 0;

        static auto SerialMembers() {
            return serial::Members(serial::Field("start", &DateRange::start), serial::Field("end", &DateRange::end));
        }
        SERIAL_RECORD(DateRange);
    };
    std::vector<DateRange> dates{DateRange{}};

    static auto SerialMembers() { return serial::Members(serial::Field("dates", &DateRangesCondition::dates)); }
    SERIAL_RECORD(DateRangesCondition);

    bool HasTimer() const override { return true; }
    int64_t TimeLeft(const UserData& user, const PlayerTask* pTask) override;
    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;
};

// Met while a run of an event is open: from `offsetMs` before each start date to that run's end. A sticky one
// stays met for a task unlocked before the end of a run that has opened, and for a task already played.
class EventCondition : public Condition {
public:
    std::string eventId;
    int64_t offsetMs = 0;
    bool sticky = false;

    static auto SerialMembers() {
        using T = EventCondition;
        return serial::Members(serial::Field("eventId", &T::eventId), serial::Field("offsetMs", &T::offsetMs),
                               serial::Field("sticky", &T::sticky));
    }
    SERIAL_RECORD(EventCondition);

    bool HasTimer() const override { return true; }
    int64_t TimeLeft(const UserData& user, const PlayerTask* pTask) override;
    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;

private:
    // The configured event, remembered once found.
    std::shared_ptr<EventConfig> Event();
    bool IsStickyFor(const PlayerTask* pTask, int64_t opens, int64_t days) const;

    std::shared_ptr<EventConfig> m_Event;
};

// Met from a Vizur level on.
class VizurLevelCondition : public Condition {
public:
    int32_t level = 0;

    static auto SerialMembers() { return serial::Members(serial::Field("level", &VizurLevelCondition::level)); }
    SERIAL_RECORD(VizurLevelCondition);

    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;
};

// Met once a feature is unlocked, or once the player has seen it.
class FeatureUnlockedCondition : public Condition {
public:
    std::string feature;
    bool seen = false;

    static auto SerialMembers() {
        return serial::Members(serial::Field("feature", &FeatureUnlockedCondition::feature),
                               serial::Field("seen", &FeatureUnlockedCondition::seen));
    }
    SERIAL_RECORD(FeatureUnlockedCondition);

    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;
};

// Met once the tested task's own progress reaches `amount`.
class TaskCurrentAmountCondition : public Condition {
public:
    TaskCurrentAmountCondition() = default;
    explicit TaskCurrentAmountCondition(int32_t goal) : amount(goal) {}

    int32_t amount = 0;

    static auto SerialMembers() {
        return serial::Members(serial::Field("amount", &TaskCurrentAmountCondition::amount));
    }
    SERIAL_RECORD(TaskCurrentAmountCondition);

    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;
};

// Met once another task is completed. An unlocked instant task at one of the tested task's landmarks does not
// hold it up (the special circumstance).
class TaskFinishedCondition : public Condition {
public:
    std::string taskId;

    static auto SerialMembers() { return serial::Members(serial::Field("taskId", &TaskFinishedCondition::taskId)); }
    SERIAL_RECORD(TaskFinishedCondition);

    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;
    bool IsConditionMetSpecialCircumstances(const UserData& user, const PlayerTask* pTask) override;
    std::optional<std::string> TaskID() const override { return taskId; }

protected:
    bool IsTaskFinished(const UserData& user) const;
};

// Met while another task is not completed.
class TaskNotFinishedCondition : public TaskFinishedCondition {
public:
    static auto SerialMembers() { return serial::Members(serial::Inherit<TaskFinishedCondition>()); }
    SERIAL_RECORD(TaskNotFinishedCondition);

    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;
};

// A sticker of a collection: unmet only while it is earned but not yet placed in the album, that is while
// its "completedsticker" flag is set. With no record of the collection it is met.
class StickerCollectedCondition : public Condition {
public:
    std::string collectionId;
    int32_t pageIdx = 0;
    int32_t stickerIdx = 1;

    static auto SerialMembers() {
        using T = StickerCollectedCondition;
        return serial::Members(serial::Field("collectionId", &T::collectionId), serial::Field("pageIdx", &T::pageIdx),
                               serial::Field("stickerIdx", &T::stickerIdx));
    }
    SERIAL_RECORD(StickerCollectedCondition);

    bool IsConditionMet(const UserData& user, const PlayerTask* pTask) override;
};
