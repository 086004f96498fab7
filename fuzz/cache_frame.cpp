// Arbitrary bytes read as a device-cache file's frame: a frame that decodes gives the bytes between its length
// and its end mark, the last byte. Any text survives encoding and decoding.
#include "Data/Config/GameVersionHandler.h"
#include "FuzzWorld.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    if (GameVersionHandler::DecodeCacheText(GameVersionHandler::EncodeCacheText(input)) != input) {
        fuzz::Fail("a text changed by framing and unframing");
    }
    const auto text = GameVersionHandler::DecodeCacheText(input);
    if (text && (text->size() >= input.size() || input.substr(input.size() - 1 - text->size(), text->size()) != *text)) {
        fuzz::Fail("a decoded frame gave other bytes than it holds");
    }
    return 0;
}
