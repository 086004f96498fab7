#pragma once

#include <map>
#include <string>
#include <vector>

#include "Data/Economy/EconomyFixture.h"

struct PlayerDataResult;

// A returning player's saved data with every section, each entry in the form the game writes it.
extern const std::map<std::string, std::string> kSavedPlayer;

// Every entry the load reads: the one that is no section, then each section in the order sign-in reads them.
std::vector<std::string> EntryKeys();

// Each section's saved form as the player has it now, by key. Written without clearing a dirty flag.
std::map<std::string, std::string> WrittenSections(UserData& user);

// A French device signing in as "ME" over the saved player, with the event the saved events name configured.
class UserDataLoadTest : public EconomyTest {
protected:
    static PlayerDataResult SavedPlayer();

    void SetUp() override;

    // Every piece of static state afresh (the log's listeners with it), then set up as at the start.
    void Restart();

    // Whether sign-in reported the entry as one it could not read, since the test or its last restart began.
    bool Refused(const std::string& key) const;

    // The saved events are kept only for events the title data still configures.
    void ConfigureEvent(const std::string& id);

    void Load();

    std::vector<std::string> errors_;
};
