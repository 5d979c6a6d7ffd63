// SPDX-License-Identifier: MIT
// File helpers for the core tests: fresh temporary folders, whole-file reads and writes, and
// on POSIX systems running a check as an unprivileged user so that permission bits really
// stop it, or with a limit on the size of files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace quellory::test {

// AddressSanitizer's allocator ends the program where an allocation would fail, instead of
// failing it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

using Bytes = std::vector<std::uint8_t>;

// A new empty folder that is removed with everything in it when the object goes away.
// Other users may enter it, so that an unprivileged child can reach the files inside.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return m_path / name;
    }

private:
    std::filesystem::path m_path;
};

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// `size` bytes where every byte differs from its neighbours, so that a shifted or
// overwritten byte shows.
Bytes PatternBytes(std::size_t size, std::uint8_t seed = 1);

#ifdef _WIN32
// Keeps `path` open for writing, as another program editing it would, until the object goes
// away. It shares the file with readers and writers; it is the other side that refuses.
class HeldOpenForWriting {
public:
    explicit HeldOpenForWriting(const std::filesystem::path& path);
    ~HeldOpenForWriting();
    HeldOpenForWriting(const HeldOpenForWriting&) = delete;
    HeldOpenForWriting& operator=(const HeldOpenForWriting&) = delete;

private:
    void* m_handle;
};
#else
// Runs `check` in a forked child, as the user "nobody" when this process is root, and
// returns what the check returned there.
bool RunUnprivileged(const std::function<bool()>& check);

// Runs `check` in a forked child whose files may not grow beyond `maxFileSize` bytes.
bool RunWithFileSizeLimit(std::size_t maxFileSize, const std::function<bool()>& check);

// Runs `check` in a forked child whose address space may grow by at most `extraBytes`, so that
// a larger allocation fails.
bool RunWithMemoryLimit(std::size_t extraBytes, const std::function<bool()>& check);
#endif

} // namespace quellory::test
