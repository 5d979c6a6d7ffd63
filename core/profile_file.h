// SPDX-License-Identifier: MIT
// Reading and patching the two fields Quellory knows in an LFS player profile (.ply): the
// driver style at offset 12 and the number plate at offsets 308 to 315. Every other byte of
// a profile is left exactly as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quellory {

struct ProfileFields {
    int DriverStyle = -1;    // 0..33, or -1 when the file holds no known style
    std::string NumberPlate; // 0..8 bytes, as stored in the file
};

// The style and plate of the profile at `path`, or no value when it cannot be opened as a
// regular file. A short or damaged file is not a failure: missing bytes read as an unknown
// style and a shorter plate. `error` is cleared on success and says why on failure.
std::optional<ProfileFields> ReadProfile(const std::filesystem::path& path, std::error_code& error);
std::optional<ProfileFields> ReadProfile(const std::filesystem::path& path);

// The file a failed save is about: the target, or the loaded profile that a new target is
// copied from (gone, a folder or a pipe, unreadable).
enum class ProfileRole { Target, LoadedProfile };

// Writes the style and plate into `target`. When `target` does not exist it is first created
// as a copy of the profile at `loadedPath`, holes of a sparse profile staying holes. Only
// bytes 12 and 308 to 315 of the target change; a style below 0 leaves byte 12 as it is.
// Returns false when anything fails, and then every file is as it was: a target that existed
// gets its old bytes and length back (as far as the system still lets them be written), and
// one that this call created has been removed again. `error` is cleared on success and says
// why on failure, the first failure when several steps failed; `failedFile` says which file
// that reason is about.
bool WriteProfile(const std::filesystem::path& target, const std::filesystem::path& loadedPath,
                  const ProfileFields& fields, std::error_code& error, ProfileRole& failedFile);
bool WriteProfile(const std::filesystem::path& target, const std::filesystem::path& loadedPath,
                  const ProfileFields& fields, std::error_code& error);
bool WriteProfile(const std::filesystem::path& target, const std::filesystem::path& loadedPath,
                  const ProfileFields& fields);

// The player a profile belongs to: its file name without folder and extension.
std::string PlayerNameOf(std::string_view path);

} // namespace quellory
