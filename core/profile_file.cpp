// SPDX-License-Identifier: MIT
// Reading and patching the driver style and number plate of a player profile.
#include "core/profile_file.h"

#include "core/file_error.h"
#include "core/native_file.h"

#include <array>
#include <cstdint>

namespace quellory {

namespace {

constexpr long kStyleOffset = 12;
constexpr long kPlateOffset = 308;
constexpr std::size_t kPlateSize = 8;
constexpr int kHighestStyle = 33;

int ReadStyle(std::FILE* file) {
    if (std::fseek(file, kStyleOffset, SEEK_SET) != 0)
        return -1;
    const int byte = std::fgetc(file);
    return byte >= 0 && byte <= kHighestStyle ? byte : -1;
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
// fail for lack of space, and when it fails the style byte has not been touched yet.
bool PatchFields(std::FILE* file, const ProfileFields& fields) {
    std::array<char, kPlateSize> plate{};
    fields.NumberPlate.copy(plate.data(), plate.size());
    if (!WriteAt(file, kPlateOffset, plate.data(), plate.size()) || std::fflush(file) != 0)
        return false;
    if (fields.DriverStyle < 0)
        return true;
    const auto style = static_cast<std::uint8_t>(fields.DriverStyle & 0xFF);
    return WriteAt(file, kStyleOffset, &style, 1);
}

bool CopyContents(std::FILE* from, std::FILE* to) {
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), from);
        if (count > 0 && std::fwrite(buffer.data(), 1, count, to) != count)
            return false;
        if (count < buffer.size())
            return std::feof(from) != 0 && std::ferror(from) == 0;
    }
}

bool PatchExisting(const std::filesystem::path& target, const ProfileFields& fields,
                   std::error_code& error) {
    detail::FilePtr file = detail::OpenForUpdate(target, error);
    if (!file)
        return false;
    const long originalSize =
        std::fseek(file.get(), 0, SEEK_END) == 0 ? std::ftell(file.get()) : -1;
    if (originalSize < 0) {
        error = LastSystemError();
        return false;
    }
    if (!PatchFields(file.get(), fields)) {
        error = LastSystemError();
        // A short profile that could not be extended gets its old length back, as far as the
        // system allows: the save has failed either way.
        static_cast<void>(detail::Truncate(file.get(), originalSize));
        return false;
    }
    detail::FlushAndClose(std::move(file), error);
    return !error;
}

// The new target starts as a byte-for-byte copy of the loaded profile as it is on disk now.
// It is created with the loaded profile's permission bits plus write permission for the
// owner, since it is created in order to be written.
bool CreatePatchedCopy(const std::filesystem::path& target, const std::filesystem::path& source,
                       const ProfileFields& fields, std::error_code& error) {
    detail::FilePtr from = detail::OpenForReading(source, error);
    if (!from)
        return false;
    const auto sourceStatus = std::filesystem::status(source, error);
    if (error)
        return false;
    detail::FilePtr to = detail::CreateExclusive(
        target, sourceStatus.permissions() | std::filesystem::perms::owner_write, error);
    if (!to)
        return false;
    if (!CopyContents(from.get(), to.get()) || !PatchFields(to.get(), fields))
        error = LastSystemError();
    std::error_code closeError;
    detail::FlushAndClose(std::move(to), closeError);
    if (!error)
        error = closeError;
    if (!error)
        return true;
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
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

bool WriteProfile(const std::filesystem::path& target, const std::filesystem::path& loadedPath,
                  const ProfileFields& fields, std::error_code& error) {
    const auto targetStatus = std::filesystem::status(target, error);
    if (targetStatus.type() == std::filesystem::file_type::not_found)
        return CreatePatchedCopy(target, loadedPath, fields, error);
    if (error)
        return false;
    return PatchExisting(target, fields, error);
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
