#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json/Json.h"

namespace serial {

// Which members and dictionary entries a writer leaves out.
enum class Mode {
    Sparse,  // nothing, empty texts, empty collections, 0 and false (every saved section)
    Lean,    // nothing, empty texts and empty collections (the cached version map)
    All,     // nothing is left out
};

// Deeper nesting than this is refused, so that hostile input cannot exhaust the stack.
inline constexpr std::size_t kMaxDepth = 256;

// The state of one read or write: the write mode and the key path to the value being handled, so that a
// failure can say where it happened.
class Context {
public:
    explicit Context(Mode mode = Mode::All) : mode_(mode) {}

    Mode WriteMode() const { return mode_; }

    void EnterKey(std::string_view key);
    void EnterIndex(std::size_t index);
    void Leave() { steps_.pop_back(); }

    // "regions[2].tasks[0].s"; empty at the top of the document.
    std::string Path() const;
    // The innermost object key on the path (list indices skipped); empty at the top.
    std::string_view FieldName() const;

    [[noreturn]] void Fail(const std::string& message) const;
    // Throws exactly `message`, with the path kept beside it.
    [[noreturn]] void FailWithExactMessage(const std::string& message) const;

private:
    struct Step {
        std::string_view key;
        std::size_t index = 0;
        bool isIndex = false;
    };

    void CheckDepth() const;

    Mode mode_;
    std::vector<Step> steps_;
};

// Enters a key or index for the lifetime of the scope.
class PathScope {
public:
    PathScope(Context& context, std::string_view key) : context_(context) { context_.EnterKey(key); }
    PathScope(Context& context, std::size_t index) : context_(context) { context_.EnterIndex(index); }
    ~PathScope() { context_.Leave(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    Context& context_;
};

// "an object", "a string \"abc\"", "the number 12" -- what a failure message says it found.
std::string Describe(const Doc& value);

}  // namespace serial
