// SPDX-License-Identifier: MIT
// The error category of the profile core's own file reasons.
#include "core/file_error.h"

#include "core/program_text.h"

#include <cerrno>
#ifdef _WIN32
#include <windows.h>
#endif
#include <string>

namespace quellory {

namespace {

class FileErrorCategoryImpl : public std::error_category {
public:
    const char* name() const noexcept override { return "quellory.file"; }

    std::string message(int condition) const override {
        switch (static_cast<FileError>(condition)) {
        case FileError::NotARegularFile:
            return QUELLORY_TRANSLATE_NOOP("FileError", "Not a regular file");
        case FileError::DanglingLink:
            return QUELLORY_TRANSLATE_NOOP("FileError", "A link to a file that does not exist");
        }
        return "Unknown file error";
    }
};

} // namespace

// A function-local static makes one category object for the whole run; error codes compare
// categories by address, which the check in ReasonText relies on.
const std::error_category& FileErrorCategory() noexcept {
    static const FileErrorCategoryImpl category;
    return category;
}

// Found by argument-dependent lookup, so that, with is_error_code_enum set in the header, a
// FileError assigns straight to a std::error_code.
std::error_code make_error_code(FileError error) noexcept {
    return {static_cast<int>(error), FileErrorCategory()};
}

std::error_code LastSystemError() noexcept {
    // A call that failed without saying why still failed: report it as an I/O error.
    const int reason = errno;
    // Reading errno at once keeps later calls from changing it; a zero becomes EIO in the generic
    // category.
    return {reason != 0 ? reason : EIO, std::generic_category()};
}

std::string ReasonText(const std::error_code& reason) {
    std::string text = reason.message();
#ifdef _WIN32
    // Only the system's messages need re-encoding; this category's own texts are returned as they
    // are.
    if (&reason.category() == &FileErrorCategory())
        return text;
    const int length = static_cast<int>(text.size());
    // Each conversion runs twice: first with no buffer to learn the length, then to fill it, going
    // ANSI code page to UTF-16 to UTF-8.
    const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring words(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, words.data(), wide);
    const int narrow =
        WideCharToMultiByte(CP_UTF8, 0, words.data(), wide, nullptr, 0, nullptr, nullptr);
    text.assign(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(CP_UTF8, 0, words.data(), wide, text.data(), narrow, nullptr, nullptr);
#endif
    return text;
}

} // namespace quellory
