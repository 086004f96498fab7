#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/SegmentValue.h"
#include "Data/Fwd.h"
#include "Data/Economy/Resource.h"
#include "Platform/Json/Record.h"

// The price list and unlock feature of one hint type, one entry of the title-data key "hintsConfig" (an
// object whose member names are the hint types).
class HintConfig {
public:
    static constexpr std::string_view One = "oneHint";
    static constexpr std::string_view PinPoint = "pinPointHint";
    static constexpr std::string_view Multi = "multiHint";
    static constexpr std::string_view Word = "wordHint";
    static constexpr std::string_view Undo = "undoHint";
    static constexpr std::string_view Friend = "friendHint";

    struct HintItem {
        std::string_view hintType;
        std::string_view itemId;
    };
    // The hint item of each hint type that has one; the friend hint has none.
    static constexpr std::array<HintItem, 5> HintTypeToResourceMap{{{One, Resource::HINT1},
                                                                    {PinPoint, Resource::HINT2},
                                                                    {Multi, Resource::HINT3},
                                                                    {Word, Resource::HINT4},
                                                                    {Undo, Resource::HINT5}}};
    // The hint types the hint letter power puts on an orb, indexed by the power's dice roll.
    static constexpr std::array<std::string_view, 3> LetterPowerHintTypeMap{One, Multi, Word};

    std::string featureId;
    // Candidate prices in order of preference.
    std::vector<SegmentValue<ResourcePtr>> prices;

    // The item id of a hint type; empty for a type without one.
    static std::string_view HintItemOf(std::string_view hintType);
    // The index of a hint type in the letter-power map; -1 for a type the power cannot carry.
    static int LetterPowerIndexOf(std::string_view hintType);

    // The first price the player can pay; when none can be paid the last one, so the button still shows
    // what the hint costs; nullptr for an empty list.
    ResourcePtr GetActivePrice() const;
    // The first price that is a hint item; nullptr when none is.
    ResourcePtr GetHintCurencyPrice() const;
    bool IsUnlocked() const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("featureId", &HintConfig::featureId),
                               serial::Field("prices", &HintConfig::prices));
    }
    SERIAL_RECORD(HintConfig);
};
