// SPDX-License-Identifier: MIT
// Which picture shows a style, the embedded pictures, and custom suit files beside the program:
// found from the executable's path, read anew on every load, and refused with the right
// message when they cannot be opened; their folder, made when missing.
#include "core/embedded_resources.h"
#include "core/jpeg_decoder.h"
#include "core/style_pictures.h"
#include "test_files.h"
#include "test_jpeg.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace quellory {
namespace {

namespace fs = std::filesystem;
using test::EmbeddedPicture;
using test::TempDir;
using test::WriteBytes;

// Gives text such as "custom 25" or "embedded DRIVER19", so a test can compare kind and name with
// one string.
std::string Describe(const PictureSource& source) {
    return (source.Kind == PictureKind::CustomSuit ? "custom " : "embedded ") + source.Name;
}

// The message and the reason of the PictureError that `load` throws.
std::string ErrorOf(const std::function<void()>& load) {
    // Only a PictureError is caught. Returning normally yields "no error", and any other exception
    // passes through to the test.
    try {
        load();
    } catch (const PictureError& error) {
        return std::string(error.what()) + " | " + error.Reason;
    }
    return "no error";
}

// Makes `dir` the working directory until the object goes away.
class WorkingDirectory {
public:
    // The previous directory is taken before changing, so the destructor can go back to it.
    explicit WorkingDirectory(const fs::path& dir) : m_previous(fs::current_path()) {
        fs::current_path(dir);
    }
    ~WorkingDirectory() { fs::current_path(m_previous); }
    // Copying is deleted so the previous directory is restored exactly once.
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    fs::path m_previous;
};

struct RuleCase {
    int style;
    const char* withoutSuits; // the picture when the folder holds no custom suit files
    const char* withSuits;    // ... when it holds 10, 24, 25, 32 and 33.jpg
};

class PictureRuleTest : public testing::TestWithParam<RuleCase> {};

// Each style is checked twice: against a folder that does not exist, and against one holding 10,
// 24, 25, 32 and 33.jpg. Only 25 and 32 turn custom, so the files 10, 24 and 33 are ignored.
// Negative styles and styles above 33 fall back to QLRLOGO.
TEST_P(PictureRuleTest, CustomSuitsOnlyFor25To32LogoOutside0To33) {
    TempDir suits;
    for (const char* name : {"10.jpg", "24.jpg", "25.jpg", "32.jpg", "33.jpg"})
        WriteBytes(suits / name, EmbeddedPicture("DRIVER00"));
    // The empty last part gives the path a trailing separator. The folder itself is never created,
    // so no custom suit can be found there.
    const fs::path missing = suits / "missing" / "";

    EXPECT_EQ(Describe(PictureFor(missing, GetParam().style)), GetParam().withoutSuits);
    EXPECT_EQ(Describe(PictureFor(suits.path(), GetParam().style)), GetParam().withSuits);
    // HasCustomSuit must agree with PictureFor's choice for every style in the table.
    EXPECT_EQ(HasCustomSuit(suits.path(), GetParam().style),
              Describe(PictureFor(suits.path(), GetParam().style)).starts_with("custom"));
}

// Each embedded name is DRIVER followed by the style in two uppercase hex digits, e.g. 25 →
// DRIVER19 and 26 → DRIVER1A.
INSTANTIATE_TEST_SUITE_P(Styles, PictureRuleTest,
                         testing::Values(RuleCase{INT_MIN, "embedded QLRLOGO", "embedded QLRLOGO"},
                                         RuleCase{-1, "embedded QLRLOGO", "embedded QLRLOGO"},
                                         RuleCase{0, "embedded DRIVER00", "embedded DRIVER00"},
                                         RuleCase{9, "embedded DRIVER09", "embedded DRIVER09"},
                                         RuleCase{10, "embedded DRIVER0A", "embedded DRIVER0A"},
                                         RuleCase{15, "embedded DRIVER0F", "embedded DRIVER0F"},
                                         RuleCase{16, "embedded DRIVER10", "embedded DRIVER10"},
                                         RuleCase{24, "embedded DRIVER18", "embedded DRIVER18"},
                                         RuleCase{25, "embedded DRIVER19", "custom 25"},
                                         RuleCase{26, "embedded DRIVER1A", "embedded DRIVER1A"},
                                         RuleCase{31, "embedded DRIVER1F", "embedded DRIVER1F"},
                                         RuleCase{32, "embedded DRIVER20", "custom 32"},
                                         RuleCase{33, "embedded DRIVER21", "embedded DRIVER21"},
                                         RuleCase{34, "embedded QLRLOGO", "embedded QLRLOGO"},
                                         RuleCase{255, "embedded QLRLOGO", "embedded QLRLOGO"},
                                         RuleCase{INT_MAX, "embedded QLRLOGO",
                                                  "embedded QLRLOGO"}));

TEST(PictureRule, EveryStyleHasItsOwnEmbeddedPicture) {
    std::set<std::string> names;
    for (int style = 0; style <= 33; ++style) {
        // An empty suits folder leaves only embedded pictures. Each must exist as a JPEG resource.
        const PictureSource source = PictureFor("", style);
        ASSERT_EQ(source.Kind, PictureKind::Embedded);
        EXPECT_TRUE(FindEmbeddedResource("JPEG", source.Name)) << source.Name;
        names.insert(source.Name);
    }
    // 34 distinct names for styles 0 to 33 means no two styles share a picture, and the logo is
    // kept apart from them.
    EXPECT_EQ(names.size(), 34U);
    EXPECT_FALSE(names.contains("QLRLOGO"));
}

TEST(EmbeddedResources, AreFoundByExactTypeAndName) {
    const auto driver = FindEmbeddedResource("JPEG", "DRIVER21");
    ASSERT_TRUE(driver);
    ASSERT_GT(driver->size(), 2U);
    // The data must start as every JPEG stream does, so this proves a real picture was stored
    // under the name.
    EXPECT_EQ((*driver)[0], 0xFF);
    EXPECT_EQ((*driver)[1], 0xD8);
    // The lowercase name, a neighbouring name, another type and an empty name all miss, so lookup
    // matches type and name exactly and case matters.
    EXPECT_FALSE(FindEmbeddedResource("JPEG", "driver21"));
    EXPECT_FALSE(FindEmbeddedResource("JPEG", "DRIVER22"));
    EXPECT_FALSE(FindEmbeddedResource("ICON", "DRIVER21"));
    EXPECT_FALSE(FindEmbeddedResource("JPEG", ""));
    // A missing embedded picture is reported by LoadPicture as a PictureError with an empty
    // reason. That is why the expected text ends in " | ".
    EXPECT_EQ(ErrorOf([] {
                  LoadPicture("", {PictureKind::Embedded, "DRIVER22"});
              }),
              "Resource DRIVER22 not found | ");
}

// Returns 35 names: the 34 style pictures in style order, then the logo.
std::vector<std::string> EmbeddedNames() {
    std::vector<std::string> names;
    for (int style = 0; style <= 33; ++style)
        names.push_back(PictureFor("", style).Name);
    names.push_back("QLRLOGO");
    return names;
}

class EmbeddedPictureTest : public testing::TestWithParam<std::string> {};

TEST_P(EmbeddedPictureTest, DecodesTo260x500AsRgbAndAsTheWindowsWords) {
    const PictureSource source{PictureKind::Embedded, GetParam()};
    const Picture rgb = LoadPicture("", source);
    ASSERT_EQ(rgb.Width, 260);
    ASSERT_EQ(rgb.Height, 500);
    ASSERT_EQ(rgb.Rgb.size(), 260U * 500U * 3U);
    // A picture of one flat colour would be a decoder that wrote nothing.
    EXPECT_NE(std::count(rgb.Rgb.begin(), rgb.Rgb.end(), rgb.Rgb[0]), std::ssize(rgb.Rgb));

    const PicturePixels words = LoadPicturePixels("", source);
    ASSERT_EQ(words.Width, 260);
    ASSERT_EQ(words.Height, 500);
    // A stride of exactly 1040 bytes, 260 pixels × 4, means rows are packed with no padding. The
    // loop below relies on that.
    ASSERT_EQ(words.Stride, 260U * 4U);
    std::size_t mismatches = 0;
    for (std::size_t y = 0; y < 500; ++y) {
        for (std::size_t x = 0; x < 260; ++x) {
            std::uint32_t word = 0;
            // memcpy reads the 32-bit word in native byte order without relying on the buffer's
            // alignment.
            std::memcpy(&word, words.Data.get() + y * words.Stride + x * 4, 4);
            const std::uint8_t* pixel = rgb.Rgb.data() + (y * 260 + x) * 3;
            // The word holds 0xFF in the top byte, then red, green and blue. For example, pixel
            // (0x12, 0x34, 0x56) must read 0xFF123456.
            const std::uint32_t expected = 0xFF000000U | std::uint32_t{pixel[0]} << 16 |
                                           std::uint32_t{pixel[1]} << 8 | pixel[2];
            // Mismatches are counted rather than asserted per pixel, so one bad decode gives one
            // failure instead of 130000.
            mismatches += word != expected;
        }
    }
    EXPECT_EQ(mismatches, 0U);
}

TEST_P(EmbeddedPictureTest, DRIVER00ToDRIVER0AAreProgressiveTheRestBaseline) {
    // This is plain string order. "DRIVER09" < "DRIVER0A" because '9' sorts before 'A', while
    // "DRIVER0B", "DRIVER10" and "QLRLOGO" sort after it. So only the first eleven names are
    // expected to be progressive.
    const bool progressive = GetParam() <= "DRIVER0A";
    EXPECT_EQ(test::StartOfFrame(EmbeddedPicture(GetParam())).Marker, progressive ? 0xC2 : 0xC0);
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedPictureTest, testing::ValuesIn(EmbeddedNames()));

TEST(CustomSuit, IsFoundBesideTheExecutableWhateverTheWorkingDirectory) {
    TempDir install;
    TempDir elsewhere;
    // The suits folder is data/custom_suits inside the folder that holds the executable, here
    // install/bin.
    fs::create_directories(install / "bin" / "data" / "custom_suits");
    const test::Bytes suit = EmbeddedPicture("DRIVER0B");
    WriteBytes(install / "bin" / "data" / "custom_suits" / "25.jpg", suit);

    fs::path fromRelative;
    {
        // The relative executable path is resolved while install is the working directory. The
        // scope then ends and the working directory moves elsewhere.
        const WorkingDirectory inInstall(install.path());
        fromRelative = SuitsDirFor(fs::path("bin") / "quellory");
    }
    const WorkingDirectory inElsewhere(elsewhere.path());
    const fs::path suitsDir = SuitsDirFor(install / "bin" / "quellory");
    EXPECT_EQ(suitsDir, install / "bin" / "data" / "custom_suits" / "");
    EXPECT_EQ(suitsDir.native().back(), fs::path::preferred_separator);

    // fromRelative is used only after the working directory changed. Finding the suit through it
    // shows SuitsDirFor resolved the path when it was called.
    for (const fs::path& dir : {suitsDir, fromRelative}) {
        SCOPED_TRACE(dir);
        EXPECT_TRUE(HasCustomSuit(dir, 25));
        const PictureSource source = PictureFor(dir, 25);
        EXPECT_EQ(Describe(source), "custom 25");
        // The custom picture must decode to exactly what the same bytes decode to directly, not to
        // the embedded picture for style 25.
        EXPECT_EQ(LoadPicture(dir, source).Rgb, DecodeJpeg(std::span(suit)).Rgb);
    }
}

TEST(CustomSuit, ReplacedFileShowsAtTheNextLoad) {
    TempDir suits;
    const test::Bytes first = EmbeddedPicture("DRIVER0B");
    const test::Bytes second = EmbeddedPicture("DRIVER0C");
    // The source is built by hand, so style 30 is loaded as custom even though PictureFor would
    // not choose it.
    const PictureSource source{PictureKind::CustomSuit, "30"};

    WriteBytes(suits / "30.jpg", first);
    const Picture before = LoadPicture(suits.path(), source);
    // The file is rewritten between loads. The second load must show the new bytes, so LoadPicture
    // keeps no cached copy of the first.
    WriteBytes(suits / "30.jpg", second);
    const Picture after = LoadPicture(suits.path(), source);

    EXPECT_EQ(before.Rgb, DecodeJpeg(std::span(first)).Rgb);
    EXPECT_EQ(after.Rgb, DecodeJpeg(std::span(second)).Rgb);
    EXPECT_NE(before.Rgb, after.Rgb);
}

TEST(CustomSuit, FileThatCannotBeOpenedNamesTheFileAndTheReason) {
    TempDir suits;
    const PictureSource source{PictureKind::CustomSuit, "27"};
    const fs::path file = suits / "27.jpg";
    // The expected text is the path in quotes with a full stop, then ErrorOf's " | " and the
    // system's reason.
    const std::string message = "Cannot open file \"" + file.string() + "\". | ";

    EXPECT_EQ(ErrorOf([&] { LoadPicture(suits.path(), source); }),
              message + "No such file or directory");

    // A folder standing where the file should be must be refused as not a regular file.
    fs::create_directory(file);
    EXPECT_EQ(ErrorOf([&] { LoadPicture(suits.path(), source); }), message + "Not a regular file");
    // The folder is removed so WriteBytes can create a real file at that path.
    fs::remove(file);

    WriteBytes(file, EmbeddedPicture("DRIVER1B"));
#ifdef _WIN32
    // The handle stays open for the rest of the scope, so it is held while LoadPicture runs.
    const test::HeldOpenForWriting otherProgram(file);
    EXPECT_EQ(ErrorOf([&] { LoadPicture(suits.path(), source); }), message + "Permission denied");
#else
    // With no permissions, the owner may still be root, which can read anyway. So the check runs
    // in a child that drops root first.
    fs::permissions(file, fs::perms::none);
    EXPECT_TRUE(test::RunUnprivileged([&] {
        return ErrorOf([&] { LoadPicture(suits.path(), source); }) == message + "Permission denied";
    }));
#endif
}

// The data folder does not exist either, so PrepareSuitsDir has to create every missing folder on
// the path.
TEST(CustomSuitsFolder, IsMadeWhenMissingAndLeftAsItWas) {
    TempDir install;
    const fs::path suitsDir = install / "data" / "custom_suits" / "";
    std::error_code error;
    EXPECT_TRUE(PrepareSuitsDir(suitsDir, error)) << error.message();
    EXPECT_TRUE(fs::is_directory(suitsDir));
    // Asking whether a file can be added there leaves no file behind.
    EXPECT_TRUE(fs::is_empty(suitsDir));

    // The second call finds the folder already present and must keep the one file inside it.
    WriteBytes(suitsDir / "25.jpg", EmbeddedPicture("DRIVER0B"));
    EXPECT_TRUE(PrepareSuitsDir(suitsDir, error)) << error.message();
    // Exactly one entry means the existing file was neither removed nor joined by a leftover.
    EXPECT_EQ(std::distance(fs::directory_iterator(suitsDir), fs::directory_iterator()), 1);
}

TEST(CustomSuitsFolder, ThatCannotBeMadeOrAddedToSaysWhy) {
    TempDir install;
    // A regular file named data stands where a folder is needed, so the suits folder cannot be
    // made.
    WriteBytes(install / "data", {});
    std::error_code error;
    EXPECT_FALSE(PrepareSuitsDir(install / "data" / "custom_suits" / "", error));
    EXPECT_TRUE(error);
#ifndef _WIN32
    // A folder of an installation for all users: others may look in, but not add.
    const fs::path locked = install / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    // Both cases must fail with permission_denied: the locked folder itself, which exists but
    // cannot be written, and a new folder that would have to be made inside it.
    for (const fs::path& suitsDir : {locked / "", locked / "custom_suits" / ""}) {
        SCOPED_TRACE(suitsDir);
        EXPECT_TRUE(test::RunUnprivileged([&] {
            std::error_code childError;
            return !PrepareSuitsDir(suitsDir, childError) &&
                   childError == std::errc::permission_denied;
        }));
    }
    // Neither attempt may leave anything inside the locked folder.
    EXPECT_TRUE(fs::is_empty(locked));
    // Owner rights are given back so the folder can be removed afterwards.
    fs::permissions(locked, fs::perms::owner_all);
#endif
}

} // namespace
} // namespace quellory
