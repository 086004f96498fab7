#pragma once

#include <optional>
#include <string>

#include "Platform/Engine/Generator.h"

class Files {
public:
    // The whole file as UTF-8; a byte-order mark (UTF-8, UTF-16 or UTF-32, either byte order) selects how the
    // bytes are read. Throws std::runtime_error when there is no regular file at the path (a folder or a named
    // pipe is refused at once), when it cannot be read or is longer than 64 MiB, or when its text cannot be
    // decoded.
    static std::string ReadAllText(const std::string& path);
    // Every file path under sDir (files first, then each subdirectory in turn); with removeRoot the paths are
    // given relative to sDir.
    static engine::Generator<std::string> Enumerate(std::string sDir, bool removeRoot = false);
    // With a root, each path loses the root and the separator after it.
    static engine::Generator<std::string> EnumerateRoot(std::optional<std::string> root, std::string sDir);
};
