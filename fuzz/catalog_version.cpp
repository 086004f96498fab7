// Arbitrary text as the catalogue version the device cached (GameVersionHandler::ReadCatalogVersion): it is a
// JSON text, taken as it is, or a whole number, taken as its digits; anything else is no version. Reading
// never throws, whatever the nesting.
#include "Data/Config/GameVersionHandler.h"
#include "FuzzWorld.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const auto version = GameVersionHandler::ReadCatalogVersion(input);
    if (!version) {
        return 0;
    }
    const nlohmann::json document = nlohmann::json::parse(input, nullptr, false);
    const bool text = document.is_string() && document.get<std::string>() == *version;
    const bool number = document.is_number_integer() && document.dump() == *version;
    if (!text && !number) {
        fuzz::Fail("a version was read from what is neither a text nor a whole number: " + *version);
    }
    return 0;
}
