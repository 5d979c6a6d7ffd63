// SPDX-License-Identifier: MIT
// Opening files for the profile core: only regular files are ever opened, never a directory,
// device or pipe, and a file is never created by accident. Every failure says why through
// `error`, which is cleared on success.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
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
// writing, with exactly the permission bits given.
FilePtr CreateExclusive(const std::filesystem::path& path, std::filesystem::perms permissions,
                        std::error_code& error);

// Discards any buffered output and cuts the file back to `size` bytes; false if it could not.
bool Truncate(std::FILE* file, long size);

// Flushes the stream's buffers to the file and the file to the disk, then closes it.
// Reports the first step that failed.
void FlushAndClose(FilePtr file, std::error_code& error);

} // namespace quellory::detail
