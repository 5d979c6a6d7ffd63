// SPDX-License-Identifier: MIT
// What damaged, truncated, foreign and oversized JPEG data gives, read from memory and from a
// custom suit file alike: always an error with the decoder's code, never a made-up picture.
#include "core/jpeg_decoder.h"
#include "core/style_pictures.h"
#include "test_files.h"
#include "test_jpeg.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace quellory {
namespace {

using test::Bytes;
using test::EmbeddedPicture;

// Baseline and progressive pictures from the embedded set.
const char* const kBaseline = "DRIVER0B";
const char* const kProgressive = "DRIVER05";

std::string JpegError(int code) {
    return "JPEG error #" + std::to_string(code);
}

Bytes Cut(const char* name, double fraction) {
    Bytes bytes = EmbeddedPicture(name);
    bytes.resize(static_cast<std::size_t>(static_cast<double>(bytes.size()) * fraction));
    return bytes;
}

// An end-of-image marker in the middle of the first scan's entropy-coded data.
Bytes MarkerInScan(const char* name) {
    Bytes bytes = EmbeddedPicture(name);
    const std::size_t data = test::FirstScanData(bytes);
    const std::size_t at = data + 64;
    bytes[at] = 0xFF;
    bytes[at + 1] = 0xD9;
    return bytes;
}

Bytes WithPrecision(const char* name, std::uint8_t bits) {
    Bytes bytes = EmbeddedPicture(name);
    bytes[test::StartOfFrame(bytes).Offset + 4] = bits;
    return bytes;
}

std::string TooLarge(const std::string& size) {
    return "The picture is too large: " + size + " pixels, at most 4096 x 4096 are shown";
}

struct BadCase {
    const char* name;
    std::function<Bytes()> bytes;
    std::string message;
};

void PrintTo(const BadCase& badCase, std::ostream* out) {
    *out << badCase.name;
}

class BadJpegTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadJpegTest, FailsWithItsMessageFromMemoryAndFromAFile) {
    const Bytes bytes = GetParam().bytes();
    try {
        DecodeJpegPixels(std::span(bytes), PixelLayout::Rgb32);
        ADD_FAILURE() << "decoded from memory";
    } catch (const PictureError& error) {
        EXPECT_EQ(error.what(), GetParam().message) << "from memory";
    }

    test::TempDir suits;
    test::WriteBytes(suits / "28.jpg", bytes);
    try {
        LoadPicture(suits.path(), {PictureKind::CustomSuit, "28"});
        ADD_FAILURE() << "decoded from a file";
    } catch (const PictureError& error) {
        EXPECT_EQ(error.what(), GetParam().message) << "from a file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadJpegTest,
    testing::Values(
        BadCase{"Empty", [] { return Bytes(); }, JpegError(JERR_INPUT_EMPTY)},
        BadCase{"NotAJpeg", [] { return test::PatternBytes(5000); }, JpegError(JERR_NO_SOI)},
        BadCase{"TruncatedInHeader", [] { return Cut(kBaseline, 0.01); }, JpegError(JWRN_JPEG_EOF)},
        BadCase{"TruncatedBaseline", [] { return Cut(kBaseline, 0.5); }, JpegError(JWRN_JPEG_EOF)},
        BadCase{"TruncatedProgressive", [] { return Cut(kProgressive, 0.5); },
                JpegError(JWRN_JPEG_EOF)},
        BadCase{"DamagedBaseline", [] { return MarkerInScan(kBaseline); },
                JpegError(JWRN_HIT_MARKER)},
        BadCase{"DamagedProgressive", [] { return MarkerInScan(kProgressive); },
                JpegError(JWRN_HIT_MARKER)},
        BadCase{"DamagedHeader", [] { return WithPrecision(kBaseline, 9); },
                JpegError(JERR_BAD_PRECISION)},
        BadCase{"TooWide",
                [] { return test::WithFrameSize(EmbeddedPicture(kBaseline), 4097, 500); },
                TooLarge("4097 x 500")},
        BadCase{"TooTall",
                [] { return test::WithFrameSize(EmbeddedPicture(kProgressive), 260, 4097); },
                TooLarge("260 x 4097")},
        BadCase{"Huge",
                [] { return test::WithFrameSize(EmbeddedPicture(kBaseline), 65500, 65500); },
                TooLarge("65500 x 65500")},
        // The largest size allowed is decoded, and fails only because the data is too short.
        BadCase{"LargestAllowed",
                [] { return test::WithFrameSize(EmbeddedPicture(kBaseline), 4096, 4096); },
                JpegError(JWRN_HIT_MARKER)}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(JpegDecoder, ReadsAFileFromItsCurrentPosition) {
    const Bytes picture = EmbeddedPicture(kProgressive);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const Bytes junk = test::PatternBytes(100);
    std::fwrite(junk.data(), 1, junk.size(), file);
    std::fwrite(picture.data(), 1, picture.size(), file);
    std::fseek(file, static_cast<long>(junk.size()), SEEK_SET);
    const Picture fromFile = DecodeJpeg(file);
    std::fclose(file);
    EXPECT_EQ(fromFile.Rgb, DecodeJpeg(std::span(picture)).Rgb);
    EXPECT_EQ(fromFile.Width, 260);
}

} // namespace
} // namespace quellory
