// SPDX-License-Identifier: MIT
// What damaged, truncated, foreign and oversized JPEG data gives, read from memory and from a
// custom suit file alike: always an error with the decoder's code, never a made-up picture.
#include "core/jpeg_decoder.h"
#include "core/style_pictures.h"
#include "test_files.h"
#include "test_jpeg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif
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
        DecodeJpegPixels(std::span(bytes));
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

// Custom suits as users' programs and hostile files make them, each saved as 27.jpg and loaded
// for the preview: shown in the right colour, or refused with the program's message and the
// decoder's own words and the file as the reason.
struct SuitCase {
    const char* name;
    std::function<Bytes()> bytes;
    std::string message;       // empty when the suit is shown
    std::string reason;        // the decoder's words, if any; the file follows
    std::uintmax_t holeTo = 0; // when not 0, the file is made this long by a hole after the bytes
};

void PrintTo(const SuitCase& suitCase, std::ostream* out) {
    *out << suitCase.name;
}

class CustomSuitTest : public testing::TestWithParam<SuitCase> {};

constexpr std::uint8_t kRed = 200, kGreen = 100, kBlue = 50;

Bytes Encoded(test::Encoding encoding) {
    return test::EncodeJpeg(encoding, kRed, kGreen, kBlue);
}

TEST_P(CustomSuitTest, IsShownOrRefusedWithItsReason) {
    test::TempDir suits;
    test::WriteBytes(suits / "27.jpg", GetParam().bytes());
    if (GetParam().holeTo > 0)
        std::filesystem::resize_file(suits / "27.jpg", GetParam().holeTo);
    const PictureSource source{PictureKind::CustomSuit, "27"};
    try {
        const PicturePixels pixels = LoadPicturePixels(suits.path(), source, {260, 475});
        EXPECT_EQ(GetParam().message, "") << "shown";
        std::uint32_t middle = 0;
        std::memcpy(&middle,
                    pixels.Data.get() +
                        pixels.Stride * static_cast<std::size_t>(pixels.Height / 2) +
                        static_cast<std::size_t>(pixels.Width / 2) * 4,
                    4);
        const bool gray = std::string(GetParam().name) == "Grayscale";
        EXPECT_EQ(middle >> 24, 0xFFU);
        EXPECT_NEAR(static_cast<int>(middle >> 16 & 0xFF), kRed, 3);
        EXPECT_NEAR(static_cast<int>(middle >> 8 & 0xFF), gray ? kRed : kGreen, 3);
        EXPECT_NEAR(static_cast<int>(middle & 0xFF), gray ? kRed : kBlue, 3);
    } catch (const PictureError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
        const std::string reason = GetParam().reason;
        EXPECT_EQ(error.Reason,
                  (reason.empty() ? "" : reason + "\n") + (suits / "27.jpg").string());
    }
}

using Kind = test::Encoding::Kind;

INSTANTIATE_TEST_SUITE_P(
    Suits, CustomSuitTest,
    testing::Values(
        SuitCase{"Empty", [] { return Bytes(); }, JpegError(JERR_INPUT_EMPTY), "Empty input file"},
        SuitCase{"Truncated", [] { return Cut(kBaseline, 0.5); }, JpegError(JWRN_JPEG_EOF),
                 "Premature end of JPEG file"},
        SuitCase{"PngBytes",
                 [] { return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}; },
                 JpegError(JERR_NO_SOI), "Not a JPEG file: starts with 0x89 0x50"},
        SuitCase{"TwelveBit", [] { return WithPrecision(kBaseline, 12); },
                 JpegError(JERR_BAD_PRECISION), "Unsupported JPEG data precision 12"},
        SuitCase{"HugeHeader",
                 [] { return test::WithFrameSize(EmbeddedPicture(kBaseline), 65000, 65000); },
                 TooLarge("65000 x 65000"), ""},
        SuitCase{"ThousandsOfScans",
                 [] { return Encoded({.Stored = Kind::Rgb, .EveryBitItsOwnScan = true}); },
                 "The picture has more than 64 scans, more than any picture needs", ""},
        // 60 MB of scan headers, six million scans.
        SuitCase{"MillionsOfTinyScans", [] { return test::TinyScans(6'000'000); },
                 "The picture has more than 64 scans, more than any picture needs", ""},
        SuitCase{"LargerThanTheLimit", [] { return EmbeddedPicture(kBaseline); },
                 "The picture file is larger than 64 MB", "", 200 * 1024 * 1024},
        SuitCase{"Baseline", [] { return Encoded({}); }, "", ""},
        SuitCase{"Progressive", [] { return Encoded({.Progressive = true}); }, "", ""},
        SuitCase{"Grayscale", [] { return Encoded({.Stored = Kind::Gray}); }, "", ""},
        SuitCase{"AdobeCmyk", [] { return Encoded({.Stored = Kind::Cmyk}); }, "", ""},
        SuitCase{"PlainCmyk", [] { return Encoded({.Stored = Kind::PlainCmyk}); }, "", ""},
        SuitCase{"Ycck", [] { return Encoded({.Stored = Kind::Ycck}); }, "", ""},
        SuitCase{"ProgressiveCmyk",
                 [] { return Encoded({.Stored = Kind::Cmyk, .Progressive = true}); }, "", ""},
        SuitCase{"Arithmetic", [] { return Encoded({.Arithmetic = true}); }, "", ""},
        SuitCase{"Large", [] { return Encoded({.Width = 4000, .Height = 3000}); }, "", ""}),
    [](const testing::TestParamInfo<SuitCase>& info) { return info.param.name; });

