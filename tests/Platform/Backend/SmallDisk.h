#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

// A folder that is a file system of its own and small, so that a test can fill its disk: a tmpfs of a given
// size mounted in a mount namespace of a child process (with a user namespace of its own where the test does
// not run as root). The scenario runs in that child and tells what went wrong as text; nothing the child does
// is seen outside it.
class SmallDisk {
public:
    // The scenario's failures (empty when none), or nothing where no file system can be mounted here.
    static std::optional<std::string> Run(const std::filesystem::path& folder, std::size_t bytes,
                                          const std::function<std::string()>& scenario) {
        std::filesystem::create_directories(folder);
        int ends[2];
        if (::pipe(ends) != 0) {
            return std::nullopt;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            if (!Mount(folder, bytes)) {
                ::_exit(kCannotMount);
            }
            const std::string failures = scenario();
            [[maybe_unused]] const ssize_t written = ::write(ends[1], failures.data(), failures.size());
            ::_exit(0);
        }
        ::close(ends[1]);
        std::string failures;
        char buffer[4096];
        for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
            failures.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(ends[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) {
            return std::nullopt;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            failures += "the scenario's process ended abnormally (status " + std::to_string(status) + ")";
        }
        return failures;
    }

    // Takes all the free space but `leave` bytes, in a file of its own; removing that file gives it back.
    static void Fill(const std::filesystem::path& file, std::size_t leave) {
        struct statvfs disk {};
        ::statvfs(file.parent_path().c_str(), &disk);
        const std::size_t free = static_cast<std::size_t>(disk.f_bavail) * disk.f_frsize;
        std::ofstream(file, std::ios::binary | std::ios::app) << std::string(free > leave ? free - leave : 0, 'f');
    }

private:
    static constexpr int kCannotMount = 77;

    static bool WriteFile(const char* path, const std::string& text) {
        const int fd = ::open(path, O_WRONLY);
        const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0) {
            ::close(fd);
        }
        return written;
    }

    static bool EnterNamespaces() {
        if (::geteuid() == 0) {
            return ::unshare(CLONE_NEWNS) == 0;
        }
        const std::string uid = std::to_string(::geteuid());
        const std::string gid = std::to_string(::getegid());
        return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteFile("/proc/self/setgroups", "deny") &&
               WriteFile("/proc/self/uid_map", uid + " " + uid + " 1") &&
               WriteFile("/proc/self/gid_map", gid + " " + gid + " 1");
    }

    static bool Mount(const std::filesystem::path& folder, std::size_t bytes) {
        return EnterNamespaces() && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
    }
};
