// SPDX-License-Identifier: MIT
// POSIX and Windows implementations of the profile core's file opening.
#include "core/native_file.h"

#include "core/file_error.h"

#include <algorithm>
#include <array>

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

namespace {

namespace fs = std::filesystem;

// The buffer of a copy that the kernel does not do.
constexpr std::size_t kCopyBufferSize = 64 * 1024;

} // namespace

#ifdef _WIN32

namespace {

std::error_code SystemError(errno_t reason) {
    return {reason, std::generic_category()};
}

// The type is checked on the file that was opened, so that nothing can put another file in
// its place between the check and the open.
FilePtr OpenExisting(const fs::path& path, int flags, const char* mode, std::error_code& error) {
    error.clear();
    int fd = -1;
    // Other programs may read the file meanwhile but not change it.
    const errno_t opened =
        _wsopen_s(&fd, path.c_str(), flags | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0);
    if (opened != 0) {
        // Windows refuses to open a folder with "Permission denied"; the user learns it is no
        // regular file, as on other systems.
        std::error_code ignored;
        error = fs::is_directory(path, ignored) ? make_error_code(FileError::NotARegularFile)
                                                : SystemError(opened);
        return nullptr;
    }
    struct _stat64 info {};
    if (_fstat64(fd, &info) != 0) {
        error = LastSystemError();
    } else if ((info.st_mode & _S_IFMT) != _S_IFREG) {
        error = FileError::NotARegularFile;
    }
    std::FILE* file = error ? nullptr : _fdopen(fd, mode);
    if (file == nullptr) {
        if (!error)
            error = LastSystemError();
        _close(fd);
    }
    return FilePtr(file);
}

} // namespace

FilePtr OpenForReading(const fs::path& path, std::error_code& error) {
    return OpenExisting(path, _O_RDONLY, "rb", error);
}

FilePtr OpenForUpdate(const fs::path& path, std::error_code& error) {
    return OpenExisting(path, _O_RDWR, "r+b", error);
}

FilePtr CreateExclusive(const fs::path& path, fs::perms permissions, std::error_code& error) {
    error.clear();
    const bool readOnly = (permissions & fs::perms::owner_write) == fs::perms::none;
    int fd = -1;
    const errno_t created =
        _wsopen_s(&fd, path.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _SH_DENYWR, readOnly ? _S_IREAD : (_S_IREAD | _S_IWRITE));
    if (created != 0) {
        error = SystemError(created);
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "r+b");
    if (file == nullptr) {
        error = LastSystemError();
        _close(fd);
        _wunlink(path.c_str());
    }
    return FilePtr(file);
}

std::optional<OpenFileStatus> StatusOf(std::FILE* file, std::error_code& error) {
    struct _stat64 info {};
    if (_fstat64(_fileno(file), &info) != 0) {
        error = LastSystemError();
        return std::nullopt;
    }
    error.clear();
    return OpenFileStatus{static_cast<std::uint64_t>(info.st_size),
                          static_cast<fs::perms>(info.st_mode) & fs::perms::mask};
}

std::optional<std::uint64_t> BytesLeft(std::FILE* file, std::error_code& error) {
    const std::optional<OpenFileStatus> status = StatusOf(file, error);
    if (!status)
        return std::nullopt;
    const __int64 position = _ftelli64(file);
    if (position < 0) {
        error = LastSystemError();
        return std::nullopt;
    }
    const auto at = static_cast<std::uint64_t>(position);
    return status->Size > at ? status->Size - at : 0;
}

void Truncate(std::FILE* file, std::uint64_t size, std::error_code& error) {
    error.clear();
    if (std::fflush(file) != 0)
        error = LastSystemError();
    const errno_t cut = _chsize_s(_fileno(file), static_cast<__int64>(size));
    if (cut != 0 && !error)
        error = SystemError(cut);
}

void Flush(std::FILE* file, std::error_code& error) {
    error.clear();
    if (std::fflush(file) != 0 || _commit(_fileno(file)) != 0)
        error = LastSystemError();
}

// CopyFileW would create the target itself and close it again: the new file would lie open to
// other programs between the copy and the patch, and would take the read-only attribute along.
// So the data goes through a buffer, and a sparse profile's holes become zeros.
CopyOutcome CopyContents(std::FILE* fromStream, std::FILE* toStream, std::uint64_t size,
                         std::error_code& error) {
    error.clear();
    const int from = _fileno(fromStream);
    const int to = _fileno(toStream);
    if (_lseeki64(from, 0, SEEK_SET) < 0) {
        error = LastSystemError();
        return CopyOutcome::ReadingFailed;
    }
    if (_lseeki64(to, 0, SEEK_SET) < 0) {
        error = LastSystemError();
        return CopyOutcome::WritingFailed;
    }
    std::array<char, kCopyBufferSize> buffer;
    for (std::uint64_t left = size; left > 0;) {
        const auto wanted = static_cast<unsigned>(std::min<std::uint64_t>(buffer.size(), left));
        const int count = _read(from, buffer.data(), wanted);
        if (count < 0) {
            error = LastSystemError();
            return CopyOutcome::ReadingFailed;
        }
        if (count == 0)
            break;
        for (int done = 0; done < count;) {
            const int written =
                _write(to, buffer.data() + done, static_cast<unsigned>(count - done));
            if (written <= 0) {
                error = LastSystemError();
                return CopyOutcome::WritingFailed;
            }
            done += written;
        }
        left -= static_cast<std::uint64_t>(count);
    }
    const errno_t cut = _chsize_s(to, static_cast<__int64>(size));
    if (cut != 0) {
        error = SystemError(cut);
        return CopyOutcome::WritingFailed;
    }
    return CopyOutcome::Copied;
}

