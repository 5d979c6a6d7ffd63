// SPDX-License-Identifier: MIT
// File helpers for the core tests.
#include "test_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <random>
#include <windows.h>
#else
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quellory::test {

namespace fs = std::filesystem;

#ifdef _WIN32
// create_directory returns false when the name already exists. A clash with another folder
// therefore just tries another random name, up to 100 times.
TempDir::TempDir() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_path = fs::temp_directory_path() / ("quellory-test-" + std::to_string(random()));
        if (fs::create_directory(m_path))
            return;
    }
    throw std::runtime_error("cannot create a temporary folder");
}
#else
TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "quellory-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the name of the folder it
    // created.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
    // Group and others lose write permission on the folder.
    fs::permissions(m_path, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
}
#endif

// Owner rights are first added to every entry and to the folder, so files and folders a test
// locked can still be removed. The error_code overloads keep the destructor from throwing.
TempDir::~TempDir() {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(m_path, error))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(m_path, error);
}

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// The byte is seed + 7i + i/256, truncated to 8 bits. Byte 1 is seed+7. Byte 256 is seed+1793,
// which wraps to seed+1, so the pattern does not repeat every 256 bytes.
Bytes PatternBytes(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 256);
    return bytes;
}

#ifdef _WIN32

// OPEN_EXISTING requires the file to exist already. The share flags let other openers read, write
// and delete while the handle is held.
HeldOpenForWriting::HeldOpenForWriting(const fs::path& path)
    : m_handle(CreateFileW(path.c_str(), GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
    if (m_handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot hold " + path.string() + " open");
}

HeldOpenForWriting::~HeldOpenForWriting() {
    CloseHandle(m_handle);
}

#else

namespace {

// The child runs prepare and then check, and leaves through _exit so no destructors or exit
// handlers of the copied test process run. The parent waits and reports true only for a normal
// exit with EXIT_SUCCESS. The code 2 used when prepare fails counts as false.
bool RunInChild(const std::function<void()>& prepare, const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        prepare();
        // An exception must not go on to run the rest of the tests in the child.
        bool passed = false;
        try {
            passed = check();
        } catch (...) {
        }
        ::_exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        throw std::runtime_error("lost the child process");
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// Used as both group and user id when dropping root.
constexpr uid_t kNobody = 65534;

} // namespace

// Privileges are dropped only when the effective user is root, and the group first, since setgid
// is refused once setuid has given up root. A non-root run checks as it is.
bool RunUnprivileged(const std::function<bool()>& check) {
    return RunInChild(
        [] {
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(2);
        },
        check);
}

bool RunWithFileSizeLimit(std::size_t maxFileSize, const std::function<bool()>& check) {
    return RunInChild(
        [maxFileSize] {
            // A write beyond the limit then fails with EFBIG instead of killing the child.
            std::signal(SIGXFSZ, SIG_IGN);
            // The soft and hard limits are both set, so check cannot raise the soft limit again.
            const rlimit limit{maxFileSize, maxFileSize};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(2);
        },
        check);
}

bool RunWithMemoryLimit(std::size_t extraBytes, const std::function<bool()>& check) {
    return RunInChild(
        [extraBytes] {
            // The address space in use now, in pages, is the first figure of statm.
            std::ifstream statm("/proc/self/statm");
            std::size_t pages = 0;
            if (!(statm >> pages))
                ::_exit(2);
            // The limit is current use plus extraBytes. For example, 2000 pages of 4096 bytes is
            // 8192000 bytes, plus extraBytes.
            const auto size = static_cast<rlim_t>(
                pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + extraBytes);
            const rlimit limit{size, size};
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(2);
        },
        check);
}

#endif

} // namespace quellory::test
