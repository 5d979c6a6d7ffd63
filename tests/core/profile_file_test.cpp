// SPDX-License-Identifier: MIT
// Reading and patching profiles: the two fields, the three kinds of save target, and the
// failures that must leave every file as it was.
#include "core/profile_file.h"
#include "test_files.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quellory {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::PatternBytes;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Offsets 12 and 308..315 both lie well inside a profile of this default length.
constexpr std::size_t kProfileSize = 1024;

// A profile whose style byte and plate bytes are set, every other byte a pattern.
Bytes MakeProfile(std::uint8_t style, const std::string& plate, std::size_t size = kProfileSize) {
    Bytes bytes = PatternBytes(size);
    // The style is stored as a raw byte, so a value above 33 can be placed here to test how the
    // reader treats an unknown style.
    bytes[12] = style;
    // The plate takes the eight bytes 308..315, padded with zeros, so "AB" gives 'A', 'B' and six
    // zero bytes; characters past the eighth are dropped.
    for (std::size_t i = 0; i < 8; ++i)
        bytes[308 + i] = i < plate.size() ? static_cast<std::uint8_t>(plate[i]) : 0;
    return bytes;
}

// What a save must turn `before` into: the style byte and plate bytes replaced, nothing else.
Bytes Patched(Bytes before, int style, const std::string& plate) {
    // A target that ends before the plate's last byte grows with zeros up to offset 316 and no
    // further; a 100-byte file becomes 316 bytes, and bytes 100..307 are zero.
    if (before.size() < 316)
        before.resize(316, 0);
    // Style -1 stands for unknown, and the expectation keeps byte 12 as it was instead of writing
    // anything there.
    if (style >= 0)
        before[12] = static_cast<std::uint8_t>(style);
    for (std::size_t i = 0; i < 8; ++i)
        before[308 + i] = i < plate.size() ? static_cast<std::uint8_t>(plate[i]) : 0;
    return before;
}

// Only file names are kept, sorted, so the result does not depend on directory order and shows any
// extra file a save might leave behind.
std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A raw style byte and the style number the reader must report for it.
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

// Bytes 0x00..0x21 read as styles 0..33; 0x22 and every byte above it read as -1.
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

// Each case cuts a 400-byte profile with style 7 and plate "QWERTYUI" down to the case's length
// before reading it.
TEST_P(ReadShortFileTest, MissingBytesGiveUnknownStyleAndShorterPlate) {
    TempDir dir;
    const Bytes full = MakeProfile(7, "QWERTYUI", 400);
    WriteBytes(dir / "p.ply", Bytes(full.begin(), full.begin() + GetParam().size));
    const auto fields = ReadProfile(dir / "p.ply");
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->DriverStyle, GetParam().style);
    EXPECT_EQ(fields->NumberPlate, GetParam().plate);
}

// Twelve bytes end just before offset 12, so the style is unknown; thirteen bytes include it; 310
// bytes hold only plate bytes 308 and 309, giving "QW".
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
    // The case's bytes overwrite the plate field of a profile whose plate is otherwise empty.
    std::copy(GetParam().plateBytes.begin(), GetParam().plateBytes.end(), bytes.begin() + 308);
    WriteBytes(dir / "p.ply", bytes);
    const auto fields = ReadProfile(dir / "p.ply");
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->NumberPlate, GetParam().plate);
}

// HighBytes shows that the plate comes back as the file's raw bytes, with no conversion of bytes
// above 0x7F.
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
    // The error is set beforehand, so a successful read must clear it; otherwise the result is
    // "read, but an error is set" rather than "read".
    std::error_code error = std::make_error_code(std::errc::interrupted);
    const auto fields = ReadProfile(path, error);
    return fields ? (error ? "read, but an error is set" : "read") : error.message();
}

