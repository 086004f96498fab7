#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the fuzz targets share: the program's kinds registered once, a world that starts afresh for every
// input (its own persistent data folder, kept for the whole run), and the forms their inputs take. A target
// built on it defines no LLVMFuzzerInitialize of its own: the one here registers the kinds and makes the world
// before the first input.
namespace fuzz {
// Every piece of static state reset and the log record emptied; the files in the data folder stay.
void FreshWorld();
// Empties the persistent data folder as well.
void FreshWorldAndFolder();
const std::filesystem::path& DataFolder();

std::string_view AsText(const std::uint8_t* data, std::size_t size);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// An input naming several texts: each line "=key" starts the text of that key, which runs to the next such
// line (the line feed before it is not part of it). Bytes before the first key line are ignored.
using KeyedTexts = std::vector<std::pair<std::string, std::string>>;
KeyedTexts SplitKeyedTexts(std::string_view input);

// The keys of a JSON object text after `known`: only `known` when the text is no JSON object.
std::vector<std::string> KnownAndObjectKeys(std::vector<std::string> known, std::string_view input);

// Stops the run with the reason on standard error: a property every input must keep did not hold.
[[noreturn]] void Fail(std::string_view what);

}  // namespace fuzz
