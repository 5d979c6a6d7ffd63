// SPDX-License-Identifier: MIT
// How profiles and the custom suit folder behave on Windows: backslash paths and drive
// letters, share modes against other programs, and the read-only attribute.
#include "core/native_file.h"
#include "core/profile_file.h"
#include "core/style_pictures.h"
#include "test_files.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace quellory {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::PatternBytes;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Whether another program could open `path` with `access`, sharing it with everyone.
bool OthersCanOpen(const fs::path& path, DWORD access) {
    // The open shares everything, so a refusal comes from what an existing handle allows, not from
    // what this probe denies.
    const HANDLE handle =
        CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Any failure counts as "cannot open", whatever the error code.
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // The handle is closed at once, so the probe itself never keeps the file open for the next
    // check.
    CloseHandle(handle);
    return true;
}

bool HasReadOnlyAttribute(const fs::path& path) {
    // INVALID_FILE_ATTRIBUTES, for a missing file or any other error, counts as not read-only.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void SetReadOnlyAttribute(const fs::path& path) {
    // An ASSERT in a void helper ends only this helper; the calling test goes on after a failure
    // here.
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
}

struct NameCase {
    const char* path;
    const char* name;
};

class WindowsPlayerNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(WindowsPlayerNameTest, EndsAtTheLastBackslashSlashOrDriveColon) {
    EXPECT_EQ(PlayerNameOf(GetParam().path), GetParam().name);
}

// The rows cover a drive-relative path with no separator, a folder name containing a dot, a UNC
// share, forward slashes after a drive letter, and a path ending in a separator, which gives an
// empty name.
INSTANTIATE_TEST_SUITE_P(
    Paths, WindowsPlayerNameTest,
    testing::Values(NameCase{"C:\\LFS\\data\\Racer.ply", "Racer"}, NameCase{"C:Racer.ply", "Racer"},
                    NameCase{"D:\\a.b\\c", "c"}, NameCase{"\\\\server\\lfs\\Mr X.ply", "Mr X"},
                    NameCase{"C:/LFS/data/Mixed.ply", "Mixed"}, NameCase{"C:\\LFS\\", ""}));

TEST(WindowsSuitsDir, IsBesideTheExecutableWithBackslashes) {
    // Qt gives the executable's path with slashes.
    for (const wchar_t* executable :
         {L"C:\\Games\\Quellory\\quellory.exe", L"C:/Games/Quellory/quellory.exe"}) {
        // Both spellings of the executable's path must give the same backslash form, ending with a
        // separator.
        EXPECT_EQ(SuitsDirFor(executable).native(), L"C:\\Games\\Quellory\\data\\custom_suits\\");
    }
}

TEST(WindowsShareModes, OurOpenFileDeniesOthersWriteAccessButNotReading) {
    TempDir dir;
    WriteBytes(dir / "p.ply", PatternBytes(400));
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update ? "open for update" : "open for reading");
        std::error_code error;
        // Both ways of opening must keep other writers out while still letting readers in.
        const detail::FilePtr ours = update ? detail::OpenForUpdate(dir / "p.ply", error)
                                            : detail::OpenForReading(dir / "p.ply", error);
        // error.message() tells why our own open failed.
        ASSERT_TRUE(ours) << error.message();
        EXPECT_FALSE(OthersCanOpen(dir / "p.ply", GENERIC_WRITE));
        EXPECT_TRUE(OthersCanOpen(dir / "p.ply", GENERIC_READ));
    }
    // ours went out of scope at the end of each pass, so once its handle is released others must
    // be able to write again.
    EXPECT_TRUE(OthersCanOpen(dir / "p.ply", GENERIC_WRITE));
}

TEST(WindowsShareModes, AProfileAnotherProgramHoldsOpenForWritingIsLeftAlone) {
    TempDir dir;
    const Bytes held = PatternBytes(400, 3);
    const Bytes other = PatternBytes(400, 5);
    WriteBytes(dir / "held.ply", held);
    WriteBytes(dir / "other.ply", other);
    // Held until the test ends, so every call below runs against a file that another handle has
    // open for writing.
    const test::HeldOpenForWriting otherProgram(dir / "held.ply");

    EXPECT_FALSE(ReadProfile(dir / "held.ply"));
    // Overwriting the held file from other.ply must fail as well.
    EXPECT_FALSE(WriteProfile(dir / "held.ply", dir / "other.ply", {7, "HELD"}));
    // The held profile is no source for a new copy either, and no copy is left behind.
    EXPECT_FALSE(WriteProfile(dir / "new.ply", dir / "held.ply", {7, "HELD"}));
    EXPECT_FALSE(fs::exists(dir / "new.ply"));
    // The byte comparisons show that the failed calls changed neither file.
    EXPECT_EQ(ReadBytes(dir / "held.ply"), held);
    EXPECT_EQ(ReadBytes(dir / "other.ply"), other);
}

TEST(WindowsReadOnly, TheNewCopyOfAReadOnlyProfileIsWritable) {
    TempDir dir;
    WriteBytes(dir / "loaded.ply", PatternBytes(400));
    // SetFileAttributesW replaces all of the file's attributes with read-only alone.
    SetReadOnlyAttribute(dir / "loaded.ply");

    // new.ply does not exist yet; it is written from the read-only loaded.ply.
    ASSERT_TRUE(WriteProfile(dir / "new.ply", dir / "loaded.ply", {7, "COPY"}));
    // The copy must not take the source's read-only attribute, while the source keeps it.
    EXPECT_FALSE(HasReadOnlyAttribute(dir / "new.ply"));
    EXPECT_TRUE(HasReadOnlyAttribute(dir / "loaded.ply"));
    // A second write over the new copy succeeds, and the number plate read back is the one from
    // this write.
    EXPECT_TRUE(WriteProfile(dir / "new.ply", dir / "loaded.ply", {8, "AGAIN"}));
    EXPECT_EQ(ReadProfile(dir / "new.ply")->NumberPlate, "AGAIN");
}

} // namespace
} // namespace quellory