TEST(ReadProfileTest, FailsOnlyWhenTheFileCannotBeOpenedAndSaysWhy) {
    TempDir dir;
    WriteBytes(dir / "p.ply", MakeProfile(3, "X"));
    EXPECT_EQ(ReasonOfRead(dir / "p.ply"), "read");
    // The overload without an error code reports a missing file only through an empty result.
    EXPECT_FALSE(ReadProfile(dir / "missing.ply"));
    EXPECT_EQ(ReasonOfRead(dir / "missing.ply"), "No such file or directory");
    fs::create_directory(dir / "folder.ply");
    EXPECT_EQ(ReasonOfRead(dir / "folder.ply"), "Not a regular file");
#ifdef _WIN32
    WriteBytes(dir / "locked.ply", MakeProfile(3, "X"));
    // On Windows, a file that another program holds open for writing cannot be read and gives
    // "Permission denied".
    const test::HeldOpenForWriting otherProgram(dir / "locked.ply");
    EXPECT_EQ(ReasonOfRead(dir / "locked.ply"), "Permission denied");
#else
    ASSERT_EQ(::mkfifo((dir / "pipe.ply").c_str(), 0600), 0);
    EXPECT_EQ(ReasonOfRead(dir / "pipe.ply"), "Not a regular file");

    WriteBytes(dir / "locked.ply", MakeProfile(3, "X"));
    // With no permission bits at all, only a process that permission bits stop gets a refusal,
    // which is why the check runs unprivileged.
    fs::permissions(dir / "locked.ply", fs::perms::none);
    EXPECT_TRUE(test::RunUnprivileged([&] {
        return !ReadProfile(dir / "locked.ply") &&
               ReasonOfRead(dir / "locked.ply") == "Permission denied";
    }));
#endif
}

// A save that fails, in a folder of profiles and things that are no profiles: the reason, the
// file it is about, and every file as it was before, with no new file left behind.
struct FailureCase {
    const char* name;
    const char* target; // in the folder of MakeFailureFixture
    const char* loaded;
    std::string reason;
    // The role the error must be reported against: the loaded profile or the target.
    ProfileRole failedFile;
    bool unprivileged = false;     // as a user whom permission bits stop (POSIX)
    // Each write that would carry a file past this many bytes fails with "File too large".
    std::size_t fileSizeLimit = 0; // files may not grow beyond this, when not 0 (POSIX)
    bool targetHeldOpen = false;   // another program holds the target open for writing (Windows)
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

// big.ply is 256 KB for the copy that is cut short, short.ply (200 bytes) ends before the plate,
// and 310.ply ends inside the plate; the read-only folder has no write bits, so nothing can be
// created in it.
void MakeFailureFixture(const TempDir& dir) {
    WriteBytes(dir / "loaded.ply", MakeProfile(4, "KEEP"));
    WriteBytes(dir / "big.ply", PatternBytes(256 * 1024));
    WriteBytes(dir / "short.ply", PatternBytes(200, 3));
    WriteBytes(dir / "310.ply", PatternBytes(310, 5));
    fs::create_directory(dir / "folder.ply");
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((dir / "pipe.ply").c_str(), 0600), 0);
    WriteBytes(dir / "readonly.ply", MakeProfile(4, "KEEP"));
    fs::permissions(dir / "readonly.ply", fs::perms::owner_read | fs::perms::others_read);
    WriteBytes(dir / "unreadable.ply", MakeProfile(4, "KEEP"));
    fs::permissions(dir / "unreadable.ply", fs::perms::none);
    fs::create_directory(dir / "readonly");
    fs::permissions(dir / "readonly", fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
    // The link points at a name that does not exist in the folder.
    fs::create_symlink("missing.ply", dir / "dangling.ply");
#endif
}

// Every entry under `dir`, with the bytes of each regular file this process may read.
std::map<fs::path, Bytes> Snapshot(const fs::path& dir) {
    std::map<fs::path, Bytes> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        // Entries that are not regular files, such as folders, the pipe and the dangling link, are
        // recorded with empty bytes, so that one appearing or disappearing still changes the map.
        Bytes& bytes = entries[fs::relative(entry.path(), dir)];
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // A file this process may not open reads as no bytes, so an unreadable file compares equal
        // as long as it stays unreadable.
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return entries;
}

// Joining the reason with the role lets one string comparison check both.
std::string Describe(const std::string& reason, ProfileRole failedFile) {
    return reason +
           (failedFile == ProfileRole::LoadedProfile ? " (the loaded profile)" : " (the target)");
}

class WriteFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailureTest, SaysWhyAboutWhichFileAndLeavesEveryFileAsItWas) {
    const FailureCase& failure = GetParam();
    TempDir dir;
    MakeFailureFixture(dir);
    const std::map<fs::path, Bytes> before = Snapshot(dir.path());
    const auto outcome = [&] {
        // The error starts out set, so a failure that leaves it untouched shows up as a wrong
        // reason rather than passing.
        std::error_code error = std::make_error_code(std::errc::interrupted);
        // The other role, so that a role left unset shows.
        ProfileRole failedFile = failure.failedFile == ProfileRole::Target
                                     ? ProfileRole::LoadedProfile
                                     : ProfileRole::Target;
        // Saving style 8 and plate "NEW" would change the target if the save went ahead, so a
        // passing snapshot check proves it did not.
        if (WriteProfile(dir / failure.target, dir / failure.loaded, {8, "NEW"}, error, failedFile))
            return std::string("written");
        return Describe(error.message(), failedFile);
    };
    const std::string wanted = Describe(failure.reason, failure.failedFile);
#ifdef _WIN32
    {
        // The optional holds the target open only around this one call, and it is closed before
        // the snapshot is compared.
        std::optional<test::HeldOpenForWriting> otherProgram;
        if (failure.targetHeldOpen)
            otherProgram.emplace(dir / failure.target);
        EXPECT_EQ(outcome(), wanted);
    }
#else
    // Permission cases run unprivileged because a privileged process is not stopped by permission
    // bits and would simply write.
    if (failure.unprivileged)
        EXPECT_TRUE(test::RunUnprivileged([&] { return outcome() == wanted; }));
    else if (failure.fileSizeLimit > 0)
        EXPECT_TRUE(
            test::RunWithFileSizeLimit(failure.fileSizeLimit, [&] { return outcome() == wanted; }));
    else
        EXPECT_EQ(outcome(), wanted);
#endif
    // Every entry and every byte must match the state before the save, including after a write
    // that failed partway, and no new file may appear anywhere in the tree.
    EXPECT_EQ(Snapshot(dir.path()), before);
}

