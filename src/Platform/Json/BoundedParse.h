#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace serial {

// How deeply the backend's ends of the wire nest what they read: far beyond any call or answer the game makes,
// and shallow enough that no text can make the parse cost more than a few times the text's size.
inline constexpr std::size_t kMaxWireDepth = 64;

// The JSON value of a text from outside (a request, an answer, a stored row): a discarded value when the text
// does not read or nests deeper than `maxDepth`, never a throw. The depth is measured before anything is
// built, so a text of a million opening brackets costs one pass over it and no memory.
nlohmann::json ParseBounded(std::string_view text, std::size_t maxDepth = kMaxWireDepth);

// The deepest nesting of arrays and objects in the text, strings left out.
std::size_t NestingDepth(std::string_view text);

}  // namespace serial
