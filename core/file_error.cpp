// SPDX-License-Identifier: MIT
// The error category of the profile core's own file reasons.
#include "core/file_error.h"

#include <cerrno>
#include <string>

namespace quellory {

namespace {

class FileErrorCategoryImpl : public std::error_category {
public:
    const char* name() const noexcept override { return "quellory.file"; }

    std::string message(int condition) const override {
        switch (static_cast<FileError>(condition)) {
        case FileError::NotARegularFile:
            return "Not a regular file";
        }
        return "Unknown file error";
    }
};

} // namespace

const std::error_category& FileErrorCategory() noexcept {
    static const FileErrorCategoryImpl category;
    return category;
}

std::error_code make_error_code(FileError error) noexcept {
    return {static_cast<int>(error), FileErrorCategory()};
}

std::error_code LastSystemError() noexcept {
    // A call that failed without saying why still failed: report it as an I/O error.
    const int reason = errno;
    return {reason != 0 ? reason : EIO, std::generic_category()};
}

} // namespace quellory
