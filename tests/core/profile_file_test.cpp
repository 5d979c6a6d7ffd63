// SPDX-License-Identifier: MIT
// Reading and patching profiles: the two fields, the three kinds of save target, and the
// failures that must leave every file as it was.
#include "core/profile_file.h"
#include "test_files.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quellory {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::PatternBytes;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

constexpr std::size_t kProfileSize = 1024;

// A profile whose style byte and plate bytes are set, every other byte a pattern.
Bytes MakeProfile(std::uint8_t style, const std::string& plate, std::size_t size = kProfileSize) {
    Bytes bytes = PatternBytes(size);
    bytes[12] = style;
    for (std::size_t i = 0; i < 8; ++i)
        bytes[308 + i] = i < plate.size() ? static_cast<std::uint8_t>(plate[i]) : 0;
    return bytes;
}

// What a save must turn `before` into: the style byte and plate bytes replaced, nothing else.
Bytes Patched(Bytes before, int style, const std::string& plate) {
    if (before.size() < 316)
        before.resize(316, 0);
    if (style >= 0)
        before[12] = static_cast<std::uint8_t>(style);
    for (std::size_t i = 0; i < 8; ++i)
        before[308 + i] = i < plate.size() ? static_cast<std::uint8_t>(plate[i]) : 0;
    return before;
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct StyleCase {
    std::uint8_t byte;
    int style;
};

class ReadStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(ReadStyleTest, KnownStylesReadAsTheirNumberOthersAsUnknown) {
    TempDir dir;
    WriteBytes(dir / "p.ply", MakeProfile(GetParam().byte, "AB"));
    const auto fields = ReadProfile(dir / "p.ply");
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->DriverStyle, GetParam().style);
    EXPECT_EQ(fields->NumberPlate, "AB");
}

INSTANTIATE_TEST_SUITE_P(StyleBytes, ReadStyleTest,
                         testing::Values(StyleCase{0x00, 0}, StyleCase{0x05, 5},
                                         StyleCase{0x19, 25}, StyleCase{0x21, 33},
                                         StyleCase{0x22, -1}, StyleCase{0x80, -1},
                                         StyleCase{0xFF, -1}));

struct ShortFileCase {
    const char* name;
    std::size_t size;
    int style;
    std::string plate;
};

class ReadShortFileTest : public testing::TestWithParam<ShortFileCase> {};

TEST_P(ReadShortFileTest, MissingBytesGiveUnknownStyleAndShorterPlate) {
    TempDir dir;
    const Bytes full = MakeProfile(7, "QWERTYUI", 400);
    WriteBytes(dir / "p.ply", Bytes(full.begin(), full.begin() + GetParam().size));
    const auto fields = ReadProfile(dir / "p.ply");
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->DriverStyle, GetParam().style);
    EXPECT_EQ(fields->NumberPlate, GetParam().plate);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ReadShortFileTest,
                         testing::Values(ShortFileCase{"Empty", 0, -1, ""},
                                         ShortFileCase{"TwelveBytes", 12, -1, ""},
                                         ShortFileCase{"StyleOnly", 13, 7, ""},
                                         ShortFileCase{"UpToPlate", 308, 7, ""},
                                         ShortFileCase{"TwoPlateBytes", 310, 7, "QW"},
                                         ShortFileCase{"WholePlate", 316, 7, "QWERTYUI"}),
                         [](const auto& info) { return info.param.name; });

struct PlateCase {
    const char* name;
    Bytes plateBytes;
    std::string plate;
};

class ReadPlateTest : public testing::TestWithParam<PlateCase> {};

