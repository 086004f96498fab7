/*
 * Tracks the current position in a JSON document as a stack of object keys and list indexes, and
 * builds errors that name that position. Each step is entered before its value is handled, so a
 * failure at any depth can report the full path.
 */
#include "Platform/Json/Context.h"

#include "Platform/Json/Error.h"

#include <fmt/format.h>

namespace serial {

void Context::EnterKey(std::string_view key) {
    CheckDepth();
    steps_.push_back({key, 0, false});
}

void Context::EnterIndex(std::size_t index) {
    CheckDepth();
    steps_.push_back({{}, index, true});
}

// Runs before the push, so the stack never exceeds kMaxDepth and the error names the container,
// not the refused step.
void Context::CheckDepth() const {
    if (steps_.size() >= kMaxDepth) {
        Fail(fmt::format("nested deeper than {} levels", kMaxDepth));
    }
}

// Keys are joined by dots and indexes attach directly: "items", 2, "name" gives `items[2].name`.
std::string Context::Path() const {
    std::string path;
    for (const Step& step : steps_) {
        if (step.isIndex) {
            path += fmt::format("[{}]", step.index);
            continue;
        }
        if (!path.empty()) {
            path += '.';
        }
        path += step.key;
    }
    return path;
}

// Indexes are skipped, so inside `items[2]` the name is "items"; with no key entered it is empty.
std::string_view Context::FieldName() const {
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        if (!it->isIndex) {
            return it->key;
        }
    }
    return {};
}

void Context::Fail(const std::string& message) const {
    const std::string path = Path();
    const std::string where = path.empty() ? "the document" : fmt::format("\"{}\"", path);
    throw Error(fmt::format("JSON at {}: {}", where, message), path);
}

void Context::FailWithExactMessage(const std::string& message) const {
    throw Error(message, Path());
}

std::string Describe(const Doc& value) {
    constexpr std::size_t kShown = 40;
    switch (value.type()) {
        case Doc::value_t::object:
            return "an object";
        case Doc::value_t::array:
            return "an array";
        case Doc::value_t::null:
            return "null";
        case Doc::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Doc::value_t::string: {
            // Replacing invalid UTF-8 keeps dump from throwing while an error message is being
            // built. The 40-byte limit includes the opening quote.
            const std::string text = value.dump(-1, ' ', false, Doc::error_handler_t::replace);
            return "the text " + (text.size() > kShown ? text.substr(0, kShown) + "..." : text);
        }
        default:
            return "the number " + value.dump();
    }
}

}  // namespace serial
