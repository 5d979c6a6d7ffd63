// SPDX-License-Identifier: MIT
// Reading the computer's facts: the Windows API on Windows; uname, sysinfo, cpuid and
// /proc/cpuinfo elsewhere.
#include "core/system_info.h"

#include "core/native_file.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#define QUELLORY_HAS_CPUID 1
#elif defined(_M_IX86) || defined(_M_X64)
#include <intrin.h>
#define QUELLORY_HAS_CPUID 1
#endif

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/utsname.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/sysinfo.h>
#endif
#endif

namespace quellory {

namespace {

#ifdef QUELLORY_HAS_CPUID
// The twelve characters the processor gives as its maker, in EBX, EDX, ECX of leaf 0.
std::string CpuidVendor() {
    // Slot 0 (EAX) is never read; only the three registers that hold the vendor text are copied
    // out.
    unsigned int registers[4] = {};
#if defined(_MSC_VER) && !defined(__clang__)
    int values[4] = {};
    // The MSVC intrinsic fills signed ints in EAX, EBX, ECX, EDX order, so they are moved into the
    // same slots the GCC/Clang path fills.
    __cpuid(values, 0);
    registers[1] = static_cast<unsigned int>(values[1]);
    registers[2] = static_cast<unsigned int>(values[2]);
    registers[3] = static_cast<unsigned int>(values[3]);
#else
    // __get_cpuid returns 0 when the leaf is not supported; the empty result then makes
    // ReadSystemFacts fall back to the registry or /proc/cpuinfo.
    if (__get_cpuid(0, &registers[0], &registers[1], &registers[2], &registers[3]) == 0)
        return {};
#endif
    // The text runs EBX, then EDX, then ECX, not in register order, and has no terminating zero,
    // so the string is built from exactly twelve bytes.
    char vendor[12];
    std::memcpy(vendor, &registers[1], 4);
    std::memcpy(vendor + 4, &registers[3], 4);
    std::memcpy(vendor + 8, &registers[2], 4);
    return std::string(vendor, sizeof vendor);
}
#endif

#ifdef _WIN32

using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

// GetVersionEx reports an older Windows to programs that do not name the newer ones in their
// manifest; ntdll's RtlGetVersion, present on every Windows NT, always tells the truth.
OSVERSIONINFOW WindowsVersion() {
    OSVERSIONINFOW version{};
    // The size field must be set before the call; if ntdll or RtlGetVersion cannot be found, every
    // other field stays zero.
    version.dwOSVersionInfoSize = sizeof version;
    if (HMODULE ntdll = GetModuleHandleW(L"ntdll.dll")) {
        const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
            reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
        if (rtlGetVersion != nullptr)
            rtlGetVersion(&version);
    }
    return version;
}

std::string RegistryVendor() {
    // A missing key, a value longer than this buffer or a value that is not REG_SZ makes
    // RegGetValueA fail, and an empty string is returned.
    char vendor[64] = {};
    DWORD size = sizeof vendor;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                     "VendorIdentifier", RRF_RT_REG_SZ, nullptr, vendor, &size) != ERROR_SUCCESS)
        return {};
    return vendor;
}

#else

std::string ReadTextFile(const char* path) {
    std::error_code unreadable; // such a file simply has nothing to tell
    const detail::FilePtr file = detail::OpenForReading(path, unreadable);
    std::string text;
    if (!file)
        return text;
    char buffer[4096];
    std::size_t got = 0;
    // Reads in fixed pieces until fread yields nothing, so the text does not depend on any size
    // the file reports; a file that cannot be opened gives an empty text.
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, got);
    return text;
}

std::uint64_t TotalMemoryKB() {
#ifdef __linux__
    struct sysinfo info {};
    if (::sysinfo(&info) != 0)
        return 0;
    // Widened to 64 bits before multiplying so the product cannot overflow a 32-bit unsigned long;
    // e.g. 4194304 units of 4096 bytes give 16777216 KB.
    return std::uint64_t{info.totalram} * info.mem_unit / 1024;
#else
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when a value is unavailable, and that is reported as 0 KB.
    if (pages < 0 || pageSize < 0)
        return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 1024;
#endif
}

#endif

} // namespace

std::string PlatformNameOf(int platformId) {
    switch (platformId) {
    case 0:
        return "Win32s";
    case 1:
        return "Windows 95";
    case 2:
        return "Windows NT";
    default:
        return "(Unknown)";
    }
}

