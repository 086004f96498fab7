/*
 * Keeps the one test host that a fuzz run lives in and the helpers the targets call on it.
 * LLVMFuzzerInitialize makes the host before the first input; a target can then reset it with
 * FreshWorld or FreshWorldAndFolder, and DataFolder asks the same host for its path. The host
 * pointer is null until that initialisation, so none of these three may be called earlier, for
 * instance from a static initialiser.
 */
#include "FuzzWorld.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Platform/Engine/TestHost.h"
#include "UI/GameKinds.h"

namespace fuzz {
namespace {

// Made once and never destroyed: at exit the static state it would reset is already gone.
engine::TestHost*& Host() {
    // Handed out as a reference to the pointer, so that LLVMFuzzerInitialize can assign it.
    static engine::TestHost* host = nullptr;
    return host;
}

// The host is never destroyed, so its data folder goes at exit by hand.
void RemoveDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Host()->DataPath(), ignored);
}

}  // namespace

void FreshWorld() {
    Host()->Relaunch();
    Host()->ClearLogs();
}

void FreshWorldAndFolder() {
    std::error_code ignored;
    // Given an error code, a folder that cannot be opened yields an empty range, and the loop is
    // skipped. Only the entries go; the folder itself stays.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    FreshWorld();
}

const std::filesystem::path& DataFolder() { return Host()->DataPath(); }

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened is caught here too: writing to it leaves the stream failed.
    if (!out) {
        Fail("cannot write the input file " + file.string());
    }
}

std::vector<std::string> KnownAndObjectKeys(std::vector<std::string> known, std::string_view input) {
    // Parsed without exceptions: broken text gives a discarded value, which is no object. A key
    // that is also in `known` is listed twice.
    const nlohmann::json document = nlohmann::json::parse(input, nullptr, false);
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) {
            known.push_back(key);
        }
    }
    return known;
}

KeyedTexts SplitKeyedTexts(std::string_view input) {
    KeyedTexts texts;
    bool firstLineOfText = true;
    std::size_t at = 0;
    while (at < input.size()) {
        // Without a further line feed find gives npos, which min turns into the input's size.
        // "x\n=a\n1\n2" gives one pair, "a" with "1\n2"; the "x" is dropped as no key came before
        // it.
        const std::size_t lineEnd = std::min(input.find('\n', at), input.size());
        const std::string_view line = input.substr(at, lineEnd - at);
        if (line.starts_with('=')) {
            texts.emplace_back(std::string(line.substr(1)), std::string());
            firstLineOfText = true;
        } else if (!texts.empty()) {
            std::string& text = texts.back().second;
            // The flag decides, not whether the text is empty: in "=a\n\nb" the first line is
            // empty, and the text must still come out as "\nb".
            text.append(firstLineOfText ? "" : "\n").append(line);
            firstLineOfText = false;
        }
        at = lineEnd + 1;
    }
    return texts;
}

void Fail(std::string_view what) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "fuzz property failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz

// The program's kinds are registered once, before the first input, as the game's start-up does.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterGameKinds();
    fuzz::Host() = new engine::TestHost();
    std::atexit(fuzz::RemoveDataFolder);
    return 0;
}
