// SPDX-License-Identifier: MIT
// Reading and patching the driver style and number plate of a player profile.
#include "core/profile_file.h"

#include "core/file_error.h"
#include "core/native_file.h"
#include "core/style_pictures.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quellory {

namespace {

namespace fs = std::filesystem;

constexpr long kStyleOffset = 12;
constexpr long kPlateOffset = 308;
constexpr std::size_t kPlateSize = 8;

int ReadStyle(std::FILE* file) {
    if (std::fseek(file, kStyleOffset, SEEK_SET) != 0)
        return -1;
    const int byte = std::fgetc(file);
    return byte >= 0 && byte <= kLastStyle ? byte : -1;
}

std::string ReadPlate(std::FILE* file) {
    std::array<char, kPlateSize> plate{};
    // A profile that ends inside the plate gives the characters it holds.
    std::size_t count = 0;
    if (std::fseek(file, kPlateOffset, SEEK_SET) == 0)
        count = std::fread(plate.data(), 1, plate.size(), file);
    std::string text(plate.data(), count);
    return text.substr(0, text.find('\0'));
}

bool WriteAt(std::FILE* file, long offset, const void* bytes, std::size_t count) {
    return std::fseek(file, offset, SEEK_SET) == 0 && std::fwrite(bytes, 1, count, file) == count;
}

// The plate goes first: it is the write that may extend a short file and so the one that may
// fail for lack of space, and when it fails there is the least to put back.
bool PatchFields(std::FILE* file, const ProfileFields& fields) {
    std::array<char, kPlateSize> plate{};
    fields.NumberPlate.copy(plate.data(), plate.size());
    if (!WriteAt(file, kPlateOffset, plate.data(), plate.size()))
        return false;
    if (fields.DriverStyle < 0)
        return true;
    const auto style = static_cast<std::uint8_t>(fields.DriverStyle & 0xFF);
    return WriteAt(file, kStyleOffset, &style, 1);
}

// What a save into an existing profile replaces: its length and the bytes it has at the
// style's and the plate's places.
struct ReplacedBytes {
    std::uint64_t Size = 0;
    std::uint8_t Style = 0;
    std::array<std::uint8_t, kPlateSize> Plate{};
};

// How many of the `count` bytes from `offset` on a file of `size` bytes has.
std::size_t Present(std::uint64_t size, long offset, std::size_t count) {
    const auto from = static_cast<std::uint64_t>(offset);
    return size <= from ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(size - from, count));
}

bool ReadAt(std::FILE* file, long offset, void* bytes, std::size_t count) {
    return count == 0 ||
           (std::fseek(file, offset, SEEK_SET) == 0 && std::fread(bytes, 1, count, file) == count);
}

std::optional<ReplacedBytes> ReadReplacedBytes(std::FILE* file, std::error_code& error) {
    const std::optional<detail::OpenFileStatus> status = detail::StatusOf(file, error);
    if (!status)
        return std::nullopt;
    ReplacedBytes before;
    before.Size = status->Size;
    if (!ReadAt(file, kStyleOffset, &before.Style, Present(before.Size, kStyleOffset, 1)) ||
        !ReadAt(file, kPlateOffset, before.Plate.data(),
                Present(before.Size, kPlateOffset, kPlateSize))) {
        error = LastSystemError();
        return std::nullopt;
    }
    return before;
}

// Puts back what a failed save may have changed, as far as the system still lets it: the
// failure that made it necessary is what the user learns about.
void PutBack(std::FILE* file, const ReplacedBytes& before) {
    std::clearerr(file);
    static_cast<void>(
        WriteAt(file, kStyleOffset, &before.Style, Present(before.Size, kStyleOffset, 1)));
    static_cast<void>(WriteAt(file, kPlateOffset, before.Plate.data(),
                              Present(before.Size, kPlateOffset, kPlateSize)));
    std::error_code ignored;
    if (before.Size < kPlateOffset + kPlateSize)
        detail::Truncate(file, before.Size, ignored);
    detail::Flush(file, ignored);
}