using enum ProfileRole;

// Where target and loaded profile share a name the save is in place; otherwise the target is a new
// or other file. The last three POSIX cases fail after bytes were already written, so the snapshot
// check shows those bytes were undone.
const FailureCase kFailureCases[] = {
    // The loaded profile was deleted before a save to a new file: nothing to copy.
    FailureCase{"LoadedProfileGone", "new.ply", "gone.ply", "No such file or directory",
                LoadedProfile},
    FailureCase{"LoadedProfileIsAFolder", "new.ply", "folder.ply", "Not a regular file",
                LoadedProfile},
    FailureCase{"TargetIsAFolder", "folder.ply", "loaded.ply", "Not a regular file", Target},
    FailureCase{"TargetInAFolderThatDoesNotExist", "nowhere/new.ply", "loaded.ply",
                "No such file or directory", Target},
#ifdef _WIN32
    // Windows reports a file in place of a folder as a missing path.
    FailureCase{"FileInPlaceOfTheTargetsFolder", "loaded.ply/new.ply", "loaded.ply",
                "No such file or directory", Target},
    FailureCase{"TargetHeldOpenByAnotherProgram", "loaded.ply", "loaded.ply", "Permission denied",
                Target, false, 0, true}
#else
    FailureCase{"FileInPlaceOfTheTargetsFolder", "loaded.ply/new.ply", "loaded.ply",
                "Not a directory", Target},
    FailureCase{"LoadedProfileIsAPipe", "new.ply", "pipe.ply", "Not a regular file", LoadedProfile},
    FailureCase{"TargetIsAPipe", "pipe.ply", "loaded.ply", "Not a regular file", Target},
    // Nothing is created where the link points.
    FailureCase{"TargetIsALinkToNothing", "dangling.ply", "loaded.ply",
                "A link to a file that does not exist", Target},
    FailureCase{"LoadedProfileUnreadable", "new.ply", "unreadable.ply", "Permission denied",
                LoadedProfile, true},
    FailureCase{"TargetReadOnly", "readonly.ply", "loaded.ply", "Permission denied", Target, true},
    FailureCase{"TargetsFolderReadOnly", "readonly/new.ply", "loaded.ply", "Permission denied",
                Target, true},
    // A disk that fills up: the copy may not grow past its first bytes.
    FailureCase{"CopyCutShort", "new.ply", "big.ply", "File too large", Target, false, 100 * 1024},
    // The plate write extends the short profile part of the way before it fails.
    FailureCase{"ShortProfileCannotBeExtended", "short.ply", "short.ply", "File too large", Target,
                false, 310},
    // The plate write replaces the profile's last two bytes before it fails.
    FailureCase{"PlateCutShortInsideTheProfile", "310.ply", "310.ply", "File too large", Target,
                false, 310}
#endif
};