// A picture larger than it is shown is decoded at the smallest eighth that still covers the
// preview; the program's own pictures keep every pixel.
struct ScaleCase {
    int width, height;
    int shownWidth, shownHeight;
};

class ScaledDecodeTest : public testing::TestWithParam<std::pair<ScaleCase, ScaleCase>> {};

TEST_P(ScaledDecodeTest, CoversTheShownSize) {
    const auto [size, expected] = GetParam();
    const Bytes jpeg = Encoded({.Width = size.width, .Height = size.height});
    const PicturePixels pixels =
        DecodeJpegPixels(std::span(jpeg), {size.shownWidth, size.shownHeight});
    EXPECT_EQ(pixels.Width, expected.width);
    EXPECT_EQ(pixels.Height, expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaledDecodeTest,
    testing::Values(std::pair{ScaleCase{4096, 4096, 260, 475}, ScaleCase{512, 512, 0, 0}},
                    std::pair{ScaleCase{2000, 3000, 260, 475}, ScaleCase{500, 750, 0, 0}},
                    std::pair{ScaleCase{600, 900, 260, 475}, ScaleCase{375, 563, 0, 0}},
                    // Too narrow to cover: the whole width, and so the whole picture.
                    std::pair{ScaleCase{100, 4000, 260, 475}, ScaleCase{100, 4000, 0, 0}},
                    // Twice the preview on a screen of two device pixels per pixel.
                    std::pair{ScaleCase{4096, 4096, 520, 950}, ScaleCase{1024, 1024, 0, 0}},
                    std::pair{ScaleCase{4096, 4096, 0, 0}, ScaleCase{4096, 4096, 0, 0}}));

// A progressive picture holds the same coefficients as a baseline one of the same pixels and
// quality, so it must look the same at every scale, also where the decoder leaves out the
// detail scans that blocks shown as one pixel do not use.
class ProgressiveScaleTest : public testing::TestWithParam<std::pair<Kind, ScaleCase>> {};

TEST_P(ProgressiveScaleTest, LooksLikeTheBaselinePicture) {
    const auto [kind, size] = GetParam();
    test::Encoding encoding{
        .Stored = kind, .Width = size.width, .Height = size.height, .Striped = true};
    const Bytes baseline = Encoded(encoding);
    encoding.Progressive = true;
    const Bytes progressive = Encoded(encoding);
    const ShownSize shown{size.shownWidth, size.shownHeight};
    const PicturePixels expected = DecodeJpegPixels(std::span(baseline), shown);
    const PicturePixels actual = DecodeJpegPixels(std::span(progressive), shown);
    ASSERT_EQ(actual.Width, expected.Width);
    ASSERT_EQ(actual.Height, expected.Height);
    EXPECT_TRUE(std::equal(expected.Data.get(),
                           expected.Data.get() +
                               expected.Stride * static_cast<std::size_t>(expected.Height),
                           actual.Data.get()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProgressiveScaleTest,
                         testing::Values(std::pair{Kind::Rgb, ScaleCase{1024, 1024, 100, 100}},
                                         std::pair{Kind::Gray, ScaleCase{1024, 1024, 100, 100}},
                                         std::pair{Kind::Cmyk, ScaleCase{1024, 1024, 100, 100}},
                                         std::pair{Kind::Rgb, ScaleCase{512, 512, 130, 250}},
                                         std::pair{Kind::Rgb, ScaleCase{512, 512, 0, 0}}));

TEST(JpegDecoder, OwnPicturesForThePreviewAreDecodedWhole) {
    for (const char* name : {kBaseline, kProgressive, "QLRLOGO"}) {
        const Bytes jpeg = EmbeddedPicture(name);
        const PicturePixels full = DecodeJpegPixels(std::span(jpeg));
        const PicturePixels shown = DecodeJpegPixels(std::span(jpeg), {260, 475});
        ASSERT_EQ(shown.Width, 260) << name;
        ASSERT_EQ(shown.Height, 500) << name;
        EXPECT_TRUE(
            std::equal(full.Data.get(), full.Data.get() + full.Stride * 500, shown.Data.get()))
            << name;
    }
}

// A suit whose detail scan of the luma is damaged fails alike at an eighth of its size, as on a
// screen of one device pixel per pixel, and at a quarter, as on one of two: the decoder leaves
// no scan out unchecked.
TEST(JpegDecoder, ADamagedLumaDetailScanFailsAtEveryScale) {
    Bytes jpeg = Encoded({.Width = 1024, .Height = 1024, .Progressive = true, .Striped = true});
    // Stuffed 0xFF bytes, a run of one bits that is no Huffman code.
    const std::size_t at = test::LumaDetailScanData(jpeg) + 200;
    for (std::size_t i = 0; i < 8; i += 2) {
        jpeg[at + i] = 0xFF;
        jpeg[at + i + 1] = 0x00;
    }
    const auto outcome = [&jpeg](ShownSize shown) -> std::string {
        try {
            DecodeJpegPixels(std::span<const std::uint8_t>(jpeg), shown);
            return "shown";
        } catch (const PictureError& error) {
            return error.what();
        }
    };
    EXPECT_EQ(outcome({100, 100}), JpegError(JWRN_HUFF_BAD_CODE)); // an eighth: 128 x 128
    EXPECT_EQ(outcome({200, 200}), JpegError(JWRN_HUFF_BAD_CODE)); // a quarter: 256 x 256
}

#ifndef _WIN32
// The walk over the markers ends at the first scan past the limit: the data given goes on into
// a page that may not be read, and a walk that went on would crash there.
TEST(JpegDecoder, CountingScansStopsAtTheFirstScanPastTheLimit) {
    Bytes head = test::TinyScans(kMaxScans + 1);
    head.resize(head.size() - 2); // no end of image: the data goes on
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    ASSERT_LE(head.size(), page);
    void* const pages =
        ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    auto* const unreadable = static_cast<std::uint8_t*>(pages) + page;
    ASSERT_EQ(::mprotect(unreadable, page, PROT_NONE), 0);
    std::uint8_t* const start = unreadable - head.size();
    std::copy(head.begin(), head.end(), start);

    try {
        DecodeJpegPixels(std::span<const std::uint8_t>(start, head.size() + page));
        ADD_FAILURE() << "decoded";
    } catch (const PictureError& error) {
        EXPECT_STREQ(error.what(),
                     "The picture has more than 64 scans, more than any picture needs");
    }
    ::munmap(pages, 2 * page);
}

// A picture that does not fit into the memory left is refused like a damaged one, so that an
// Open still shows the logo: a file read whole, and the pixels of a picture decoded whole.
TEST(JpegDecoder, APictureThatDoesNotFitIntoMemoryIsRefused) {
    if (test::kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer ends the program where an allocation fails";
    test::TempDir suits;
    test::WriteBytes(suits / "25.jpg", test::PatternBytes(48 * 1024 * 1024));
    test::WriteBytes(suits / "26.jpg", Encoded({.Width = 4096, .Height = 4096}));
    const auto refusal = [&suits](const char* name) -> std::string {
        try {
            LoadPicturePixels(suits.path(), {PictureKind::CustomSuit, name});
            return "shown";
        } catch (const PictureError& error) {
            return std::string(error.what()) + " | " + error.Reason;
        }
    };
    const auto expected = [&suits](const char* name) {
        return "There is not enough memory to show the picture | Cannot allocate memory\n" +
               (suits / (std::string(name) + ".jpg")).string();
    };
    EXPECT_TRUE(test::RunWithMemoryLimit(16 * 1024 * 1024, [&] {
        return refusal("25") == expected("25") && refusal("26") == expected("26");
    }));
    // With the memory there, the same files are what they are.
    EXPECT_EQ(refusal("25"), JpegError(JERR_NO_SOI) +
                                 " | Not a JPEG file: starts with 0x01 0x08\n" +
                                 (suits / "25.jpg").string());
    EXPECT_EQ(refusal("26"), "shown");
}
#endif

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
