#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Data/DirtyMark.h"
#include "Data/Fwd.h"
#include "Data/TitleData.h"

struct PlayerDataResult;

// What became of a section's entry at sign-in. An entry that is missing or empty is not read.
enum class EntryRead { Missing, Read, Refused };

// What the steps between the entries take besides the entries themselves.
struct SectionLoad {
    const PlayerDataResult& data;
    const TitleDataManager& titleData;
    std::int64_t serverTime;
};

// One saved section of the player's data: everything sign-in, the save mask and the backend calls need to
// know about it. Adding a section is adding a row (and its place in the call order).
//
// A text the reader refuses throws serial::Error before it changes anything: the section keeps its state,
// is not marked dirty, and sign-in reports the entry and goes on with the next one. That holds for every
// row; a row whose next step depends on it is told through `then`.
struct SavedSection {
    TitleData bit;
    // The entry's key, in the saved data and in a call's parameters.
    std::string_view key;
    // Readies the UserData member before its entry is looked up (whether or not there is one).
    void (*prepare)(UserData& user) = nullptr;
    void (*read)(UserData& user, std::string_view text);
    // The saved form; `markNotDirty` when it is gathered into a backend call.
    std::string (*write)(UserData& user, bool markNotDirty);
    // The section's dirty flag and its count of changes (set while it holds changes the backend has not
    // accepted yet); nothing when the section is missing. nullptr for a section without a dirty flag, which
    // plain calls never carry: it travels only in a call that names its bit.
    DirtyMark* (*dirty)(const UserData& user) = nullptr;
    // The backend accepted the section as it was gathered: its flag is cleared, and whatever else it keeps for
    // changes not yet accepted goes. nullptr: only the flag is cleared.
    void (*accepted)(UserData& user) = nullptr;
    // The sign-in step that follows the entry, read or not, before the next entry.
    void (*then)(UserData& user, const SectionLoad& load, EntryRead entry) = nullptr;

    // Whether the mask of a plain call (PlayFabManager::DirtyTitleDataFlags) carries the section while it is
    // dirty.
    bool CarriedByPlainCalls() const { return dirty != nullptr; }
    // The bit while the section of `user` is dirty, else 0.
    int DirtyBit(const UserData& user) const;
    // The count of the section's changes so far; 0 for a section without a dirty flag.
    std::uint64_t Changes(const UserData& user) const;
    // After the backend accepted a call that carried the section: clean, unless it changed after `changes`.
    void MarkAccepted(UserData& user, std::uint64_t changes) const;
};

// Every saved section, in the order sign-in reads them: a step between two entries relies on what the entries
// before it brought (the regions load against the collections, the soft currencies against the inventory).
std::span<const SavedSection> SavedSections();
// The same sections in the order a call carries them, which is the order of the keys in its parameters.
std::span<const SavedSection* const> SavedSectionsInCallOrder();