// Each instance is named after its case, so a failure names the situation.
INSTANTIATE_TEST_SUITE_P(Cases, WriteFailureTest, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return info.param.name;
                         });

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

    // Passing the same path as target and loaded profile saves in place.
    ASSERT_TRUE(WriteProfile(dir / "p.ply", dir / "p.ply", fields));
    EXPECT_EQ(ReadBytes(dir / "p.ply"), Patched(before, GetParam().style, GetParam().plate));
    // Only the profile itself remains, so a save in place leaves no temporary or backup file
    // behind.
    EXPECT_EQ(FilesIn(dir.path()), std::vector<fs::path>{"p.ply"});
}

// With style -1 the byte keeps its old value 5, which is what the expectation built by Patched
// requires.
INSTANTIATE_TEST_SUITE_P(Fields, WriteFieldsTest,
                         testing::Values(WriteCase{"EmptyPlate", 0, ""},
                                         WriteCase{"TwoCharacters", 12, "AB"},
                                         WriteCase{"EightCharacters", 33, "ABCDEFGH"},
                                         WriteCase{"HighBytes", 25, "\xC4\x80\xFF"},
                                         WriteCase{"UnknownStyleKeepsItsByte", -1, "XY"}),
                         [](const auto& info) { return info.param.name; });

// 0x7E is no known style and survives a save of an unknown style; style 33 is then written as the
// byte 0x21 itself.
TEST(WriteProfileTest, Style33IsByte0x21AndUnknownStyleLeavesTheByte) {
    TempDir dir;
    WriteBytes(dir / "p.ply", MakeProfile(0x7E, ""));
    ASSERT_TRUE(WriteProfile(dir / "p.ply", dir / "p.ply", {-1, ""}));
    EXPECT_EQ(ReadBytes(dir / "p.ply")[12], 0x7E);
    ASSERT_TRUE(WriteProfile(dir / "p.ply", dir / "p.ply", {33, ""}));
    EXPECT_EQ(ReadBytes(dir / "p.ply")[12], 0x21);
}

// The 100-byte file grows to 316 bytes; its own 100 bytes stay as they were, apart from the style
// at offset 12.
TEST(WriteProfileTest, ShortTargetIsExtendedNeverTruncated) {
    TempDir dir;
    const Bytes shortFile = PatternBytes(100);
    WriteBytes(dir / "short.ply", shortFile);
    ASSERT_TRUE(WriteProfile(dir / "short.ply", dir / "short.ply", {9, "SHORT"}));
    EXPECT_EQ(ReadBytes(dir / "short.ply"), Patched(shortFile, 9, "SHORT"));
}

// Saving to an existing file other than the loaded one patches that file's own bytes only: it
// keeps its length of 700 and takes nothing from the 2000-byte loaded profile, which is left
// unchanged.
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

