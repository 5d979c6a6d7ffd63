// SPDX-License-Identifier: MIT
// The reasons of the profile core's own for refusing a file, beside the system's errno
// reasons: both travel as std::error_code, whose message() is the text the user reads.
#pragma once

#include <string>
#include <system_error>

namespace quellory {

enum class FileError {
    NotARegularFile = 1, // a folder, a pipe or a device where a profile or picture belongs
    DanglingLink,        // a new profile's name that is a link to a file that does not exist
};

const std::error_category& FileErrorCategory() noexcept;

std::error_code make_error_code(FileError error) noexcept;

// The reason of the last failed C library or system call, from errno.
std::error_code LastSystemError() noexcept;

// The words of `reason` in UTF-8, for texts that carry file names beside them. The system
// writes its messages in its own encoding, on Windows the ANSI code page.
std::string ReasonText(const std::error_code& reason);

} // namespace quellory

template <> struct std::is_error_code_enum<quellory::FileError> : std::true_type {};
