#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Data/DirtyMark.h"
#include "Data/TitleData.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Record.h"

// Base of a saved section whose members the game does not read: the section's object
// is kept as it was read and written back whole, so that saving it never drops what the player's data
// holds. A text that is not an object is refused by the reader like any other malformed section.
class KeptSection {
public:
    static auto SerialMembers() { return serial::Members(); }
    SERIAL_RECORD(KeptSection);

    void PostDeserialization(const serial::Doc& raw) { saved_ = serial::Json(raw); }
    std::optional<serial::Json> CustomSerialize() const { return saved_; }

    // The section's object as it was read (empty for a new player).
    const serial::Json& Saved() const { return saved_; }
    // For the owner that changes a part of the section in place.
    serial::Json& EditSaved() { return saved_; }
    // The saved form, sparse like every section.
    std::string Text() const;

private:
    serial::Json saved_ = serial::Json::object();
};

// A kept section whose dirty flag belongs to the object.
class OwnDirtyKeptSection : public KeptSection {
public:
    SERIAL_RECORD(OwnDirtyKeptSection);

    bool IsUserDataDirty() const { return dirty_.IsSet(); }
    void SetUserDataDirty() { dirty_.Set(); }
    // The flag with its count of changes, for the backend calls that carry the section.
    DirtyMark& UserDataDirtyMark() { return dirty_; }
    std::string GetJson(bool markNotDirty) {
        if (markNotDirty) {
            dirty_.Clear();
        }
        return Text();
    }

private:
    DirtyMark dirty_;
};

// The save-mask bit while the section is there and dirty, else 0.
template <class Section>
int BitWhileDirty(const std::shared_ptr<Section>& section, TitleData bit) {
    return section && section->IsUserDataDirty() ? static_cast<int>(bit) : 0;
}
