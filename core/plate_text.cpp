// SPDX-License-Identifier: MIT
// Converting plate characters to and from their windows-1252 bytes.
#include "core/plate_text.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace quellory {

namespace {

// Bytes 0x80 to 0x9F are the only ones that differ from Latin-1; the unassigned 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D keep the code point of their own number.
constexpr unsigned char kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecial = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

bool IsSpecialByte(char32_t value) {
    return value >= kFirstSpecial && value < kFirstSpecial + kSpecial.size();
}

} // namespace

char32_t PlateCharFromByte(unsigned char byte) {
    return IsSpecialByte(byte) ? kSpecial[byte - kFirstSpecial] : char32_t{byte};
}

std::optional<unsigned char> PlateByteFromChar(char32_t character) {
    if (character <= 0xFF && !IsSpecialByte(character))
        return static_cast<unsigned char>(character);
    const auto found = std::find(kSpecial.begin(), kSpecial.end(), character);
    if (found == kSpecial.end())
        return std::nullopt;
    return static_cast<unsigned char>(kFirstSpecial + std::distance(kSpecial.begin(), found));
}

std::u32string PlateTextFromBytes(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.push_back(PlateCharFromByte(static_cast<unsigned char>(byte)));
    return text;
}

std::optional<std::string> PlateBytesFromText(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text) {
        const auto byte = PlateByteFromChar(character);
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

} // namespace quellory
