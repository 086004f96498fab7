#include "Platform/Json/Serial.h"

#include <fmt/format.h>

namespace serial {
namespace {

// The parser itself copes with any depth, but copying and reading a parsed value recurse once per level.
void CheckNestingDepth(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                throw Error(fmt::format("malformed JSON: nested deeper than {} levels", kMaxDepth), "");
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

}  // namespace

Doc ParseText(std::string_view text) {
    CheckNestingDepth(text);
    try {
        return Doc::parse(text);
    } catch (const Doc::parse_error& error) {
        throw Error(fmt::format("malformed JSON: {}", error.what()), "");
    }
}

std::string DumpText(const Json& value) {
    try {
        return value.dump();
    } catch (const Json::type_error& error) {
        throw Error(fmt::format("cannot write JSON: {}", error.what()), "");
    }
}

}  // namespace serial