TEST_P(ReadPlateTest, PlateEndsAtTheFirstZeroByte) {
    TempDir dir;
    Bytes bytes = MakeProfile(0, "");
    std::copy(GetParam().plateBytes.begin(), GetParam().plateBytes.end(), bytes.begin() + 308);
    WriteBytes(dir / "p.ply", bytes);
    const auto fields = ReadProfile(dir / "p.ply");
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->NumberPlate, GetParam().plate);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ReadPlateTest,
    testing::Values(
        PlateCase{"NoZero", {'L', 'F', 'S', '-', '2', '0', '2', '6'}, "LFS-2026"},
        PlateCase{"ZeroFirst", {0, 'A', 'B', 'C', 'D', 'E', 'F', 'G'}, ""},
        PlateCase{"ZeroInside", {'A', 'B', 0, 'C', 'D', 0, 0, 0}, "AB"},
        PlateCase{"HighBytes", {0xC4, 0xD6, 0xDC, 0x80, 0xFF, 0, 0, 0}, "\xC4\xD6\xDC\x80\xFF"}),
    [](const auto& info) { return info.param.name; });

// The reason a failed read or write gives, as the error box shows it.
std::string ReasonOfRead(const fs::path& path) {
    std::error_code error = std::make_error_code(std::errc::interrupted);
    const auto fields = ReadProfile(path, error);
    return fields ? (error ? "read, but an error is set" : "read") : error.message();
}

std::string ReasonOfWrite(const fs::path& target, const fs::path& loaded) {
    std::error_code error = std::make_error_code(std::errc::interrupted);
    const bool written = WriteProfile(target, loaded, {8, "NEW"}, error);
    return written ? (error ? "written, but an error is set" : "written") : error.message();
}

TEST(ReadProfileTest, FailsOnlyWhenTheFileCannotBeOpenedAndSaysWhy) {
    TempDir dir;
    WriteBytes(dir / "p.ply", MakeProfile(3, "X"));
    EXPECT_EQ(ReasonOfRead(dir / "p.ply"), "read");
    EXPECT_FALSE(ReadProfile(dir / "missing.ply"));
    EXPECT_EQ(ReasonOfRead(dir / "missing.ply"), "No such file or directory");
    fs::create_directory(dir / "folder.ply");
    EXPECT_EQ(ReasonOfRead(dir / "folder.ply"), "Not a regular file");
#ifdef _WIN32
    WriteBytes(dir / "locked.ply", MakeProfile(3, "X"));
    const test::HeldOpenForWriting otherProgram(dir / "locked.ply");
    EXPECT_EQ(ReasonOfRead(dir / "locked.ply"), "Permission denied");
#else
    ASSERT_EQ(::mkfifo((dir / "pipe.ply").c_str(), 0600), 0);
    EXPECT_EQ(ReasonOfRead(dir / "pipe.ply"), "Not a regular file");

    WriteBytes(dir / "locked.ply", MakeProfile(3, "X"));
    fs::permissions(dir / "locked.ply", fs::perms::none);
    EXPECT_TRUE(test::RunUnprivileged([&] {
        return !ReadProfile(dir / "locked.ply") &&
               ReasonOfRead(dir / "locked.ply") == "Permission denied";
    }));
#endif
}

