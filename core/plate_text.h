// SPDX-License-Identifier: MIT
// The characters of a number plate. A profile stores one byte per plate character in the
// Western Windows code page, windows-1252 as web browsers decode it: its five unassigned bytes
// stand for the C1 control characters of the same number, so that every byte value has a
// character and comes back as the same byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quellory {

// The character (a Unicode code point) that a plate byte stands for.
char32_t PlateCharFromByte(unsigned char byte);

// The plate byte of a character, or no value when windows-1252 has no byte for it.
std::optional<unsigned char> PlateByteFromChar(char32_t character);

// A whole plate as characters, one for each byte.
std::u32string PlateTextFromBytes(std::string_view bytes);

// A whole plate as bytes, or no value when one of its characters has no byte.
std::optional<std::string> PlateBytesFromText(std::u32string_view text);

} // namespace quellory
