// Arbitrary bytes in a file read as text (Files::ReadAllText): reading never fails for a readable file. Without
// a UTF-16 or UTF-32 byte-order mark the bytes come back as they are (less a UTF-8 mark); with one, the text is
// valid UTF-8 whatever the units were.
#include "FuzzWorld.h"
#include "Utilities/Files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utf8proc.h>

namespace {

bool IsValidUtf8(const std::string& text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t at = 0;
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    while (at < size) {
        utf8proc_int32_t codepoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes + at, size - at, &codepoint);
        if (length <= 0) {
            return false;
        }
        at += length;
    }
    return true;
}

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

bool HasWideMark(std::string_view bytes) {
    using namespace std::string_view_literals;
    return StartsWith(bytes, "\xFF\xFE"sv) || StartsWith(bytes, "\xFE\xFF"sv) || StartsWith(bytes, "\0\0\xFE\xFF"sv);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const auto file = fuzz::DataFolder() / "input.txt";
    fuzz::WriteFile(file, input);
    const std::string text = Files::ReadAllText(file.string());
    if (HasWideMark(input)) {
        if (!IsValidUtf8(text)) {
            fuzz::Fail("a UTF-16 or UTF-32 file read as invalid UTF-8");
        }
    } else if (text != (StartsWith(input, "\xEF\xBB\xBF") ? input.substr(3) : input)) {
        fuzz::Fail("the bytes of a file without a wide byte-order mark changed");
    }
    return 0;
}