TEST(WriteProfileTest, FailuresSayWhy) {
    TempDir dir;
    WriteBytes(dir / "loaded.ply", MakeProfile(4, "KEEP"));
    fs::create_directory(dir / "folder.ply");

    EXPECT_EQ(ReasonOfWrite(dir / "loaded.ply", dir / "loaded.ply"), "written");
    EXPECT_EQ(ReasonOfWrite(dir / "new.ply", dir / "gone.ply"), "No such file or directory");
    EXPECT_EQ(ReasonOfWrite(dir / "folder.ply", dir / "loaded.ply"), "Not a regular file");
    EXPECT_EQ(ReasonOfWrite(dir / "nowhere/new.ply", dir / "loaded.ply"),
              "No such file or directory");
#ifdef _WIN32
    // Windows reports a file in place of a folder as a missing path.
    EXPECT_EQ(ReasonOfWrite(dir / "loaded.ply/new.ply", dir / "loaded.ply"),
              "No such file or directory");
#else
    EXPECT_EQ(ReasonOfWrite(dir / "loaded.ply/new.ply", dir / "loaded.ply"), "Not a directory");
#endif

#ifdef _WIN32
    const test::HeldOpenForWriting otherProgram(dir / "loaded.ply");
    EXPECT_EQ(ReasonOfWrite(dir / "loaded.ply", dir / "loaded.ply"), "Permission denied");
#else
    ASSERT_EQ(::mkfifo((dir / "pipe.ply").c_str(), 0600), 0);
    EXPECT_EQ(ReasonOfWrite(dir / "pipe.ply", dir / "loaded.ply"), "Not a regular file");

    fs::permissions(dir / "loaded.ply", fs::perms::owner_read | fs::perms::others_read);
    EXPECT_TRUE(test::RunUnprivileged([&] {
        return ReasonOfWrite(dir / "loaded.ply", dir / "loaded.ply") == "Permission denied";
    }));
    // A disk that fills up: the file may not grow past the copy's first bytes.
    WriteBytes(dir / "big.ply", PatternBytes(256 * 1024));
    EXPECT_TRUE(test::RunWithFileSizeLimit(100 * 1024, [&] {
        return ReasonOfWrite(dir / "copy.ply", dir / "big.ply") == "File too large";
    }));
#endif
}

struct WriteCase {
    const char* name;
    int style;
    std::string plate;
};

class WriteFieldsTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteFieldsTest, SavingInPlaceChangesOnlyTheStyleAndPlateBytes) {
    TempDir dir;
    const Bytes before = MakeProfile(5, "OLDPLATE");
    WriteBytes(dir / "p.ply", before);
    const ProfileFields fields{GetParam().style, GetParam().plate};

    ASSERT_TRUE(WriteProfile(dir / "p.ply", dir / "p.ply", fields));
    EXPECT_EQ(ReadBytes(dir / "p.ply"), Patched(before, GetParam().style, GetParam().plate));
    EXPECT_EQ(FilesIn(dir.path()), std::vector<fs::path>{"p.ply"});
}

INSTANTIATE_TEST_SUITE_P(Fields, WriteFieldsTest,
                         testing::Values(WriteCase{"EmptyPlate", 0, ""},
                                         WriteCase{"TwoCharacters", 12, "AB"},
                                         WriteCase{"EightCharacters", 33, "ABCDEFGH"},
                                         WriteCase{"HighBytes", 25, "\xC4\x80\xFF"},
                                         WriteCase{"UnknownStyleKeepsItsByte", -1, "XY"}),
                         [](const auto& info) { return info.param.name; });

TEST(WriteProfileTest, Style33IsByte0x21AndUnknownStyleLeavesTheByte) {
    TempDir dir;
    WriteBytes(dir / "p.ply", MakeProfile(0x7E, ""));
    ASSERT_TRUE(WriteProfile(dir / "p.ply", dir / "p.ply", {-1, ""}));
    EXPECT_EQ(ReadBytes(dir / "p.ply")[12], 0x7E);
    ASSERT_TRUE(WriteProfile(dir / "p.ply", dir / "p.ply", {33, ""}));
    EXPECT_EQ(ReadBytes(dir / "p.ply")[12], 0x21);
}

TEST(WriteProfileTest, ShortTargetIsExtendedNeverTruncated) {
    TempDir dir;
    const Bytes shortFile = PatternBytes(100);
    WriteBytes(dir / "short.ply", shortFile);
    ASSERT_TRUE(WriteProfile(dir / "short.ply", dir / "short.ply", {9, "SHORT"}));
    EXPECT_EQ(ReadBytes(dir / "short.ply"), Patched(shortFile, 9, "SHORT"));
}

