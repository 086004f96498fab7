#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Math.h"

// Colours from and to hexadecimal, alpha edits and fixed colours.
class Colors {
public:
    static const engine::Color white0;  // (1, 1, 1, 0)
    static const engine::Color black0;  // (0, 0, 0, 0)

    // 0xAARRGGBB; an alpha byte of 0 reads as opaque, so 0x00RRGGBB and 0xFFRRGGBB are the same colour.
    static engine::Color FromHex(std::uint32_t hexCode);
    // 0xAARRGGBB with the alpha byte as it is (0 is transparent).
    static engine::Color FromHexA(std::int32_t hexCode);
    // "#RRGGBB", "0xAARRGGBB", "80FFFFFF"...: every "#" and "0x" removed, the rest read as an unsigned
    // 32-bit hexadecimal number (surrounding white space allowed), then as FromHex. Anything else throws
    // std::invalid_argument.
    static engine::Color FromString(std::string_view colorCode);
    // RRGGBB in upper case, each channel clamped to [0, 1] and rounded to 0..255.
    static std::string ToHexString(const engine::Color& color);
    // RRGGBBAA.
    static std::string ToHexStringA(const engine::Color& color);

    static engine::Color a(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
    static engine::Color mixA(engine::Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }
    static engine::Color black(float a) { return {0.0f, 0.0f, 0.0f, a}; }
    static engine::Color white(float a) { return {1.0f, 1.0f, 1.0f, a}; }
    static engine::Color gray(float v, float a = 1.0f) { return {v, v, v, a}; }
};