// A target that does not exist yet is made from the loaded file as it is on disk at save time, so
// the byte flipped at offset 2000 must appear in the copy.
TEST(WriteProfileTest, NewTargetIsACopyOfTheLoadedProfileAsItIsOnDiskNow) {
    TempDir dir;
    fs::create_directory(dir / "elsewhere");
    Bytes loaded = MakeProfile(1, "LOADED", 5000);
    WriteBytes(dir / "loaded.ply", loaded);
    // The second write stands for a change made on disk after the profile was first read.
    loaded[2000] ^= 0xFF; // changed on disk after the window read it
    WriteBytes(dir / "loaded.ply", loaded);

    ASSERT_TRUE(WriteProfile(dir / "elsewhere/new.ply", dir / "loaded.ply", {30, "COPY"}));
    EXPECT_EQ(ReadBytes(dir / "elsewhere/new.ply"), Patched(loaded, 30, "COPY"));
    EXPECT_EQ(ReadBytes(dir / "loaded.ply"), loaded);
}

#ifdef __linux__
// `count` bytes of the file at `path` from `offset` on.
Bytes ReadAt(const fs::path& path, off_t offset, std::size_t count) {
    Bytes bytes(count);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // pread reads at the offset without moving a file position; a failed open or read gives an
    // empty result, and a short read gives fewer bytes.
    const ssize_t read = fd < 0 ? -1 : ::pread(fd, bytes.data(), count, offset);
    if (fd >= 0)
        ::close(fd);
    bytes.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
    return bytes;
}

std::uintmax_t AllocatedBytes(const fs::path& path) {
    struct stat info {};
    // st_blocks counts 512-byte units, so this is the space actually allocated, which stays small
    // when most of the file is holes.
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::uintmax_t>(info.st_blocks) * 512 : 0;
}
#endif

// A profile of 2 GB that is nearly all holes, as a file system makes one for a file that was
// only ever extended: the copy has its length and its bytes, and its holes stay holes.
TEST(WriteProfileTest, ASparseProfileIsCopiedWithItsHoles) {
#ifndef __linux__
    GTEST_SKIP() << "finding the holes of a file is Linux's";
#else
    TempDir dir;
    // 2 GiB in all, 64 KiB of data at 1 GiB, and 4 MiB as the allocation under which holes count
    // as kept.
    constexpr std::uintmax_t kSize = std::uintmax_t{2} << 30;
    constexpr off_t kMiddle = off_t{1} << 30;
    constexpr std::uintmax_t kSmall = 4 * 1024 * 1024;
    const Bytes head = MakeProfile(3, "SPARSE");
    const Bytes middle = PatternBytes(64 * 1024, 9);
    WriteBytes(dir / "sparse.ply", head);
    // Extending the file writes nothing, so everything past the head is a hole until the middle is
    // written.
    fs::resize_file(dir / "sparse.ply", kSize);
    {
        // Opening for both input and output keeps the file's length; the write lands at 1 GiB
        // without truncating anything.
        std::fstream file(dir / "sparse.ply", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(kMiddle);
        file.write(reinterpret_cast<const char*>(middle.data()),
                   static_cast<std::streamsize>(middle.size()));
        ASSERT_TRUE(file);
    }
    // If the source already took more than 4 MiB, the file system filled its holes, and the copy
    // could not show whether it kept them.
    if (AllocatedBytes(dir / "sparse.ply") > kSmall)
        GTEST_SKIP() << "the temporary folder's file system keeps no holes";

    ASSERT_TRUE(WriteProfile(dir / "copy.ply", dir / "sparse.ply", {5, "COPY"}));
    EXPECT_EQ(fs::file_size(dir / "copy.ply"), kSize);
    // A copy that wrote its holes out as zeros would take about 2 GiB on disk, far above 4 MiB.
    EXPECT_LT(AllocatedBytes(dir / "copy.ply"), kSmall);
    EXPECT_EQ(ReadAt(dir / "copy.ply", 0, head.size()), Patched(head, 5, "COPY"));
    EXPECT_EQ(ReadAt(dir / "copy.ply", kMiddle, middle.size()), middle);
    // Reads in the middle of the first hole and at the end of the file must both give zeros.
    EXPECT_EQ(ReadAt(dir / "copy.ply", kMiddle / 2, 4096), Bytes(4096, 0));
    EXPECT_EQ(ReadAt(dir / "copy.ply", static_cast<off_t>(kSize) - 4096, 4096), Bytes(4096, 0));
#endif
}

// Where the kernel will not copy from one file system to another, the copy goes through a
// buffer, and is just as whole: data, a hole between data, and a hole at the end.
TEST(WriteProfileTest, ACopyFromAnotherFileSystemIsWhole) {
#ifndef __linux__
    GTEST_SKIP() << "needs a memory file system beside the temporary folder";
#else
    const fs::path memory = "/dev/shm";
    std::error_code error;
    // If the memory folder is the temporary folder, both files would be on one file system and the
    // case under test would not arise.
    if (!fs::is_directory(memory, error) ||
        fs::equivalent(memory, fs::temp_directory_path(), error))
        GTEST_SKIP() << "no memory file system beside the temporary folder";
    // The process id keeps concurrent runs from sharing the file in the memory folder.
    const fs::path loaded = memory / ("quellory-test-" + std::to_string(::getpid()) + ".ply");
    constexpr std::size_t kMegabyte = 1024 * 1024;
    const Bytes data = PatternBytes(kMegabyte, 7);
    // The file is built as 1 MiB of profile, a 1 MiB hole, 1 MiB of data and a 1 MiB hole at the
    // end, 4 MiB in all; `bytes` mirrors it with zeros for the holes.
    Bytes bytes = MakeProfile(2, "SHM", kMegabyte);
    WriteBytes(loaded, bytes);
    bytes.resize(2 * kMegabyte, 0);
    fs::resize_file(loaded, bytes.size());
    {
        // Appending puts the data after the first hole, at offset 1 MiB.
        std::ofstream out(loaded, std::ios::binary | std::ios::app);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
    }
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.resize(4 * kMegabyte, 0);
    fs::resize_file(loaded, bytes.size());
    TempDir dir;

    const bool saved = WriteProfile(dir / "copy.ply", loaded, {6, "COPY"});
    // The memory folder is cleaned up before the assertion, so the file is removed even when the
    // save failed.
    fs::remove(loaded, error);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ReadBytes(dir / "copy.ply"), Patched(bytes, 6, "COPY"));
#endif
}