TEST(WriteProfileTest, AnotherExistingProfileKeepsAllItsOtherBytes) {
    TempDir dir;
    const Bytes loaded = MakeProfile(1, "LOADED", 2000);
    const Bytes other = PatternBytes(700, 99);
    WriteBytes(dir / "loaded.ply", loaded);
    WriteBytes(dir / "other.ply", other);

    ASSERT_TRUE(WriteProfile(dir / "other.ply", dir / "loaded.ply", {20, "NEW"}));
    EXPECT_EQ(ReadBytes(dir / "other.ply"), Patched(other, 20, "NEW"));
    EXPECT_EQ(ReadBytes(dir / "loaded.ply"), loaded);
}

TEST(WriteProfileTest, NewTargetIsACopyOfTheLoadedProfileAsItIsOnDiskNow) {
    TempDir dir;
    fs::create_directory(dir / "elsewhere");
    Bytes loaded = MakeProfile(1, "LOADED", 5000);
    WriteBytes(dir / "loaded.ply", loaded);
    loaded[2000] ^= 0xFF; // changed on disk after the window read it
    WriteBytes(dir / "loaded.ply", loaded);

    ASSERT_TRUE(WriteProfile(dir / "elsewhere/new.ply", dir / "loaded.ply", {30, "COPY"}));
    EXPECT_EQ(ReadBytes(dir / "elsewhere/new.ply"), Patched(loaded, 30, "COPY"));
    EXPECT_EQ(ReadBytes(dir / "loaded.ply"), loaded);
}

TEST(WriteProfileTest, CopyOfAReadOnlyProfileGetsItsBitsPlusOwnerWrite) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no permission bits or umask; its read-only attribute is tested "
                    "in windows_files_test";
#else
    TempDir dir;
    WriteBytes(dir / "loaded.ply", MakeProfile(1, "RO"));
    fs::permissions(dir / "loaded.ply", fs::perms::owner_read | fs::perms::group_read);
    const mode_t oldMask = ::umask(077);
    const bool saved = WriteProfile(dir / "new.ply", dir / "loaded.ply", {2, "RO"});
    ::umask(oldMask);

    ASSERT_TRUE(saved);
    EXPECT_EQ(fs::status(dir / "new.ply").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
}

TEST(WriteProfileTest, FailuresLeaveEveryFileAsItWas) {
    TempDir dir;
    const Bytes loaded = MakeProfile(4, "KEEP");
    WriteBytes(dir / "loaded.ply", loaded);
    const ProfileFields fields{8, "NEW"};

    // The loaded profile was deleted before the save: nothing to copy, nothing created.
    EXPECT_FALSE(WriteProfile(dir / "new.ply", dir / "gone.ply", fields));
    // A folder or a pipe is no profile, whether as target or as source.
    fs::create_directory(dir / "folder.ply");
    EXPECT_FALSE(WriteProfile(dir / "folder.ply", dir / "loaded.ply", fields));
    EXPECT_FALSE(WriteProfile(dir / "new.ply", dir / "folder.ply", fields));
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((dir / "pipe.ply").c_str(), 0600), 0);
    EXPECT_FALSE(WriteProfile(dir / "pipe.ply", dir / "loaded.ply", fields));
#endif
    // A target in a folder that does not exist.
    EXPECT_FALSE(WriteProfile(dir / "nowhere/new.ply", dir / "loaded.ply", fields));

#ifdef _WIN32
    EXPECT_EQ(FilesIn(dir.path()), (std::vector<fs::path>{"folder.ply", "loaded.ply"}));
#else
    EXPECT_EQ(FilesIn(dir.path()), (std::vector<fs::path>{"folder.ply", "loaded.ply", "pipe.ply"}));
#endif
    EXPECT_EQ(ReadBytes(dir / "loaded.ply"), loaded);
}

