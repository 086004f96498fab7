#include "Platform/Json/Serial.h"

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
        auto& object = open_.back()->get_ref<Doc::object_t&>();
        for (auto& entry : object) {
            if (entry.first == name) {
                pending_ = &entry.second;
                return true;
            }
        }
        if (object.empty()) {
            object.reserve(kKeysReserved);
        }
        pending_ = &object.emplace_back(std::move(name), Doc()).second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw Error(fmt::format("malformed JSON: {}", error.what()), "");
    }

private:
    static constexpr std::size_t kKeysReserved = 8;

    // Only the innermost open container grows, so pointers to the outer ones stay valid.
    Doc* Put(Doc&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Doc& container = *open_.back();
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
        open_.push_back(Put(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Doc& root_;
    std::vector<Doc*> open_;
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
