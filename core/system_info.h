// SPDX-License-Identifier: MIT
// The facts about the computer that the About box shows: operating system and version, total
// physical memory, processor type and the processor's vendor string, read from the system, and
// the names the program gives to the system's platform and processor-type numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quellory {

struct SystemFacts {
    std::string PlatformName; // "Windows NT", "Linux"
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BuildNumber = 0;             // on Windows the low 16 bits of the build number
    std::uint64_t TotalMemoryKB = 0; // installed physical memory, not the free part
    std::string ProcessorType;       // "Intel Pentium", "x86_64"
    std::string VendorId;            // "GenuineIntel", "AuthenticAMD"
};

// This computer's facts, read anew at every call.
SystemFacts ReadSystemFacts();

// "Win32s", "Windows 95" and "Windows NT" for the Windows platform numbers 0, 1 and 2,
// "(Unknown)" for any other.
std::string PlatformNameOf(int platformId);

// The name of a Windows processor-type number: "Intel 386", "Intel 486", "Intel Pentium",
// "Mips R2000" and the like, "Alpha 21064", any other number in decimal.
std::string ProcessorTypeText(int processorType);

struct KernelVersion {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;

    friend bool operator==(const KernelVersion&, const KernelVersion&) = default;
};

// The leading numbers of a kernel release such as "6.1.0-18-amd64"; missing numbers are 0.
KernelVersion ParseKernelRelease(std::string_view release);

// The value of the first "vendor_id" line of a /proc/cpuinfo text; empty when there is none.
std::string VendorFromCpuInfo(std::string_view cpuinfo);

} // namespace quellory
