// SPDX-License-Identifier: MIT
// Opening files for the profile core: only regular files are ever opened, never a directory,
// device or pipe, and a file is never created by accident. Every failure says why through
// `error`, which is cleared on success.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace quellory::detail {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// An existing regular file opened for binary reading; null when that is not possible.
FilePtr OpenForReading(const std::filesystem::path& path, std::error_code& error);

// An existing regular file opened for binary reading and writing without truncation.
FilePtr OpenForUpdate(const std::filesystem::path& path, std::error_code& error);

// A new file, created exclusively (it fails when `path` exists), opened for reading and
// writing, with exactly the permission bits given, less any setuid, setgid and sticky bit.
// A file it created but could not open as a stream is removed again.
FilePtr CreateExclusive(const std::filesystem::path& path, std::filesystem::perms permissions,
                        std::error_code& error);

// What the open file is now, asked of its handle rather than of a path that may meanwhile
// name another file.
struct OpenFileStatus {
    std::uint64_t Size = 0;
    std::filesystem::perms Permissions = std::filesystem::perms::none;
};
std::optional<OpenFileStatus> StatusOf(std::FILE* file, std::error_code& error);

// How many bytes of the open file lie after the stream's current position.
std::optional<std::uint64_t> BytesLeft(std::FILE* file, std::error_code& error);

// Writes out any buffered output and cuts the file to `size` bytes.
void Truncate(std::FILE* file, std::uint64_t size, std::error_code& error);

// Flushes the stream's buffers to the file and the file to the disk.
void Flush(std::FILE* file, std::error_code& error);

// Flush, then close. Reports the first step that failed.
void FlushAndClose(FilePtr file, std::error_code& error);

enum class CopyOutcome { Copied, ReadingFailed, WritingFailed };

// Copies the first `size` bytes of `from` into `to`, a new empty file, which ends up `size`
// bytes long. The streams' own positions and buffers are neither used nor moved. On Linux the
// kernel copies the data, and holes of a sparse `from` stay holes in `to`. A failure says
// which of the two files it concerns.
CopyOutcome CopyContents(std::FILE* from, std::FILE* to, std::uint64_t size,
                         std::error_code& error);

} // namespace quellory::detail
