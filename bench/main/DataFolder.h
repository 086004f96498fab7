// Where a benchmark's persistent data folder lives: on the disk, as a player's folder would be (the temporary
// folder the environment names, /tmp when it names none), or in memory (tmpfs at /dev/shm). The two side by
// side in one run show what waiting for the disk's syncs costs.
#pragma once

#include <linux/magic.h>
#include <sys/vfs.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

enum class DataDisk { Disk, Memory };

// Points the temporary folders the test host makes its data folder in at the chosen place while it lives.
class DataFolderOn {
public:
    explicit DataFolderOn(DataDisk disk) : disk_(disk) {
        if (const char* current = std::getenv("TMPDIR")) {
            previous_ = current;
        }
        if (disk == DataDisk::Memory) {
            ::setenv("TMPDIR", "/dev/shm", 1);
        }
        folder_ = std::filesystem::temp_directory_path();
    }
    ~DataFolderOn() {
        if (previous_) {
            ::setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    DataFolderOn(const DataFolderOn&) = delete;
    DataFolderOn& operator=(const DataFolderOn&) = delete;

    // The folder and its file system, as the benchmark's label; false when the memory one is not tmpfs.
    bool Describe(benchmark::State& state) const {
        struct statfs info {};
        const bool known = ::statfs(folder_.c_str(), &info) == 0;
        const bool inMemory = known && info.f_type == TMPFS_MAGIC;
        if (disk_ == DataDisk::Memory && !inMemory) {
            state.SkipWithError("no tmpfs at /dev/shm");
            return false;
        }
        state.SetLabel(folder_.string() + " (" + (known ? KindOf(info.f_type) : "unknown") + ")");
        return true;
    }

private:
    static std::string KindOf(decltype(statfs::f_type) type) {
        switch (type) {
            case TMPFS_MAGIC: return "tmpfs";
            case EXT4_SUPER_MAGIC: return "ext4";
            case XFS_SUPER_MAGIC: return "xfs";
            case BTRFS_SUPER_MAGIC: return "btrfs";
            case OVERLAYFS_SUPER_MAGIC: return "overlay";
            default: return "other";
        }
    }

    DataDisk disk_;
    std::optional<std::string> previous_;
    std::filesystem::path folder_;
};
