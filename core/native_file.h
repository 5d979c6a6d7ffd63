// SPDX-License-Identifier: MIT
// Opening files for the profile core: only regular files are ever opened, never a directory,
// device or pipe, and a file is never created by accident.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace quellory::detail {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// An existing regular file opened for binary reading; null when that is not possible.
FilePtr OpenForReading(const std::filesystem::path& path);

// An existing regular file opened for binary reading and writing without truncation.
FilePtr OpenForUpdate(const std::filesystem::path& path);

// A new file, created exclusively (it fails when `path` exists), opened for reading and
// writing, with exactly the permission bits given.
FilePtr CreateExclusive(const std::filesystem::path& path, std::filesystem::perms permissions);

// Discards any buffered output and cuts the file back to `size` bytes; false if it could not.
bool Truncate(std::FILE* file, long size);

// Flushes the stream's buffers to the file and the file to the disk, then closes it.
// Reports whether every step succeeded.
bool FlushAndClose(FilePtr file);

} // namespace quellory::detail
