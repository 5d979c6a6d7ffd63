// SPDX-License-Identifier: MIT
// The version block: what the compiler builds is what a reader finds again, in memory and in
// a file of any size, and nothing else in a file is taken for it.
#include "core/version_block.h"
#include "core/version_info.h"
#include "test_files.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace quellory {
namespace {

using test::Bytes;

// The two translations share the second value and differ only in the first, so only that first
// value can tell their string tables apart.
constexpr VersionTranslation kBritish{0x0809, 0x04E4};
constexpr VersionTranslation kAmerican{0x0409, 0x04E4};

// Holds an empty value, to show that an empty string is stored and read back as present rather
// than dropped, and a value with escaped quotes and raw non-ASCII bytes, which must come back byte
// for byte.
constexpr VersionString kBritishStrings[] = {
    {"CompanyName", "quellory.example"},
    {"FileVersion", "2.0.1.2"},
    {"LegalTrademarks", ""},
    {"LegalCopyright", "Copyright (C) 2026 \"The\" developers \xC2\xA9"},
};
// Its CompanyName differs from the British one, and its Comments string is missing from the
// British table, so a test can tell which table a value came from.
constexpr VersionString kAmericanStrings[] = {
    {"CompanyName", "quellory.test"},
    {"Comments", "only in the second table"},
};
// The British translation comes first here, but the American table comes first in kTables. This
// crossed order lets ReadsBackWhatWasBuilt show that lookup follows the translation list and not
// the order of the tables.
constexpr VersionTranslation kTranslations[] = {kBritish, kAmerican};
constexpr VersionStringTable kTables[] = {{kAmerican, kAmericanStrings},
                                          {kBritish, kBritishStrings}};
constexpr VersionBlockContent kContent{{2, 0, 1, 2}, {1, 0, 0, 0}, kTranslations, kTables};
// Built at compile time: VersionBlockSize(kContent) fixes the length of the array that
// EncodeVersionBlock fills from the same content.
constexpr auto kBlock = EncodeVersionBlock<VersionBlockSize(kContent)>(kContent);

// Joins the parts in order. Used to bury blocks and markers between other bytes.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The encoded block as a vector, the form that FindVersionBlock and WriteBytes take.
const Bytes kBlockBytes(kBlock.begin(), kBlock.end());

TEST(VersionBlock, ReadsBackWhatWasBuilt) {
    // The block sits between 1000 pattern bytes on each side, made with different seeds. It must
    // therefore be found at offset 1000, with unrelated bytes after it.
    const auto info = FindVersionBlock(
        Concat({test::PatternBytes(1000), kBlockBytes, test::PatternBytes(1000, 7)}));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FileVersion, (std::array<std::uint16_t, 4>{2, 0, 1, 2}));
    EXPECT_EQ(info->ProductVersion, (std::array<std::uint16_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(info->Translations, (std::vector<VersionTranslation>{kBritish, kAmerican}));
    // The first translation's table is used even where another table comes first.
    EXPECT_EQ(info->StringValue("CompanyName"), "quellory.example");
    EXPECT_EQ(info->StringValue("FileVersion"), "2.0.1.2");
    EXPECT_EQ(info->StringValue("LegalCopyright"),
              "Copyright (C) 2026 \"The\" developers \xC2\xA9");
    // count shows that the empty trademark string exists as a key, which StringValue alone cannot
    // tell apart from a missing name.
    EXPECT_EQ(info->Strings.count("LegalTrademarks"), 1u);
    EXPECT_EQ(info->StringValue("LegalTrademarks"), "");
    // Missing strings, also those of other translations, read as empty.
    EXPECT_EQ(info->StringValue("Comments"), "");
    EXPECT_EQ(info->StringValue("ProductName"), "");
}

TEST(VersionBlock, WithoutTranslationNoStringIsFound) {
    // No translations, although both string tables are still encoded.
    constexpr VersionBlockContent content{{1, 2, 3, 4}, {1, 2, 3, 4}, {}, kTables};
    constexpr auto block = EncodeVersionBlock<VersionBlockSize(content)>(content);
    const auto info = FindVersionBlock(Bytes(block.begin(), block.end()));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->Translations.empty());
    // Strings are reached only through a translation, so with none the existing tables give
    // nothing.
    EXPECT_TRUE(info->Strings.empty());
    EXPECT_EQ(info->FileVersion, (std::array<std::uint16_t, 4>{1, 2, 3, 4}));
}

TEST(VersionBlock, DamagedOrMissingBlocksAreNotBelieved) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The marker bytes alone, with no length or payload after them.
    const Bytes marker(kVersionBlockMarker.begin(), kVersionBlockMarker.end());
    Bytes flipped = kBlockBytes;
    // Flips one bit inside the block, just past the marker; the block must then be rejected.
    flipped[kVersionBlockMarker.size() + 10] ^= 0x01;
    Bytes hugeLength = kBlockBytes;
    // The case name treats this byte past the marker as part of the length, and 0x7F makes that
    // length too large to accept.
    hugeLength[kVersionBlockMarker.size() + 3] = 0x7F;
    Bytes badChecksum = kBlockBytes;
    // Changes the last byte, which the case name treats as the checksum.
    badChecksum.back() ^= 0x80;
    const Case cases[] = {
        {"empty", {}},
        {"no marker", test::PatternBytes(5000)},
        {"marker alone", marker},
        {"marker at the end", Concat({test::PatternBytes(100), marker})},
        {"truncated", Bytes(kBlockBytes.begin(), kBlockBytes.end() - 1)},
        {"payload changed", flipped},
        {"length beyond the limit", hugeLength},
        {"checksum changed", badChecksum},
    };
    // Each case must give no block. Streaming the name into the failure message shows which case
    // failed.
    for (const Case& c : cases)
        EXPECT_FALSE(FindVersionBlock(c.bytes)) << c.name;
}

