/*
 * Takes the folder's lock without waiting and keeps the open descriptor as the proof of holding
 * it; closing that descriptor, in the destructor or on a later Acquire, lets the lock go.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string DataFolderLock::Acquire(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "cannot make the data folder " + folder.string() + ": " + error.message();
    }
    const std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the
    // lock on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return "cannot open " + file.string() + ": " + std::strerror(errno);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            return "another ringword is already running on the data folder " + folder.string() +
                   " (set RINGWORD_DATA to give this one its own folder)";
        }
        return "cannot lock the data folder " + folder.string() + ": " + std::strerror(cause);
    }
    // An earlier lock is dropped only once the new one is held, so a failed call leaves it in
    // place.
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
    return {};
}
