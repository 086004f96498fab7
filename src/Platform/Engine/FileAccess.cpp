#include "Platform/Engine/FileAccess.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::string Describe(int error) { return std::strerror(error); }

FileAccess::Result Failed(FileAccess::Outcome outcome, std::string problem) {
    return {outcome, {}, std::move(problem)};
}

FileAccess::Result Opened(int fd, std::size_t limit) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return Failed(FileAccess::Outcome::Unreadable, Describe(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return Failed(FileAccess::Outcome::NotAFile, S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        return Failed(FileAccess::Outcome::TooLarge, "longer than " + std::to_string(limit) + " bytes");
    }
    FileAccess::Result result{FileAccess::Outcome::Read, {}, {}};
    result.bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    // The file may grow while it is read: one byte past the limit is enough to refuse it.
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > limit) {
                return Failed(FileAccess::Outcome::TooLarge, "longer than " + std::to_string(limit) + " bytes");
            }
            result.bytes.resize(std::min(limit + 1, filled + 4096));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Failed(FileAccess::Outcome::Unreadable, Describe(errno));
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    result.bytes.resize(filled);
    return result;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileAccess::Result FileAccess::ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return Failed(Outcome::Missing, {});
        }
        return Failed(Outcome::Unreadable, Describe(error));
    }
    Result result = Opened(fd, limit);
    ::close(fd);
    return result;
}

std::string FileAccess::ReplaceFile(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Describe(errno);
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string problem = written ? std::string() : Describe(errno);
    if (::close(fd) != 0 && problem.empty()) {
        problem = Describe(errno);
    }
    if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
        problem = Describe(errno);
    }
    if (!problem.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return problem;
    }
    SyncFolder(target.parent_path());
    return {};
}

std::filesystem::path FileAccess::KeepAside(const std::filesystem::path& path) {
    constexpr int kMostTries = 100;
    for (int attempt = 1; attempt <= kMostTries; ++attempt) {
        const std::filesystem::path aside = path.string() + ".bad" + (attempt == 1 ? "" : "-" + std::to_string(attempt));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            SyncFolder(path.parent_path());
            return aside;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

void FileAccess::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace engine
