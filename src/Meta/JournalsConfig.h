#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/Record.h"

class CollectionsConfig;
class RegionsConfig;

// One journal of the title-data key "journals": which quests make its chapters, and whether it opens with
// the intro and ends with the sticker collections.
class JournalConfig {
public:
    std::string id;
    bool intro = false;
    std::vector<std::string> quests;
    bool souvenirs = false;

    static auto SerialMembers() {
        using T = JournalConfig;
        return serial::Members(serial::Field("id", &T::id), serial::Field("intro", &T::intro),
                               serial::Field("quests", &T::quests), serial::Field("souvenirs", &T::souvenirs));
    }
    SERIAL_RECORD(JournalConfig);
};

// The journals the player can replay the story in, in display order. Its one operation is the linking step
// that the configuration root runs after every read of the title data.
class JournalsConfig {
public:
    std::string firstJournal;
    std::vector<std::shared_ptr<JournalConfig>> journals;

    // Puts every task of every region in dependency order (`TaskData::OrderingIndex` from 0), which the journey
    // relies on from here on. Nothing happens while either configuration is missing.
    void CreateJournalData(const std::shared_ptr<RegionsConfig>& regions,
                           const std::shared_ptr<CollectionsConfig>& collections) const;

    static auto SerialMembers() {
        using T = JournalsConfig;
        return serial::Members(serial::Field("firstJournal", &T::firstJournal),
                               serial::Field("journals", &T::journals));
    }
    SERIAL_RECORD(JournalsConfig);
};
