// SPDX-License-Identifier: MIT
// Reading an executable's version information: the version resource on Windows, Quellory's
// version block elsewhere.
#include "core/version_info.h"

#ifdef _WIN32
#include <cstdio>
#include <cwchar>
#include <vector>
#include <windows.h>
#else
#include "core/version_block.h"
#endif

namespace quellory {

std::string VersionInfo::StringValue(std::string_view name) const {
    // Strings compares with std::less<>, so the lookup takes the string_view without building a
    // std::string.
    const auto found = Strings.find(name);
    return found == Strings.end() ? std::string() : found->second;
}

#ifdef _WIN32

namespace {

std::string ToUtf8(const wchar_t* text, std::size_t length) {
    // An empty text is answered directly; otherwise the first call measures the UTF-8 size and the
    // second fills a string of exactly that size.
    if (length == 0)
        return {};
    const int wideLength = static_cast<int>(length);
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text, wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, wideLength, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring ToWide(std::string_view text) {
    // Each char becomes one wchar_t of the same value, which keeps the ASCII names in
    // kVersionStringNames unchanged.
    return std::wstring(text.begin(), text.end());
}

} // namespace

std::optional<VersionInfo> ReadVersionInfo(const std::filesystem::path& path) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    // A zero size means the file has no version resource or cannot be read.
    if (size == 0)
        return std::nullopt;
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data()))
        return std::nullopt;

    VersionInfo info;
    void* value = nullptr;
    UINT length = 0;
    // The root query yields the fixed file information; the length check keeps a shorter block
    // from being read as one.
    if (VerQueryValueW(data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        // Each DWORD holds two parts, high word first: dwFileVersionMS 0x00020001 gives 2, 1.
        info.FileVersion = {HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                            HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
        info.ProductVersion = {HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
                               HIWORD(fixed->dwProductVersionLS),
                               LOWORD(fixed->dwProductVersionLS)};
    }
    if (VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length)) {
        const auto* pairs = static_cast<const WORD*>(value);
        // length counts bytes; pairs are taken while a whole pair remains, so an odd trailing word
        // is dropped.
        for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2)
            info.Translations.push_back({pairs[i], pairs[i + 1]});
    }
    if (info.Translations.empty())
        return info;

    // Eight hex digits and the terminating zero: language 0x0809 with code page 0x04E4 gives
    // "080904E4".
    wchar_t table[9];
    std::swprintf(table, 9, L"%04X%04X", info.Translations.front().Language,
                  info.Translations.front().CodePage);
    // Names the resource lacks are left out of Strings, and StringValue then returns an empty
    // string for them.
    for (const std::string_view name : kVersionStringNames) {
        const std::wstring query =
            L"\\StringFileInfo\\" + std::wstring(table) + L"\\" + ToWide(name);
        if (VerQueryValueW(data.data(), query.c_str(), &value, &length) && length > 0) {
            // The length counts the terminating zero when the resource stores one.
            const auto* text = static_cast<const wchar_t*>(value);
            info.Strings.emplace(name, ToUtf8(text, wcsnlen(text, length)));
        }
    }
    return info;
}

#else

std::optional<VersionInfo> ReadVersionInfo(const std::filesystem::path& path) {
    // The version block built into the executable takes the place of the version resource.
    return ReadVersionBlock(path);
}

#endif

} // namespace quellory