TEST(WriteProfileTest, PermissionFailuresLeaveEveryFileAsItWas) {
#ifdef _WIN32
    GTEST_SKIP() << "needs an unprivileged child process; windows_files_test has a profile "
                    "held open by another program instead";
#else
    TempDir dir;
    const Bytes loaded = MakeProfile(4, "KEEP");
    WriteBytes(dir / "loaded.ply", loaded);
    fs::permissions(dir / "loaded.ply", fs::perms::owner_read | fs::perms::others_read);
    fs::create_directory(dir / "readonly");
    fs::permissions(dir / "readonly",
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const ProfileFields fields{8, "NEW"};

    EXPECT_TRUE(test::RunUnprivileged([&] {
        return !WriteProfile(dir / "loaded.ply", dir / "loaded.ply", fields) &&
               !WriteProfile(dir / "readonly/new.ply", dir / "loaded.ply", fields);
    }));
    EXPECT_EQ(ReadBytes(dir / "loaded.ply"), loaded);
    EXPECT_TRUE(fs::is_empty(dir / "readonly"));
#endif
}

TEST(WriteProfileTest, ACopyThatFailsPartWayIsRemoved) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on a process's file size to make a write fail";
#else
    TempDir dir;
    const Bytes big = PatternBytes(256 * 1024);
    WriteBytes(dir / "big.ply", big);

    EXPECT_TRUE(test::RunWithFileSizeLimit(100 * 1024, [&] {
        return !WriteProfile(dir / "new.ply", dir / "big.ply", {1, "BIG"});
    }));
    EXPECT_FALSE(fs::exists(dir / "new.ply"));
    EXPECT_EQ(ReadBytes(dir / "big.ply"), big);
#endif
}

TEST(WriteProfileTest, AShortProfileThatCannotBeExtendedKeepsItsBytes) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on a process's file size to make a write fail";
#else
    TempDir dir;
    const Bytes shortFile = PatternBytes(200);
    WriteBytes(dir / "short.ply", shortFile);

    // The limit lets the plate write extend the file part of the way before it fails.
    EXPECT_TRUE(test::RunWithFileSizeLimit(310, [&] {
        return !WriteProfile(dir / "short.ply", dir / "short.ply", {1, "LONGER"});
    }));
    EXPECT_EQ(ReadBytes(dir / "short.ply"), shortFile);
#endif
}

struct NameCase {
    const char* path;
    const char* name;
};

class PlayerNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameTest, IsTheFileNameWithoutFolderAndExtension) {
    EXPECT_EQ(PlayerNameOf(GetParam().path), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Paths, PlayerNameTest,
                         testing::Values(NameCase{"Racer.ply", "Racer"},
                                         NameCase{"/home/me/lfs/data/Racer.ply", "Racer"},
                                         NameCase{"dir/.ply", ""}, NameCase{"a.b/c", "c"},
                                         NameCase{"a.b/c.d.ply", "c.d"}, NameCase{"folder/", ""},
                                         NameCase{"", ""}, NameCase{"Mr X.ply", "Mr X"}));

// Names beyond any single-byte code page reach the system unchanged (through the wide API on
// Windows), as folder, as loaded profile and as new target.
TEST(ProfileNames, UnicodeFolderAndFileNames) {
    TempDir dir;
    const fs::path folder = dir / fs::path(u8"Spieler Äß 日本");
    const fs::path loaded = folder / fs::path(u8"Fahrer Łódź 🏁.ply");
    const fs::path copy = folder / fs::path(u8"Копия.ply");
    fs::create_directory(folder);
    const Bytes before = MakeProfile(3, "UNI");
    WriteBytes(loaded, before);

    const auto fields = ReadProfile(loaded);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->NumberPlate, "UNI");
    ASSERT_TRUE(WriteProfile(copy, loaded, {4, "COPY"}));
    EXPECT_EQ(ReadBytes(copy), Patched(before, 4, "COPY"));
    std::vector<fs::path> expected{copy.filename(), loaded.filename()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(folder), expected);
}

} // namespace
} // namespace quellory
