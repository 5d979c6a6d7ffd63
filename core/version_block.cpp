// SPDX-License-Identifier: MIT
// Finding and reading Quellory's version block in a byte range or an executable file.
#include "core/version_block.h"

#include "core/native_file.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace quellory {

namespace {

// Reads little-endian numbers and length-prefixed texts from a span through a position that only
// moves forward; each read first checks the bytes left and returns false when too few remain.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_at == m_bytes.size(); }

    bool U16(std::uint16_t& value) {
        if (m_bytes.size() - m_at < 2)
            return false;
        value = static_cast<std::uint16_t>(m_bytes[m_at] | (m_bytes[m_at + 1] << 8));
        m_at += 2;
        return true;
    }

    bool U32(std::uint32_t& value) {
        if (m_bytes.size() - m_at < 4)
            return false;
        value = 0;
        // Built from the highest byte down: bytes 78 56 34 12 give 0x12345678.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | m_bytes[m_at + static_cast<std::size_t>(i)];
        m_at += 4;
        return true;
    }

    // A u16 byte count and then that many raw bytes, taken as they are with no UTF-8 check.
    bool Text(std::string& text) {
        std::uint16_t length = 0;
        if (!U16(length) || m_bytes.size() - m_at < length)
            return false;
        const auto start = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at);
        text.assign(start, start + length);
        m_at += length;
        return true;
    }

    bool Translation(VersionTranslation& translation) {
        return U16(translation.Language) && U16(translation.CodePage);
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

std::optional<VersionInfo> ParsePayload(std::span<const std::uint8_t> payload) {
    ByteReader reader(payload);
    VersionInfo info;
    for (std::uint16_t& part : info.FileVersion)
        if (!reader.U16(part))
            return std::nullopt;
    for (std::uint16_t& part : info.ProductVersion)
        if (!reader.U16(part))
            return std::nullopt;

    std::uint16_t translationCount = 0;
    if (!reader.U16(translationCount))
        return std::nullopt;
    // The count is a u16, so at most 65535 entries are allocated before their bytes are checked.
    info.Translations.resize(translationCount);
    for (VersionTranslation& translation : info.Translations)
        if (!reader.Translation(translation))
            return std::nullopt;

    std::uint16_t tableCount = 0;
    if (!reader.U16(tableCount))
        return std::nullopt;
    bool tableFound = false;
    // Every table is read in full to keep the reader in step, but only the first one whose
    // translation equals the first listed translation fills Strings.
    for (std::uint16_t table = 0; table < tableCount; ++table) {
        VersionTranslation translation;
        std::uint16_t stringCount = 0;
        if (!reader.Translation(translation) || !reader.U16(stringCount))
            return std::nullopt;
        // Only the first translation's strings are ever looked up, as with version resources.
        const bool wanted =
            !tableFound && !info.Translations.empty() && translation == info.Translations.front();
        tableFound = tableFound || wanted;
        for (std::uint16_t i = 0; i < stringCount; ++i) {
            std::string name;
            std::string value;
            if (!reader.Text(name) || !reader.Text(value))
                return std::nullopt;
            // emplace keeps the first value when a name repeats within the wanted table.
            if (wanted)
                info.Strings.emplace(std::move(name), std::move(value));
        }
    }
    // Leftover bytes make the payload invalid, so the length field must match the content exactly.
    if (!reader.AtEnd())
        return std::nullopt;
    return info;
}

// The block that starts with the marker at the front of `bytes`, if it is intact.
std::optional<VersionInfo> ParseBlockAt(std::span<const std::uint8_t> bytes) {
    // A successful U32 proves that bytes holds at least payloadStart bytes, so the subtraction
    // below cannot wrap.
    ByteReader header(bytes.subspan(kVersionBlockMarker.size()));
    std::uint32_t payloadSize = 0;
    if (!header.U32(payloadSize) || payloadSize > kMaxVersionPayload)
        return std::nullopt;
    const std::size_t payloadStart = kVersionBlockMarker.size() + 4;
    if (bytes.size() - payloadStart < std::size_t{payloadSize} + 4)
        return std::nullopt;
    const auto payload = bytes.subspan(payloadStart, payloadSize);
    ByteReader trailer(bytes.subspan(payloadStart + payloadSize, 4));
    std::uint32_t checksum = 0;
    // The checksum covers the payload only, not the marker or the length.
    if (!trailer.U32(checksum) || checksum != detail::Fnv1a(payload))
        return std::nullopt;
    return ParsePayload(payload);
}

} // namespace

std::optional<VersionInfo> FindVersionBlock(std::span<const std::uint8_t> bytes) {
    const std::boyer_moore_horspool_searcher searcher(kVersionBlockMarker.begin(),
                                                      kVersionBlockMarker.end());
    auto from = bytes.begin();
    for (;;) {
        const auto hit = std::search(from, bytes.end(), searcher);
        if (hit == bytes.end())
            return std::nullopt;
        if (auto info = ParseBlockAt({hit, bytes.end()}))
            return info;
        // A damaged block or a stray marker makes the search resume one byte after it, so a later
        // intact block is still found.
        from = hit + 1;
    }
}

std::optional<VersionInfo> ReadVersionBlock(const std::filesystem::path& path) {
    std::error_code unreadable; // such a file simply has nothing to tell
    const detail::FilePtr file = detail::OpenForReading(path, unreadable);
    if (!file)
        return std::nullopt;
    // Each piece is searched together with the tail of the one before, long enough to hold
    // any block that started there but did not fit.
    constexpr std::size_t kOverlap = kMaxVersionBlockSize - 1;
    std::vector<std::uint8_t> buffer;
    for (;;) {
        const std::size_t kept = buffer.size();
        buffer.resize(kept + kVersionScanChunk);
        const std::size_t got = std::fread(buffer.data() + kept, 1, kVersionScanChunk, file.get());
        buffer.resize(kept + got);
        if (auto info = FindVersionBlock(buffer))
            return info;
        // A short read means end of file or a read error; either way the scan ends.
        if (got < kVersionScanChunk)
            return std::nullopt;
        // A block of at most kMaxVersionBlockSize bytes that starts before the last kOverlap bytes
        // lay wholly in this buffer, so only that tail is kept; the buffer never exceeds kOverlap
        // plus one chunk.
        if (buffer.size() > kOverlap)
            buffer.erase(buffer.begin(), buffer.end() - static_cast<std::ptrdiff_t>(kOverlap));
    }
}

} // namespace quellory