#else

namespace {

// O_NONBLOCK keeps the open of a pipe or device from hanging before the type check
// refuses it; it has no effect on a regular file.
FilePtr OpenExisting(const fs::path& path, int flags, const char* mode, std::error_code& error) {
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

// Copies the bytes from `at` to `end` of `from` to the same place in `to`: by the kernel while
// `kernelCopies`, else through a buffer. The kernel's copy fails on older kernels, across file
// systems and on some file systems; then, and on any other failure, the buffer takes over for
// the rest, which also tells a failed read from a failed write.
CopyOutcome CopyRange(int from, int to, off_t at, off_t end, bool& kernelCopies,
                      std::error_code& error) {
    std::array<char, kCopyBufferSize> buffer;
    while (at < end) {
        if (kernelCopies) {
            off_t in = at;
            off_t out = at;
            const ssize_t copied =
                ::copy_file_range(from, &in, to, &out, static_cast<std::size_t>(end - at), 0);
            if (copied > 0)
                at += copied;
            else if (copied == 0)
                return CopyOutcome::Copied; // the file has become shorter meanwhile
            else if (errno != EINTR)
                kernelCopies = false;
            continue;
        }
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(end - at, buffer.size()));
        const ssize_t count = ::pread(from, buffer.data(), wanted, at);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error = LastSystemError();
            return CopyOutcome::ReadingFailed;
        }
        if (count == 0)
            return CopyOutcome::Copied;
        for (ssize_t done = 0; done < count;) {
            const ssize_t written = ::pwrite(to, buffer.data() + done,
                                             static_cast<std::size_t>(count - done), at + done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                error = LastSystemError();
                return CopyOutcome::WritingFailed;
            }
            done += written;
        }
        at += count;
    }
    return CopyOutcome::Copied;
}

} // namespace

FilePtr OpenForReading(const fs::path& path, std::error_code& error) {
    return OpenExisting(path, O_RDONLY, "rb", error);
}

FilePtr OpenForUpdate(const fs::path& path, std::error_code& error) {
    return OpenExisting(path, O_RDWR, "r+b", error);
}

FilePtr CreateExclusive(const fs::path& path, fs::perms permissions, std::error_code& error) {
    error.clear();
    const auto mode = static_cast<mode_t>(permissions & fs::perms::all);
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

std::optional<OpenFileStatus> StatusOf(std::FILE* file, std::error_code& error) {
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0) {
        error = LastSystemError();
        return std::nullopt;
    }
    error.clear();
    return OpenFileStatus{static_cast<std::uint64_t>(info.st_size),
                          static_cast<fs::perms>(info.st_mode) & fs::perms::mask};
}

std::optional<std::uint64_t> BytesLeft(std::FILE* file, std::error_code& error) {
    const std::optional<OpenFileStatus> status = StatusOf(file, error);
    if (!status)
        return std::nullopt;
    const off_t position = ::ftello(file);
    if (position < 0) {
        error = LastSystemError();
        return std::nullopt;
    }
    const auto at = static_cast<std::uint64_t>(position);
    return status->Size > at ? status->Size - at : 0;
}

void Truncate(std::FILE* file, std::uint64_t size, std::error_code& error) {
    error.clear();
    if (std::fflush(file) != 0)
        error = LastSystemError();
    if (::ftruncate(::fileno(file), static_cast<off_t>(size)) != 0 && !error)
        error = LastSystemError();
}

void Flush(std::FILE* file, std::error_code& error) {
    error.clear();
    if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)
        error = LastSystemError();
}

// Only the stretches of data are copied, found with SEEK_DATA and SEEK_HOLE; the holes between
// them stay holes, and the final length makes the one at the end. Where the file system cannot
// tell data from holes, the whole file counts as data.
CopyOutcome CopyContents(std::FILE* fromStream, std::FILE* toStream, std::uint64_t size,
                         std::error_code& error) {
    error.clear();
    const int from = ::fileno(fromStream);
    const int to = ::fileno(toStream);
    const auto end = static_cast<off_t>(size);
    bool kernelCopies = true;
    for (off_t at = 0; at < end;) {
        off_t data = ::lseek(from, at, SEEK_DATA);
        off_t hole = end;
        if (data < 0 && errno == ENXIO)
            break; // nothing but a hole up to the end
        if (data < 0) {
            data = at;
        } else {
            hole = ::lseek(from, data, SEEK_HOLE);
            if (hole < 0 || hole > end)
                hole = end;
        }
        if (data >= end)
            break;
        const CopyOutcome outcome = CopyRange(from, to, data, hole, kernelCopies, error);
        if (outcome != CopyOutcome::Copied)
            return outcome;
        at = hole;
    }
    if (::ftruncate(to, end) != 0) {
        error = LastSystemError();
        return CopyOutcome::WritingFailed;
    }
    return CopyOutcome::Copied;
}

#endif

void FlushAndClose(FilePtr file, std::error_code& error) {
    Flush(file.get(), error);
    if (std::fclose(file.release()) != 0 && !error)
        error = LastSystemError();
}

} // namespace quellory::detail
