// Arbitrary bytes read into a record that uses every kind of member serial:: supports. Reading may fail only
// with serial::Error; whatever reads must write and read back: unchanged when nothing is left out, and stable
// after one round when the mode leaves values out (a dictionary whose entries are all left out is written as
// {} once, and then no more).
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Tone { Low = 0, High = 3, Loud = 200 };
constexpr auto EnumTable(Tone) {
    return std::to_array<engine::EnumEntry<Tone>>({{Tone::Low, "Low"}, {Tone::High, "High"}, {Tone::Loud, "Loud"}});
}

struct Part {
    using SerialKindRoot = Part;
    virtual ~Part() = default;
    std::string id;
    int16_t weight = 0;
    static auto SerialMembers() {
        return serial::Members(serial::Field("id", &Part::id), serial::Field("w", &Part::weight));
    }
    SERIAL_RECORD(Part);
};
SERIAL_DEFINE(Part)

struct Wheel : Part {
    std::optional<double> radius;
    std::vector<std::shared_ptr<Part>> spokes;
    static auto SerialMembers() {
        return serial::Members(serial::Inherit<Part>(), serial::Field("r", &Wheel::radius),
                               serial::Field("sp", &Wheel::spokes));
    }
    SERIAL_RECORD(Wheel);
};
SERIAL_DEFINE(Wheel)

struct Machine {
    bool on = false;
    int32_t count = 0;
    uint64_t serial = 0;
    int64_t stamp = 0;
    float ratio = 0;
    std::string name;
    Tone tone = Tone::Low;
    std::vector<std::string> labels;
    std::map<Tone, int8_t> levels;
    std::map<uint16_t, std::vector<int32_t>> slots;
    std::map<std::string, std::shared_ptr<Part>> parts;
    std::shared_ptr<Machine> spare;
    nlohmann::json extra;
    int32_t legacy = 0;

    void SetOld(int32_t value) { legacy = value; }

    static auto SerialMembers() {
        return serial::Members(
            serial::Field("on", &Machine::on), serial::Field("c", &Machine::count), serial::Field("sn", &Machine::serial),
            serial::Field("t", &Machine::stamp, serial::Always), serial::Field("ra", &Machine::ratio),
            serial::Field("n", &Machine::name), serial::Field("name", &Machine::name, serial::ReadOnly),
            serial::Field("to", &Machine::tone), serial::Field("lb", &Machine::labels),
            serial::Field("lv", &Machine::levels), serial::Field("sl", &Machine::slots),
            serial::Field("pa", &Machine::parts), serial::Field("sp", &Machine::spare),
            serial::Field("x", &Machine::extra), serial::Setter("old", &Machine::SetOld));
    }
    SERIAL_RECORD(Machine);
};
SERIAL_DEFINE(Machine)

std::string WrittenAfterRoundTrip(const std::string& written, serial::Mode mode) {
    return serial::ToText(serial::FromText<Machine>(written), mode);
}

void CheckRoundTrips(const Machine& machine) {
    const std::string all = serial::ToText(machine, serial::Mode::All);
    if (WrittenAfterRoundTrip(all, serial::Mode::All) != all) {
        std::abort();
    }
    for (const serial::Mode mode : {serial::Mode::Lean, serial::Mode::Sparse}) {
        const std::string once = WrittenAfterRoundTrip(serial::ToText(machine, mode), mode);
        if (WrittenAfterRoundTrip(once, mode) != once) {
            std::abort();
        }
    }
}

}  // namespace

// The program's kinds are registered once, before the first input, as a subsystem registers its own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    serial::RegisterKind<Wheel>("Wheel");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Machine machine;
    try {
        machine = serial::FromText<Machine>(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const serial::Error&) {
        return 0;
    }
    CheckRoundTrips(machine);
    return 0;
}
