/*
 * Reads whole text files as UTF-8 and walks directory trees step by step. ReadAllText gets the
 * bytes from FileAccess, throws when that fails, and hands them to Decode, which picks a converter
 * by the byte-order mark; both converters build numbers with Unit and write them with AppendUtf8.
 * Enumerate only chooses the root to strip, and EnumerateRoot yields one directory's files before
 * calling itself for each subdirectory.
 */
#include "Utilities/Files.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/FileAccess.h"

namespace {

namespace fs = std::filesystem;

// Writes one code point as one to four bytes, so U+20AC becomes E2 82 AC. Nothing is checked here:
// callers replace surrogates and values above 0x10FFFF first.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Joins width bytes into a number, most significant first; the caller keeps at + width within the
// string. The bytes FF FE give 0xFEFF when read as little-endian.
std::uint32_t Unit(const std::string& bytes, std::size_t at, std::size_t width, bool bigEndian) {
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : width - 1 - i)]);
        unit = (unit << 8) | byte;
    }
    return unit;
}

// A surrogate without its partner becomes U+FFFD, and an odd last byte is dropped.
std::string FromUtf16(const std::string& bytes, std::size_t start, bool bigEndian) {
    std::string out;
    for (std::size_t at = start; at + 1 < bytes.size(); at += 2) {
        char32_t c = Unit(bytes, at, 2, bigEndian);
        if (c >= 0xD800 && c < 0xDC00 && at + 3 < bytes.size()) {
            const char32_t low = Unit(bytes, at + 2, 2, bigEndian);
            if (low >= 0xDC00 && low < 0xE000) {
                // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        AppendUtf8(out, c >= 0xD800 && c < 0xE000 ? U'\uFFFD' : c);
    }
    return out;
}

// Starts behind the four-byte mark; one to three bytes left over at the end are dropped.
std::string FromUtf32(const std::string& bytes, bool bigEndian) {
    std::string out;
    for (std::size_t at = 4; at + 3 < bytes.size(); at += 4) {
        const char32_t c = Unit(bytes, at, 4, bigEndian);
        AppendUtf8(out, c > 0x10FFFF || (c >= 0xD800 && c < 0xE000) ? U'\uFFFD' : c);
    }
    return out;
}

bool StartsWith(const std::string& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < mark.size()) {
        return false;
    }
    std::size_t i = 0;
    for (unsigned char byte : mark) {
        if (static_cast<unsigned char>(bytes[i++]) != byte) {
            return false;
        }
    }
    return true;
}

std::string Decode(const std::string& bytes) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        return bytes.substr(3);
    }
    // Has to be tested before the UTF-16 mark FF FE, which is the beginning of this one.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) {
        return FromUtf32(bytes, false);
    }
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) {
        return FromUtf32(bytes, true);
    }
    if (StartsWith(bytes, {0xFF, 0xFE})) {
        return FromUtf16(bytes, 2, false);
    }
    if (StartsWith(bytes, {0xFE, 0xFF})) {
        return FromUtf16(bytes, 2, true);
    }
    // Without a mark the bytes are taken as UTF-8 and returned unchanged.
    return bytes;
}

// The entries of a directory of one kind, in listing order; a failure to list them is thrown.
std::vector<std::string> List(const std::string& dir, bool directories) {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (directories ? entry.is_directory() : entry.is_regular_file()) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

}  // namespace

std::string Files::ReadAllText(const std::string& path) {
    engine::FileAccess::Result file = engine::FileAccess::ReadRegularFile(path);
    if (file.outcome == engine::FileAccess::Outcome::Missing) {
        throw std::runtime_error("Could not open the file " + path + ": there is no such file");
    }
    if (!file.Read()) {
        throw std::runtime_error("Could not read the file " + path + ": " + file.problem);
    }
    return Decode(file.bytes);
}

engine::Generator<std::string> Files::Enumerate(std::string sDir, bool removeRoot) {
    return EnumerateRoot(removeRoot ? std::optional<std::string>(sDir) : std::nullopt, sDir);
}

// Both parameters are taken by value because the coroutine still uses them after it has been
// suspended.
engine::Generator<std::string> Files::EnumerateRoot(std::optional<std::string> root, std::string sDir) {
    std::vector<std::string> files;
    try {
        files = List(sDir, false);
    } catch (const fs::filesystem_error&) {
        // Unlisted files are skipped; the subdirectories may still be readable.
    }
    for (std::string& file : files) {
        if (root && !root->empty()) {
            // With root "data", "data/a.txt" loses five characters and becomes "a.txt".
            file.erase(0, std::min(file.size(), root->size() + 1));
        }
        co_yield file;
    }
    std::vector<std::string> subdirectories;
    try {
        subdirectories = List(sDir, true);
    } catch (const fs::filesystem_error&) {
        // Ends only this directory's part; the caller's loop goes on with the next subdirectory.
        co_return;
    }
    for (const std::string& subdirectory : subdirectories) {
        // The root is passed on unchanged, so deeper paths stay relative to the top:
        // "data/sub/a.txt" gives "sub/a.txt".
        for (const std::string& path : EnumerateRoot(root, subdirectory)) {
            co_yield path;
        }
    }
}
