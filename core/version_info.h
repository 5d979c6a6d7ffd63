// SPDX-License-Identifier: MIT
// The version information of an executable as the About box reads it: the fixed file and
// product versions, the translation table and the strings of the first translation, read from
// the Windows version resource or, elsewhere, from the version block built into the program.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellory {

struct VersionTranslation {
    std::uint16_t Language = 0; // e.g. 0x0809, English (United Kingdom)
    std::uint16_t CodePage = 0; // e.g. 0x04E4, Windows-1252

    friend bool operator==(const VersionTranslation&, const VersionTranslation&) = default;
};

// The strings Quellory's version information carries, in the order the About box reads them.
inline constexpr std::array<std::string_view, 10> kVersionStringNames = {
    "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
    "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments",
};

struct VersionInfo {
    std::array<std::uint16_t, 4> FileVersion{};
    std::array<std::uint16_t, 4> ProductVersion{};
    std::vector<VersionTranslation> Translations;
    // The strings listed under the first translation, by name, UTF-8. Empty when the
    // translation table is empty or names a language that has no strings.
    std::map<std::string, std::string, std::less<>> Strings;

    // The string `name` under the first translation; empty when it is not there.
    std::string StringValue(std::string_view name) const;
};

// The version information of the executable at `path`; no value when the file has none or
// cannot be read.
std::optional<VersionInfo> ReadVersionInfo(const std::filesystem::path& path);

} // namespace quellory
