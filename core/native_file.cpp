// SPDX-License-Identifier: MIT
// POSIX and Windows implementations of the profile core's file opening.
#include "core/native_file.h"

#include "core/file_error.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quellory::detail {

#ifdef _WIN32

namespace {

FilePtr OpenExisting(const std::filesystem::path& path, const wchar_t* mode,
                     std::error_code& error) {
    const auto status = std::filesystem::status(path, error);
    if (error)
        return nullptr;
    if (!std::filesystem::is_regular_file(status)) {
        error = FileError::NotARegularFile;
        return nullptr;
    }
    // Other programs may read the file meanwhile but not change it.
    FilePtr file(_wfsopen(path.c_str(), mode, _SH_DENYWR));
    if (!file)
        error = LastSystemError();
    return file;
}

} // namespace

FilePtr OpenForReading(const std::filesystem::path& path, std::error_code& error) {
    return OpenExisting(path, L"rb", error);
}

FilePtr OpenForUpdate(const std::filesystem::path& path, std::error_code& error) {
    return OpenExisting(path, L"r+b", error);
}

FilePtr CreateExclusive(const std::filesystem::path& path, std::filesystem::perms permissions,
                        std::error_code& error) {
    error.clear();
    const bool readOnly =
        (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
    int fd = -1;
    if (_wsopen_s(&fd, path.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYWR,
                  readOnly ? _S_IREAD : (_S_IREAD | _S_IWRITE)) != 0) {
        error = LastSystemError();
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "r+b");
    if (file == nullptr) {
        error = LastSystemError();
        _close(fd);
    }
    return FilePtr(file);
}

bool Truncate(std::FILE* file, long size) {
    std::fflush(file);
    return _chsize_s(_fileno(file), size) == 0;
}

void FlushAndClose(FilePtr file, std::error_code& error) {
    error.clear();
    if (std::fflush(file.get()) != 0 || _commit(_fileno(file.get())) != 0)
        error = LastSystemError();
    if (std::fclose(file.release()) != 0 && !error)
        error = LastSystemError();
}

#else

namespace {

// O_NONBLOCK keeps the open of a pipe or device from hanging before the type check
// refuses it; it has no effect on a regular file.
FilePtr OpenExisting(const std::filesystem::path& path, int flags, const char* mode,
                     std::error_code& error) {
    error.clear();
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Opening a folder for writing fails with EISDIR; for reading it succeeds and the
        // type check below refuses it. Either way the user learns it is no regular file.
        error = errno == EISDIR ? make_error_code(FileError::NotARegularFile) : LastSystemError();
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = LastSystemError();
    } else if (!S_ISREG(info.st_mode)) {
        error = FileError::NotARegularFile;
    }
    std::FILE* file = error ? nullptr : ::fdopen(fd, mode);
    if (file == nullptr) {
        if (!error)
            error = LastSystemError();
        ::close(fd);
    }
    return FilePtr(file);
}

} // namespace

FilePtr OpenForReading(const std::filesystem::path& path, std::error_code& error) {
    return OpenExisting(path, O_RDONLY, "rb", error);
}

FilePtr OpenForUpdate(const std::filesystem::path& path, std::error_code& error) {
    return OpenExisting(path, O_RDWR, "r+b", error);
}

FilePtr CreateExclusive(const std::filesystem::path& path, std::filesystem::perms permissions,
                        std::error_code& error) {
    error.clear();
    const auto mode = static_cast<mode_t>(permissions & std::filesystem::perms::mask);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        error = LastSystemError();
        return nullptr;
    }
    // The umask may have taken bits away; the new file gets exactly the bits asked for.
    std::FILE* file = ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "r+b") : nullptr;
    if (file == nullptr) {
        error = LastSystemError();
        ::close(fd);
        ::unlink(path.c_str());
    }
    return FilePtr(file);
}

bool Truncate(std::FILE* file, long size) {
    std::fflush(file);
    return ::ftruncate(::fileno(file), size) == 0;
}

void FlushAndClose(FilePtr file, std::error_code& error) {
    error.clear();
    if (std::fflush(file.get()) != 0 || ::fsync(::fileno(file.get())) != 0)
        error = LastSystemError();
    if (std::fclose(file.release()) != 0 && !error)
        error = LastSystemError();
}

#endif

} // namespace quellory::detail