std::string ProcessorTypeText(int processorType) {
    switch (processorType) {
    case 386:
        return "Intel 386";
    case 486:
        return "Intel 486";
    case 586:
        return "Intel Pentium";
    case 2000:
    case 3000:
    case 4000:
        return "Mips R" + std::to_string(processorType);
    case 21064:
        return "Alpha 21064";
    default:
        return std::to_string(processorType);
    }
}

KernelVersion ParseKernelRelease(std::string_view release) {
    int parts[3] = {};
    const char* at = release.data();
    const char* const end = release.data() + release.size();
    // Up to three dot-separated decimal numbers, stopping at anything but a dot after a number:
    // "6.1.0-18-amd64" gives 6, 1, 0; "5.15" gives 5, 15, 0; "abc" gives 0, 0, 0.
    for (int& part : parts) {
        const auto [next, error] = std::from_chars(at, end, part);
        if (error != std::errc()) {
            part = 0;
            break;
        }
        at = next;
        if (at == end || *at != '.')
            break;
        ++at;
    }
    return {parts[0], parts[1], parts[2]};
}

std::string VendorFromCpuInfo(std::string_view cpuinfo) {
    constexpr std::string_view kKey = "vendor_id";
    while (!cpuinfo.empty()) {
        const std::size_t lineEnd = cpuinfo.find('\n');
        std::string_view line = cpuinfo.substr(0, lineEnd);
        // The last line may lack a newline, in which case the whole rest is consumed and the loop
        // ends.
        cpuinfo.remove_prefix(lineEnd == std::string_view::npos ? cpuinfo.size() : lineEnd + 1);
        if (!line.starts_with(kKey))
            continue;
        line.remove_prefix(kKey.size());
        const std::size_t colon = line.find(':');
        // Only spaces or tabs may stand between the key and the colon, so "vendor_identifier: x"
        // is skipped; with no colon both finds give npos, hence the separate npos test.
        if (line.find_first_not_of(" \t") != colon || colon == std::string_view::npos)
            continue;
        line.remove_prefix(colon + 1);
        const std::size_t first = line.find_first_not_of(" \t");
        // A trailing carriage return is trimmed as well: "vendor_id\t: GenuineIntel\r" yields
        // "GenuineIntel".
        const std::size_t last = line.find_last_not_of(" \t\r");
        return first == std::string_view::npos ? std::string()
                                               : std::string(line.substr(first, last - first + 1));
    }
    return {};
}

SystemFacts ReadSystemFacts() {
    SystemFacts facts;
#ifdef _WIN32
    const OSVERSIONINFOW version = WindowsVersion();
    facts.PlatformName = PlatformNameOf(static_cast<int>(version.dwPlatformId));
    facts.MajorVersion = static_cast<int>(version.dwMajorVersion);
    facts.MinorVersion = static_cast<int>(version.dwMinorVersion);
    facts.BuildNumber = static_cast<int>(version.dwBuildNumber & 0xFFFF);

    MEMORYSTATUSEX memory{};
    memory.dwLength = sizeof memory;
    // TotalMemoryKB stays 0 when GlobalMemoryStatusEx fails.
    if (GlobalMemoryStatusEx(&memory))
        facts.TotalMemoryKB = memory.ullTotalPhys / 1024;

    SYSTEM_INFO system{};
    // GetNativeSystemInfo reports the machine's own processor even to a process running under
    // WOW64.
    GetNativeSystemInfo(&system);
    facts.ProcessorType = ProcessorTypeText(static_cast<int>(system.dwProcessorType));
#else
    struct utsname names {};
    // If uname fails, the name, the versions and the processor type keep their defaults, empty
    // strings and zeros.
    if (::uname(&names) == 0) {
        facts.PlatformName = names.sysname;
        const KernelVersion version = ParseKernelRelease(names.release);
        facts.MajorVersion = version.Major;
        facts.MinorVersion = version.Minor;
        facts.BuildNumber = version.Patch;
        facts.ProcessorType = names.machine;
    }
    facts.TotalMemoryKB = TotalMemoryKB();
#endif

#ifdef QUELLORY_HAS_CPUID
    facts.VendorId = CpuidVendor();
#endif
    // Reached when cpuid is not compiled in or gave nothing.
    if (facts.VendorId.empty()) {
#ifdef _WIN32
        facts.VendorId = RegistryVendor();
#else
        facts.VendorId = VendorFromCpuInfo(ReadTextFile("/proc/cpuinfo"));
#endif
    }
    return facts;
}

} // namespace quellory
