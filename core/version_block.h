// SPDX-License-Identifier: MIT
// The version block: how Quellory keeps its version information inside its own executable on
// systems that have no version resources, and how it finds it there again. The block is a
// constant byte array built by the compiler, so its bytes stand in the executable file as they
// are; a reader finds them by their marker and trusts them only when the length and the
// checksum agree, which also skips any other copy of the marker in the file.
//
// Layout, all numbers little-endian:
//   marker (16 bytes), payload length (u32), payload, FNV-1a checksum of the payload (u32)
// Payload:
//   file version (4 x u16), product version (4 x u16),
//   translation count (u16), then language and code page (u16 each) per translation,
//   table count (u16), then per table: language, code page, string count (u16 each),
//   then per string: name length (u16), name bytes, value length (u16), value bytes (UTF-8).
#pragma once

#include "core/version_info.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace quellory {

inline constexpr std::array<std::uint8_t, 16> kVersionBlockMarker = {
    0x00, 0xF5, 'Q', 'u', 'e', 'l', 'l', 'o', 'r', 'y', '-', 'V', 'E', 'R', 0xF5, 0x00};

// A longer payload is not believed, so that a stray marker cannot make a reader hold much.
inline constexpr std::size_t kMaxVersionPayload = 0x10000;
inline constexpr std::size_t kMaxVersionBlockSize =
    kVersionBlockMarker.size() + 4 + kMaxVersionPayload + 4;

// The reader scans an executable in pieces of this many bytes.
inline constexpr std::size_t kVersionScanChunk = std::size_t{1} << 20;

struct VersionString {
    std::string_view Name;
    std::string_view Value;
};

struct VersionStringTable {
    VersionTranslation Translation;
    std::span<const VersionString> Strings;
};

struct VersionBlockContent {
    std::array<std::uint16_t, 4> FileVersion{};
    std::array<std::uint16_t, 4> ProductVersion{};
    std::span<const VersionTranslation> Translations;
    std::span<const VersionStringTable> Tables;
};

namespace detail {

constexpr std::size_t VersionPayloadSize(const VersionBlockContent& content) {
    std::size_t size = 8 * 2 + 2 + content.Translations.size() * 4 + 2;
    for (const VersionStringTable& table : content.Tables) {
        size += 3 * 2;
        for (const VersionString& string : table.Strings)
            size += 2 + string.Name.size() + 2 + string.Value.size();
    }
    return size;
}

constexpr std::uint32_t Fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint32_t hash = 2166136261u;
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return hash;
}

} // namespace detail

// The number of bytes EncodeVersionBlock makes of `content`.
constexpr std::size_t VersionBlockSize(const VersionBlockContent& content) {
    return kVersionBlockMarker.size() + 4 + detail::VersionPayloadSize(content) + 4;
}

// The block for `content`; `Size` must be VersionBlockSize(content). Content that does not fit
// the format (a text longer than 65535 bytes, a list of more than 65535 entries, a payload
// longer than kMaxVersionPayload) throws std::length_error, which in a constant expression
// stops the build.
template <std::size_t Size>
constexpr std::array<std::uint8_t, Size> EncodeVersionBlock(const VersionBlockContent& content) {
    std::array<std::uint8_t, Size> block{};
    std::size_t at = 0;
    auto put16 = [&](std::size_t value) {
        if (value > 0xFFFF)
            throw std::length_error("a version block entry is too long");
        block[at++] = static_cast<std::uint8_t>(value & 0xFF);
        block[at++] = static_cast<std::uint8_t>(value >> 8);
    };
    auto put32 = [&](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            block[at++] = static_cast<std::uint8_t>((value >> shift) & 0xFF);
    };
    auto putText = [&](std::string_view text) {
        put16(text.size());
        for (const char c : text)
            block[at++] = static_cast<std::uint8_t>(c);
    };

    for (const std::uint8_t byte : kVersionBlockMarker)
        block[at++] = byte;
    const std::size_t payloadSize = detail::VersionPayloadSize(content);
    if (Size != VersionBlockSize(content) || payloadSize > kMaxVersionPayload)
        throw std::length_error("the version block size does not match its content");
    put32(static_cast<std::uint32_t>(payloadSize));
    const std::size_t payloadStart = at;
    for (const std::uint16_t part : content.FileVersion)
        put16(part);
    for (const std::uint16_t part : content.ProductVersion)
        put16(part);
    put16(content.Translations.size());
    for (const VersionTranslation& translation : content.Translations) {
        put16(translation.Language);
        put16(translation.CodePage);
    }
    put16(content.Tables.size());
    for (const VersionStringTable& table : content.Tables) {
        put16(table.Translation.Language);
        put16(table.Translation.CodePage);
        put16(table.Strings.size());
        for (const VersionString& string : table.Strings) {
            putText(string.Name);
            putText(string.Value);
        }
    }
    put32(detail::Fnv1a(std::span<const std::uint8_t>(block).subspan(payloadStart, payloadSize)));
    return block;
}

// The first intact version block in `bytes`; no value when there is none.
std::optional<VersionInfo> FindVersionBlock(std::span<const std::uint8_t> bytes);

// The first intact version block in the file at `path`, which is read piece by piece; no value
// when there is none or the file cannot be read.
std::optional<VersionInfo> ReadVersionBlock(const std::filesystem::path& path);

} // namespace quellory
