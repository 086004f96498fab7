#include "Platform/Json/Serial.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Json/KeyIndex.h"

#include <fmt/format.h>

namespace serial {
namespace {

// Builds the document straight from the parser's events. nlohmann's own ordered parse inserts every key
// through a duplicate search and grows each object one key at a time, copying the const keys on every growth.
// Here an object's entries wait in one shared list, where keys move freely, and the object is made when it
// closes, at its exact size, its keys moved in; arrays likewise. A container is put in its place only once
// complete, so nothing holds a pointer into a list that may grow.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Doc& root) : root_(root) {}

    bool null() { return Put(Doc()); }
    bool boolean(bool value) { return Put(Doc(value)); }
    bool number_integer(Doc::number_integer_t value) { return Put(Doc(value)); }
    bool number_unsigned(Doc::number_unsigned_t value) { return Put(Doc(value)); }
    bool number_float(Doc::number_float_t value, const std::string&) { return Put(Doc(value)); }
    bool string(std::string& value) { return Put(Doc(std::move(value))); }
    bool binary(Doc::binary_t& value) { return Put(Doc::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Put(Close<Doc::object_t>(Doc::object(), entries_)); }
    bool end_array() { return Put(Close<Doc::array_t>(Doc::array(), elements_)); }

    // A repeated key keeps its first place and takes the later value, as nlohmann's own parse does.
    bool key(std::string& name) {
        OpenContainer& top = open_.back();
        if (const std::size_t found = Find(top, name); found != KeyIndex::kNotFound) {
            top.pending = top.first + found;
            return true;
        }
        const std::size_t position = entries_.size() - top.first;
        if (top.index) {
            top.index->Add(name, position);
        }
        top.pending = entries_.size();
        entries_.emplace_back(std::move(name), Doc());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw Error(fmt::format("malformed JSON: {}", error.what()), "");
    }

private:
    using KeyIndex = detail::KeyIndex;

    // Up to this many keys a linear search beats hashing; beyond it a large dictionary would turn quadratic.
    static constexpr std::size_t kKeysSearchedInPlace = 16;

    struct OpenContainer {
        bool isObject;
        std::size_t first;    // its first entry (objects) or element (arrays) in the waiting list
        std::size_t pending;  // objects: the waiting entry that takes the next value
        std::unique_ptr<KeyIndex> index;
    };

    std::size_t Find(OpenContainer& container, const std::string& name) {
        const std::size_t count = entries_.size() - container.first;
        auto keyAt = [this, &container](std::size_t position) -> std::string_view {
            return entries_[container.first + position].first;
        };
        if (!container.index && count > kKeysSearchedInPlace) {
            container.index = std::make_unique<KeyIndex>();
            for (std::size_t position = 0; position < count; ++position) {
                container.index->Add(keyAt(position), position);
            }
        }
        if (container.index) {
            return container.index->Find(name, keyAt);
        }
        for (std::size_t position = 0; position < count; ++position) {
            if (keyAt(position) == name) {
                return position;
            }
        }
        return KeyIndex::kNotFound;
    }

    bool Put(Doc&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (OpenContainer& top = open_.back(); top.isObject) {
            entries_[top.pending].second = std::move(value);
        } else {
            elements_.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        // Copying and reading a value recurse once per level, so hostile nesting is refused here.
        if (open_.size() >= kMaxDepth) {
            throw Error(fmt::format("malformed JSON: nested deeper than {} levels", kMaxDepth), "");
        }
        open_.push_back({isObject, isObject ? entries_.size() : elements_.size(), 0, nullptr});
        return true;
    }

    // The innermost container, made from its waiting entries or elements, which leave the list. Each is
    // moved in place (an entry's key too, although the object holds it const).
    template <class Made, class Waiting>
    Doc Close(Doc container, std::vector<Waiting>& waiting) {
        const auto first = static_cast<std::ptrdiff_t>(open_.back().first);
        open_.pop_back();
        auto& made = container.get_ref<Made&>();
        made.reserve(waiting.size() - static_cast<std::size_t>(first));
        for (auto it = waiting.begin() + first; it != waiting.end(); ++it) {
            made.emplace_back(std::move(*it));
        }
        waiting.erase(waiting.begin() + first, waiting.end());
        return container;
    }

    Doc& root_;
    std::vector<OpenContainer> open_;
    std::vector<std::pair<std::string, Doc>> entries_;
    std::vector<Doc> elements_;
};

}  // namespace

Doc ParseText(std::string_view text) {
    Doc document;
    DocumentBuilder builder(document);
    Doc::sax_parse(text.begin(), text.end(), &builder);
    return document;
}

std::string DumpText(const Json& value) {
    try {
        return value.dump();
    } catch (const Json::type_error& error) {
        throw Error(fmt::format("cannot write JSON: {}", error.what()), "");
    }
}

}  // namespace serial
