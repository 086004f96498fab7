#pragma once

#include <cstdint>
#include <string_view>

namespace engine::text {

// A string hash that is the same in every process, run and build (unlike std::hash): 32-bit FNV-1a over the
// UTF-8 bytes (offset basis 2166136261, prime 16777619), returned as a signed 32-bit integer so that it can
// seed the seeded generator directly. The empty text hashes to -2128831035 (0x811C9DC5).
constexpr std::int32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace engine::text