TEST(WriteProfileTest, CopyOfAReadOnlyProfileGetsItsBitsPlusOwnerWriteButNoSpecialBits) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no permission bits or umask; its read-only attribute is tested "
                    "in windows_files_test";
#else
    TempDir dir;
    WriteBytes(dir / "loaded.ply", MakeProfile(1, "RO"));
    // Set-user-id, set-group-id and sticky bits are set on the source so the test can show that
    // the copy drops them.
    const fs::perms special = fs::perms::set_uid | fs::perms::set_gid | fs::perms::sticky_bit;
    fs::permissions(dir / "loaded.ply", fs::perms::owner_read | fs::perms::group_read | special);
    ASSERT_EQ(fs::status(dir / "loaded.ply").permissions() & special, special);
    // A umask of 077 would strip the group read bit, yet the copy is expected to keep it, so the
    // copy's mode must not depend on the umask; the mask is process-wide and is restored right
    // after the call.
    const mode_t oldMask = ::umask(077);
    const bool saved = WriteProfile(dir / "new.ply", dir / "loaded.ply", {2, "RO"});
    ::umask(oldMask);

    ASSERT_TRUE(saved);
    EXPECT_EQ(fs::status(dir / "new.ply").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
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

// Only the last extension is removed and a dot in a folder name does not count, so "a.b/c" gives
// "c" and "c.d.ply" gives "c.d"; ".ply", a path ending in a slash, and the empty path give "".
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
    // The u8 literals build the paths from UTF-8, so the names hold characters from several
    // scripts and one beyond the Basic Multilingual Plane.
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
    // Sorted like FilesIn's result, so the comparison does not depend on which name sorts first.
    std::vector<fs::path> expected{copy.filename(), loaded.filename()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(folder), expected);
}

} // namespace
} // namespace quellory
