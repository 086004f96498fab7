/*
 * Closes the runs whose purge date has passed, pays what they still owe and drops ended events
 * with no runs left. PurgeOldEventsAndRuns first lets PurgeRuns filter the saved runs of each
 * event; expired ones go to CloseRun, which reports them and adds their debts to one shared list.
 * Emptied events are erased next, and the grants come last. The code works directly on the saved
 * JSON, so its small readers turn missing or mistyped fields into false, 0 or an empty object.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "Data/Economy/Resource.h"
#include "Meta/EventConfig.h"
#include "Meta/EventData.h"
#include "Meta/EventsData.h"
#include "Utilities/AnalyticsEvents.h"

// The runs are read from the events' saved form: per track "t", its runs "r", each with the start-date
// index "si", the run index "run", the completion claimed "cl" and bought "b", and per challenge position
// in "c" its progress "p", finished "f" and claimed "c".
namespace {

constexpr const char* kExpired = "expired";

// Only a JSON true counts; a 1 or a "true" in quotes reads as false.
bool Flag(const serial::Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// Only whole numbers count: 2.5 or "3" in quotes reads as 0.
std::int64_t Number(const serial::Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// Returns a reference, so the fallback is a static object that outlives the call. A challenge
// absent from the saved list thus reads as not begun, unfinished and unclaimed. `index` must not
// be negative.
const serial::Json& ChallengeAt(const serial::Json& run, std::int32_t index) {
    static const serial::Json none = serial::Json::object();
    const auto found = run.is_object() ? run.find("c") : run.end();
    if (found == run.end() || !found->is_array() || static_cast<std::size_t>(index) >= found->size()) {
        return none;
    }
    return (*found)[static_cast<std::size_t>(index)];
}

// Points into the track itself, which lets PurgeRuns replace the list in place.
serial::Json* RunsOf(serial::Json& track) {
    if (!track.is_object()) {
        return nullptr;
    }
    const auto found = track.find("r");
    return found != track.end() && found->is_array() ? &*found : nullptr;
}

// Finished and unclaimed challenges, and the completion reward once every challenge is finished.
std::int32_t CountClaimableChallenges(const serial::Json& run, const EventRunInstance& instance, std::int64_t t) {
    // A run that has not started yet has nothing to claim, whatever its saved flags say.
    if (instance.StartDate > t) {
        return 0;
    }
    std::int32_t claimable = 0;
    // Starts as true, so a run without challenges counts as fully finished.
    bool allFinished = true;
    for (std::int32_t i = 0; i < instance.ChallengeCount(); ++i) {
        const serial::Json& challenge = ChallengeAt(run, i);
        allFinished = allFinished && Flag(challenge, "f");
        claimable += Flag(challenge, "f") && !Flag(challenge, "c") ? 1 : 0;
    }
    // Three finished challenges, one of them claimed, give 2 from the loop; an unclaimed
    // completion reward makes it 3.
    if (allFinished && !Flag(run, "cl") && !instance.Track->CompleteRewards.empty()) {
        ++claimable;
    }
    return claimable;
}

// The fields every analytics event of a run ends with.
void AddRunFields(AFData& data, const EventConfig& event, const EventRunInstance& instance, bool active) {
    data["event"] = event.id;
    data["perpetual"] = event.IsPerpetual();
    data["track"] = instance.Track->id;
    data["config"] = std::int64_t{instance.ConfigIdx};
    data["run"] = std::int64_t{instance.Run};
    data["startDate"] = instance.StartDate;
    data["active"] = active;
}

void SendRunFinished(const serial::Json& run, const EventConfig& event, const EventRunInstance& instance,
                     bool active) {
    std::int64_t started = 0;
    std::int64_t completed = 0;
    std::int64_t claimed = 0;
    // Walks the configured challenges, not the saved ones: a challenge with no saved progress
    // still counts in the total.
    for (std::int32_t i = 0; i < instance.ChallengeCount(); ++i) {
        const serial::Json& challenge = ChallengeAt(run, i);
        started += Number(challenge, "p") > 0 ? 1 : 0;
        completed += Flag(challenge, "f") ? 1 : 0;
        claimed += Flag(challenge, "c") ? 1 : 0;
    }
    AFData data;
    data["started"] = started;
    data["completed"] = completed;
    data["claimed"] = claimed;
    data["total"] = std::int64_t{instance.ChallengeCount()};
    data["is_claimed"] = Flag(run, "cl");
    AddRunFields(data, event, instance, active);
    AnalyticsEvents::Send()("event_run_finished", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab, data);
}

// The furthest stage is tested first, since a claimed challenge can also be flagged finished and
// have progress.
const char* ChallengeState(const serial::Json& challenge) {
    if (Flag(challenge, "c")) {
        return "claimed";
    }
    if (Flag(challenge, "f")) {
        return "finished";
    }
    return Number(challenge, "p") > 0 ? "begun" : "none";
}

void SendChallengeFinished(const serial::Json& challenge, std::int32_t index, const EventConfig& event,
                           const EventRunInstance& instance, bool active) {
    AFData data;
    data["index"] = std::int64_t{index};
    data["progress"] = Number(challenge, "p");
    data["finished"] = Flag(challenge, "f");
    data["claimed"] = Flag(challenge, "c");
    data["state"] = std::string(ChallengeState(challenge));
    AddRunFields(data, event, instance, active);
    AnalyticsEvents::Send()("challenge_finished", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab, data);
}

// A run past its purge date: what it still owes joins `owed`.
void CloseRun(const serial::Json& run, const EventConfig& event, const EventRunInstance& instance, std::int64_t t,
              ResourceList& owed) {
    // A run can be closed before its end; it is then reported as active, and its finished
    // challenges are paid even if it was not bought.
    const bool playable = instance.IsInPlayablePeriod(t);
    // A run whose completion was claimed sends no run event here, but its unclaimed challenges are
    // still handled below.
    if (!Flag(run, "cl")) {
        SendRunFinished(run, event, instance, playable);
    }
    for (std::int32_t i = 0; i < instance.ChallengeCount(); ++i) {
        const serial::Json& challenge = ChallengeAt(run, i);
        if (Flag(challenge, "c")) {
            continue;
        }
        // A bought run with 5 challenges, 2 of them claimed, owes the track's challenge rewards 3
        // times, finished or not. A run that was not bought owes nothing once its playable period
        // is over.
        if (Flag(run, "b") || (playable && Flag(challenge, "f"))) {
            Resource::MergeResourceLists(owed, instance.Track->ChallengeRewards);
        }
        SendChallengeFinished(challenge, i, event, instance, playable);
    }
}

// Removes the event's runs past their purge date; true when any run with an instance was closed.
bool PurgeRuns(EventData& entry, std::int64_t t, ResourceList& owed) {
    const auto tracks = entry.Saved.find("t");
    if (tracks == entry.Saved.end() || !tracks->is_array()) {
        return false;
    }
    bool closed = false;
    // The position in the saved list is what identifies the track to CreateRunInstance, so the
    // order of the saved tracks matters.
    for (std::size_t k = 0; k < tracks->size(); ++k) {
        serial::Json* runs = RunsOf((*tracks)[k]);
        if (runs == nullptr) {
            continue;
        }
        // Runs to keep are gathered in a new list, so the old one is not changed while it is being
        // walked.
        serial::Json kept = serial::Json::array();
        for (const serial::Json& run : *runs) {
            const auto instance = entry.Event->CreateRunInstance(Number(run, "si"), static_cast<std::int64_t>(k),
                                                                 Number(run, "run"));
            // A run for which no instance can be made is left out of the kept list without a
            // report or a payment.
            if (!instance) {
                continue;
            }
            // Whether anything is claimable is worked out first because the purge date depends on
            // it. At exactly the purge date the run is closed.
            if (t < instance->PurgeDate(CountClaimableChallenges(run, *instance, t) > 0)) {
                kept.push_back(run);
                continue;
            }
            CloseRun(run, *entry.Event, *instance, t, owed);
            closed = true;
        }
        *runs = std::move(kept);
    }
    return closed;
}

// True as soon as one track holds at least one run; tracks with empty lists do not count.
bool HasTracksAndRunsLeft(const EventData& entry) {
    const auto tracks = entry.Saved.find("t");
    if (tracks == entry.Saved.end() || !tracks->is_array()) {
        return false;
    }
    return std::any_of(tracks->begin(), tracks->end(), [](const serial::Json& track) {
        const auto runs = track.is_object() ? track.find("r") : track.end();
        return runs != track.end() && runs->is_array() && !runs->empty();
    });
}

bool IsOverAndEmpty(const EventData& entry, std::int64_t t) {
    const EventConfig& event = *entry.Event;
    // The entry of a perpetual event stays even when it has no runs.
    if (event.IsPerpetual() || HasTracksAndRunsLeft(entry)) {
        return false;
    }
    return t >= event.PurgeDateWithEndDate(event.EndDateWithStartDate(event.CurrentStartDate(t)), true);
}

}  // namespace

ResourceList EventsData::PurgeOldEventsAndRuns(std::int64_t serverTime, const std::string& location) {
    // Collects the debts of all events before anything is granted.
    ResourceList owed;
    for (const auto& entry : runningEvents) {
        // Entries without a linked event are left alone here and in the removal below, as both
        // need the event's dates.
        if (entry && entry->Event && PurgeRuns(*entry, serverTime, owed)) {
            SetUserDataDirty();
        }
    }
    // Runs after the purge, so an event whose last run was just closed can go in the same call.
    std::erase_if(runningEvents, [serverTime](const auto& entry) {
        return entry && entry->Event && IsOverAndEmpty(*entry, serverTime);
    });
    ResourceList granted;
    for (const auto& reward : owed) {
        // Only what Grant hands back is returned; a reward whose grant yields null is missing from
        // the result.
        if (auto given = reward->Grant(location, kExpired, false)) {
            granted.push_back(std::move(given));
        }
    }
    return granted;
}