TEST(VersionBlock, StrayMarkersBeforeTheBlockAreSkipped) {
    const Bytes marker(kVersionBlockMarker.begin(), kVersionBlockMarker.end());
    // A marker overlapping the real one, and a marker followed by a plausible length.
    const Bytes lookalike = Concat({marker, {0x10, 0, 0, 0}, test::PatternBytes(40)});
    const auto info = FindVersionBlock(
        Concat({lookalike, Bytes(marker.begin(), marker.begin() + 8), kBlockBytes}));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->StringValue("FileVersion"), "2.0.1.2");
}

TEST(VersionBlock, IsFoundAnywhereInALargeFile) {
    // TempDir removes the folder and the written file when the test ends.
    test::TempDir dir;
    // Blocks that end just before, straddle, or start just after the boundary between the
    // pieces the reader takes, and one near the end of the file.
    const std::size_t offsets[] = {0, kVersionScanChunk - kBlockBytes.size(), kVersionScanChunk - 5,
                                   kVersionScanChunk + 1, 2 * kVersionScanChunk + 17};
    // Each offset rewrites the same file, so every pass reads only its own layout.
    for (const std::size_t offset : offsets) {
        // Three pattern bytes follow the block, so it never ends exactly at the end of the file.
        // For offset 0 the file is kBlockBytes.size() + 3 bytes long.
        Bytes file = test::PatternBytes(offset + kBlockBytes.size() + 3);
        // The block overwrites the pattern bytes starting at offset.
        std::copy(kBlockBytes.begin(), kBlockBytes.end(), file.begin() + offset);
        test::WriteBytes(dir / "program", file);
        const auto info = ReadVersionBlock(dir / "program");
        ASSERT_TRUE(info) << "block at " << offset;
        EXPECT_EQ(info->StringValue("CompanyName"), "quellory.example") << "block at " << offset;
    }
}

TEST(VersionBlock, FilesWithoutABlockGiveNothing) {
    test::TempDir dir;
    // The file is 100 bytes longer than one scan chunk, so the reader must go past the first chunk
    // and still find nothing.
    test::WriteBytes(dir / "plain", test::PatternBytes(kVersionScanChunk + 100));
    EXPECT_FALSE(ReadVersionBlock(dir / "plain"));
    // A missing path and a folder must give an empty result without letting an exception escape.
    EXPECT_FALSE(ReadVersionBlock(dir / "missing"));
    EXPECT_FALSE(ReadVersionBlock(dir.path()));
    // ReadVersionInfo must agree with ReadVersionBlock on a file that has no block.
    EXPECT_FALSE(ReadVersionInfo(dir / "plain"));
}

} // namespace
} // namespace quellory
