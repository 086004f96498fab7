#include "Meta/EventsData.h"

#include "Data/UserData.h"

int EventsData::TitleDataFlag() { return BitWhileDirty(UserData::Instance().Events, TitleData::Events); }

void EventsData::FromJson(std::string_view json) { ReadSectionInPlace(*this, json); }

void EventsData::ResourceGranted(const Resource& resource, const std::string& atLocation, const std::string& source) {
    ProcessChallenges(
        [&](EventChallengeData& challenge) { return challenge.ResourceGranted(resource, atLocation, source); });
}

void EventsData::OnLevelUp(std::int32_t previousLevel, std::int32_t newLevel, XPLevelsConfig::XPType levelUpType) {
    ProcessChallenges(
        [&](EventChallengeData& challenge) { return challenge.OnLevelUp(previousLevel, newLevel, levelUpType); });
}

void EventsData::OnGameTaskComplete(const PlayerTask& task) {
    ProcessChallenges([&task](EventChallengeData& challenge) { return challenge.GameTaskComplete(task); });
}

void EventsData::ProcessChallenges(const Hook& hook) {
    for (const auto& challenge : CurrentChallenges) {
        if (!challenge || challenge->AlreadyFinished) {
            continue;
        }
        if (challenge->CalculateFinished()) {
            challenge->AlreadyFinished = true;
            continue;
        }
        if (hook(*challenge)) {
            SetUserDataDirty();
            challenge->AlreadyFinished = challenge->CalculateFinished();
        }
    }
}
