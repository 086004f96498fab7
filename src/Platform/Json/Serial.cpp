#include "Platform/Json/Serial.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace serial {
namespace {

// Builds the document straight from the parser's events. nlohmann's own ordered parse inserts every key
// through a duplicate search and grows each object one key at a time (copying the const keys on every
// growth); small records are the common case here, so objects start with room for a few keys.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Doc& root) : root_(root) {}

    bool null() { return Put(Doc()) != nullptr; }
    bool boolean(bool value) { return Put(Doc(value)) != nullptr; }
    bool number_integer(Doc::number_integer_t value) { return Put(Doc(value)) != nullptr; }
    bool number_unsigned(Doc::number_unsigned_t value) { return Put(Doc(value)) != nullptr; }
    bool number_float(Doc::number_float_t value, const std::string&) { return Put(Doc(value)) != nullptr; }
    bool string(std::string& value) { return Put(Doc(std::move(value))) != nullptr; }
    bool binary(Doc::binary_t& value) { return Put(Doc::binary(std::move(value))) != nullptr; }

    bool start_object(std::size_t) { return Open(Doc::object()); }
    bool start_array(std::size_t) { return Open(Doc::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // A repeated key keeps its first place and takes the later value, as nlohmann's own parse does.
    bool key(std::string& name) {
        OpenContainer& top = open_.back();
        auto& object = top.value->get_ref<Doc::object_t&>();
        if (const auto found = Find(top, name)) {
            pending_ = &(object.begin() + static_cast<std::ptrdiff_t>(*found))->second;
            return true;
        }
        if (object.empty()) {
            object.reserve(kKeysReserved);
        }
        if (top.index) {
            top.index->emplace(name, object.size());
        }
        pending_ = &object.emplace_back(std::move(name), Doc()).second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw Error(fmt::format("malformed JSON: {}", error.what()), "");
    }

private:
    static constexpr std::size_t kKeysReserved = 8;
    // Up to this many keys a linear search beats hashing; beyond it a large dictionary would turn quadratic.
    static constexpr std::size_t kKeysSearchedInPlace = 16;

    using KeyIndex = std::unordered_map<std::string, std::size_t>;

    struct OpenContainer {
        Doc* value;
        std::unique_ptr<KeyIndex> index;
    };

    static std::optional<std::size_t> Find(OpenContainer& container, const std::string& name) {
        const auto& object = container.value->get_ref<const Doc::object_t&>();
        if (!container.index && object.size() > kKeysSearchedInPlace) {
            container.index = std::make_unique<KeyIndex>();
            for (auto it = object.begin(); it != object.end(); ++it) {
                container.index->emplace(it->first, static_cast<std::size_t>(it - object.begin()));
            }
        }
        if (container.index) {
            const auto it = container.index->find(name);
            return it == container.index->end() ? std::nullopt : std::optional<std::size_t>(it->second);
        }
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it->first == name) {
                return static_cast<std::size_t>(it - object.begin());
            }
        }
        return std::nullopt;
    }

    // Only the innermost open container grows, so pointers to the outer ones stay valid.
    Doc* Put(Doc&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Doc& container = *open_.back().value;
        if (container.is_array()) {
            auto& array = container.get_ref<Doc::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        *pending_ = std::move(value);
        return pending_;
    }

    bool Open(Doc&& container) {
        // Copying and reading a value recurse once per level, so hostile nesting is refused here.
        if (open_.size() >= kMaxDepth) {
            throw Error(fmt::format("malformed JSON: nested deeper than {} levels", kMaxDepth), "");
        }
        open_.push_back({Put(std::move(container)), nullptr});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Doc& root_;
    std::vector<OpenContainer> open_;
    Doc* pending_ = nullptr;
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
