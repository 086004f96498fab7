// Arbitrary bytes as the device's preferences file, read on first use, then the texts the game parses again
// from it: the device copy of the state flags and the stored lists. Nothing may fail, and whatever was read
// survives a save and the next start with its kind and value.
#include "Data/Player/StateFlagManager.h"
#include "FuzzWorld.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Utilities/LVPlayerPrefs.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One key as the game can see it through every kind of getter; two defaults per kind tell "missing or of
// another kind" apart from a stored value.
struct Seen {
    bool has = false;
    std::int32_t asInt = 0;
    bool intStored = false;
    float asFloat = 0;
    bool floatStored = false;
    std::string asString;
    bool stringStored = false;

    bool operator==(const Seen& other) const {
        const bool sameFloat = floatStored == other.floatStored &&
                               (!floatStored || asFloat == other.asFloat || (std::isnan(asFloat) && std::isnan(other.asFloat)));
        return has == other.has && intStored == other.intStored && asInt == other.asInt && sameFloat &&
               stringStored == other.stringStored && asString == other.asString;
    }
};

Seen See(const std::string& key) {
    using engine::PlayerPrefs;
    Seen seen;
    seen.has = PlayerPrefs::HasKey(key);
    seen.asInt = PlayerPrefs::GetInt(key, 1);
    seen.intStored = seen.asInt != 1 || PlayerPrefs::GetInt(key, 2) == 1;
    seen.asFloat = PlayerPrefs::GetFloat(key, 1.0f);
    seen.floatStored = seen.asFloat != 1.0f || PlayerPrefs::GetFloat(key, 2.0f) == 1.0f;
    seen.asString = PlayerPrefs::GetString(key, "\x01");
    seen.stringStored = seen.asString != "\x01" || PlayerPrefs::GetString(key, "\x02") == "\x01";
    return seen;
}

// The keys the game reads texts from, and the keys the file names, as far as it reads as JSON at all.
std::vector<std::string> KeysOf(std::string_view input) {
    return fuzz::KnownAndObjectKeys({std::string(StateFlagManager::StateFlagsPlayerPrefsKey),
                                     std::string(StateFlagManager::StateFlagsOwnerPlayerPrefsKey)},
                                    input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorldAndFolder();
    const std::string_view input = fuzz::AsText(data, size);
    fuzz::WriteFile(engine::PlayerPrefs::FilePath(), input);
    const auto keys = KeysOf(input);
    std::vector<Seen> before;
    for (const std::string& key : keys) {
        before.push_back(See(key));
        (void)LVPlayerPrefs::GetStrings(key);
    }
    engine::PlayerPrefs::Save();
    fuzz::FreshWorld();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!(See(keys[i]) == before[i])) {
            fuzz::Fail("the preference \"" + keys[i] + "\" changed across a save and a start");
        }
    }
    StateFlagManager flags;
    flags.FromJson("{}", engine::PlayerPrefs::GetString(StateFlagManager::StateFlagsOwnerPlayerPrefsKey));
    (void)flags.GetJson(false);
    return 0;
}