bool PatchExisting(const fs::path& target, const ProfileFields& fields, std::error_code& error) {
    detail::FilePtr file = detail::OpenForUpdate(target, error);
    if (!file)
        return false;
    // Unbuffered, so that every write reaches the file or fails at once, and a failed one
    // leaves nothing behind in a buffer that putting the old bytes back would write out.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    const std::optional<ReplacedBytes> before = ReadReplacedBytes(file.get(), error);
    if (!before)
        return false;
    if (!PatchFields(file.get(), fields))
        error = LastSystemError();
    else
        detail::Flush(file.get(), error);
    if (error) {
        PutBack(file.get(), *before);
        return false;
    }
    detail::FlushAndClose(std::move(file), error);
    return !error;
}

// The new target starts as a byte-for-byte copy of the loaded profile as it is on disk now.
// It is created with the loaded profile's permission bits plus write permission for the
// owner, since it is created in order to be written, but never with its setuid, setgid or
// sticky bit.
bool CreatePatchedCopy(const fs::path& target, const fs::path& source, const ProfileFields& fields,
                       std::error_code& error, ProfileRole& failedFile) {
    failedFile = ProfileRole::LoadedProfile;
    detail::FilePtr from = detail::OpenForReading(source, error);
    if (!from)
        return false;
    const std::optional<detail::OpenFileStatus> sourceStatus = detail::StatusOf(from.get(), error);
    if (!sourceStatus)
        return false;
    failedFile = ProfileRole::Target;
    detail::FilePtr to = detail::CreateExclusive(
        target, (sourceStatus->Permissions & fs::perms::all) | fs::perms::owner_write, error);
    if (!to)
        return false;
    const detail::CopyOutcome copied =
        detail::CopyContents(from.get(), to.get(), sourceStatus->Size, error);
    if (copied == detail::CopyOutcome::ReadingFailed)
        failedFile = ProfileRole::LoadedProfile;
    else if (copied == detail::CopyOutcome::Copied && !PatchFields(to.get(), fields))
        error = LastSystemError();
    std::error_code closeError;
    detail::FlushAndClose(std::move(to), closeError);
    if (!error)
        error = closeError;
    if (!error)
        return true;
    std::error_code ignored;
    fs::remove(target, ignored);
    return false;
}

} // namespace

std::optional<ProfileFields> ReadProfile(const std::filesystem::path& path,
                                         std::error_code& error) {
    detail::FilePtr file = detail::OpenForReading(path, error);
    if (!file)
        return std::nullopt;
    ProfileFields fields;
    fields.DriverStyle = ReadStyle(file.get());
    fields.NumberPlate = ReadPlate(file.get());
    return fields;
}

std::optional<ProfileFields> ReadProfile(const std::filesystem::path& path) {
    std::error_code ignored;
    return ReadProfile(path, ignored);
}

bool WriteProfile(const fs::path& target, const fs::path& loadedPath, const ProfileFields& fields,
                  std::error_code& error, ProfileRole& failedFile) {
    failedFile = ProfileRole::Target;
    const auto targetStatus = fs::status(target, error);
    if (targetStatus.type() == fs::file_type::not_found) {
        // A link that leads nowhere is not a new name: the copy is never created through a
        // link, which could put it anywhere.
        std::error_code ignored;
        if (fs::is_symlink(fs::symlink_status(target, ignored))) {
            error = FileError::DanglingLink;
            return false;
        }
        return CreatePatchedCopy(target, loadedPath, fields, error, failedFile);
    }
    if (error)
        return false;
    return PatchExisting(target, fields, error);
}

bool WriteProfile(const fs::path& target, const fs::path& loadedPath, const ProfileFields& fields,
                  std::error_code& error) {
    ProfileRole ignored = ProfileRole::Target;
    return WriteProfile(target, loadedPath, fields, error, ignored);
}

bool WriteProfile(const std::filesystem::path& target, const std::filesystem::path& loadedPath,
                  const ProfileFields& fields) {
    std::error_code ignored;
    return WriteProfile(target, loadedPath, fields, ignored);
}

std::string PlayerNameOf(std::string_view path) {
#ifdef _WIN32
    constexpr std::string_view kSeparators = "/\\:";
#else
    constexpr std::string_view kSeparators = "/";
#endif
    const std::size_t lastSeparator = path.find_last_of(kSeparators);
    std::string_view name =
        lastSeparator == std::string_view::npos ? path : path.substr(lastSeparator + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos)
        name = name.substr(0, dot);
    return std::string(name);
}

} // namespace quellory
