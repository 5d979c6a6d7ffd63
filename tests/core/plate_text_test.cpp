// SPDX-License-Identifier: MIT
// Plate characters and their windows-1252 bytes: the bytes that differ from Latin-1, the five
// unassigned bytes, characters without a byte, and that every byte comes back unchanged.
#include "core/plate_text.h"

#include <gtest/gtest.h>

namespace quellory {
namespace {

struct ByteCase {
    unsigned char Byte;
    char32_t Character;
};

class PlateByteTable : public testing::TestWithParam<ByteCase> {};

TEST_P(PlateByteTable, ConvertsBothWays) {
    EXPECT_EQ(PlateCharFromByte(GetParam().Byte), GetParam().Character);
    EXPECT_EQ(PlateByteFromChar(GetParam().Character), GetParam().Byte);
}

// The whole block 0x80..0x9F, where windows-1252 differs from Latin-1, and both its edges.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, PlateByteTable,
    testing::Values(ByteCase{0x00, 0x0000}, ByteCase{0x20, U' '}, ByteCase{0x41, U'A'},
                    ByteCase{0x7F, 0x007F}, ByteCase{0x80, 0x20AC}, ByteCase{0x81, 0x0081},
                    ByteCase{0x82, 0x201A}, ByteCase{0x83, 0x0192}, ByteCase{0x84, 0x201E},
                    ByteCase{0x85, 0x2026}, ByteCase{0x86, 0x2020}, ByteCase{0x87, 0x2021},
                    ByteCase{0x88, 0x02C6}, ByteCase{0x89, 0x2030}, ByteCase{0x8A, 0x0160},
                    ByteCase{0x8B, 0x2039}, ByteCase{0x8C, 0x0152}, ByteCase{0x8D, 0x008D},
                    ByteCase{0x8E, 0x017D}, ByteCase{0x8F, 0x008F}, ByteCase{0x90, 0x0090},
                    ByteCase{0x91, 0x2018}, ByteCase{0x92, 0x2019}, ByteCase{0x93, 0x201C},
                    ByteCase{0x94, 0x201D}, ByteCase{0x95, 0x2022}, ByteCase{0x96, 0x2013},
                    ByteCase{0x97, 0x2014}, ByteCase{0x98, 0x02DC}, ByteCase{0x99, 0x2122},
                    ByteCase{0x9A, 0x0161}, ByteCase{0x9B, 0x203A}, ByteCase{0x9C, 0x0153},
                    ByteCase{0x9D, 0x009D}, ByteCase{0x9E, 0x017E}, ByteCase{0x9F, 0x0178},
                    ByteCase{0xA0, 0x00A0}, ByteCase{0xC4, U'Ä'}, ByteCase{0xE9, U'é'},
                    ByteCase{0xFF, U'ÿ'}));

class CharacterWithoutByte : public testing::TestWithParam<char32_t> {};

TEST_P(CharacterWithoutByte, HasNoPlateByte) {
    EXPECT_EQ(PlateByteFromChar(GetParam()), std::nullopt);
}

// The C1 controls whose byte windows-1252 gives to another character, and characters beyond
// Latin-1 that windows-1252 lacks, up to and past the last code point.
INSTANTIATE_TEST_SUITE_P(Windows1252, CharacterWithoutByte,
                         testing::Values(0x0080, 0x0082, 0x008E, 0x009F, 0x0100, 0x0400, 0x20AD,
                                         0x3042, 0xFFFD, 0x1F600, 0x10FFFF, 0x110000));

TEST(PlateText, EveryByteComesBackUnchanged) {
    std::string all;
    for (int byte = 0; byte <= 0xFF; ++byte)
        all.push_back(static_cast<char>(byte));
    const std::u32string text = PlateTextFromBytes(all);
    ASSERT_EQ(text.size(), all.size());
    EXPECT_EQ(PlateBytesFromText(text), all);
}

TEST(PlateText, AsciiPlateIsTheSameBytes) {
    EXPECT_EQ(PlateTextFromBytes("LFS 2024"), U"LFS 2024");
    EXPECT_EQ(PlateBytesFromText(U"LFS 2024"), "LFS 2024");
}

TEST(PlateText, ConvertsAMixedPlate) {
    EXPECT_EQ(PlateTextFromBytes("\x80\xC4-\x8D"
                                 "9"),
              U"€Ä-\u008D9");
    EXPECT_EQ(PlateBytesFromText(U"€Ä-\u008D9"), "\x80\xC4-\x8D"
                                                 "9");
}

TEST(PlateText, PlateWithACharacterWithoutByteHasNoBytes) {
    EXPECT_EQ(PlateBytesFromText(U"AB\u0100C"), std::nullopt);
    EXPECT_EQ(PlateBytesFromText(U""), std::string());
}

} // namespace
} // namespace quellory
