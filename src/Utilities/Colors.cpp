#include "Utilities/Colors.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "Utilities/Strings.h"

namespace {

float Channel(std::uint32_t h, int shift) {
    return static_cast<float>((h >> shift) & 0xFFu) / 255.0f;
}

int Byte(float channel) {
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<int>(std::nearbyint(clamped * 255.0f));
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

const engine::Color Colors::white0(1.0f, 1.0f, 1.0f, 0.0f);
const engine::Color Colors::black0(0.0f, 0.0f, 0.0f, 0.0f);

engine::Color Colors::FromHex(std::uint32_t hexCode) {
    const std::uint32_t alpha = hexCode >> 24;
    return {Channel(hexCode, 16), Channel(hexCode, 8), Channel(hexCode, 0),
            alpha == 0 ? 1.0f : static_cast<float>(alpha) / 255.0f};
}

engine::Color Colors::FromHexA(std::int32_t hexCode) {
    const auto h = static_cast<std::uint32_t>(hexCode);
    return {Channel(h, 16), Channel(h, 8), Channel(h, 0), Channel(h, 24)};
}

engine::Color Colors::FromString(std::string_view colorCode) {
    const std::string digits = Strings::RemoveAll(Strings::RemoveAll(colorCode, "#"), "0x");
    std::string_view text = digits;
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || text.front() == '-' ||
        text.front() == '+') {
        throw std::invalid_argument(fmt::format("Colors::FromString: \"{}\" is not a hexadecimal colour", colorCode));
    }
    return FromHex(value);
}

std::string Colors::ToHexString(const engine::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
}

std::string Colors::ToHexStringA(const engine::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}
