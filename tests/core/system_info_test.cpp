// SPDX-License-Identifier: MIT
// The names given to platform and processor numbers, the parsing of the Linux sources, and a
// plausibility check of this computer's facts.
#include "core/system_info.h"

#include <gtest/gtest.h>

namespace quellory {
namespace {

// Only ids 0, 1 and 2 have names. Every other value, negative ones included, reads "(Unknown)".
TEST(SystemInfo, PlatformNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "Win32s"},    {1, "Windows 95"}, {2, "Windows NT"},
        {3, "(Unknown)"}, {-1, "(Unknown)"}, {255, "(Unknown)"},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(PlatformNameOf(id), name) << id;
}

// Codes without a name come back as their decimal text, e.g. 8664 → "8664" and 2001 → "2001".
TEST(SystemInfo, ProcessorTypeTexts) {
    const std::pair<int, const char*> cases[] = {
        {386, "Intel 386"},     {486, "Intel 486"},   {586, "Intel Pentium"},
        {2000, "Mips R2000"},   {3000, "Mips R3000"}, {4000, "Mips R4000"},
        {21064, "Alpha 21064"}, {8664, "8664"},       {0, "0"},
        {2001, "2001"},         {21066, "21066"},
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(ProcessorTypeText(type), text) << type;
}

// Up to three leading numeric fields are taken and missing ones become 0. "6.x" stops at the
// letter, the fourth field of the WSL release is dropped, and text with no digits gives 0.0.0.
TEST(SystemInfo, KernelReleases) {
    const std::pair<const char*, KernelVersion> cases[] = {
        {"6.1.0-18-amd64", {6, 1, 0}},
        {"5.15.153.1-microsoft-standard-WSL2", {5, 15, 153}},
        {"4.19", {4, 19, 0}},
        {"6", {6, 0, 0}},
        {"6.x", {6, 0, 0}},
        {"", {0, 0, 0}},
        {"unknown", {0, 0, 0}},
    };
    for (const auto& [release, version] : cases)
        EXPECT_EQ(ParseKernelRelease(release), version) << release;
}

// The key must be exactly vendor_id, so "vendor_idx" is skipped. Spacing before the colon and \r\n
// endings are accepted, and a missing key or value gives an empty string.
TEST(SystemInfo, VendorFromCpuInfo) {
    const std::pair<const char*, const char*> cases[] = {
        {"processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n", "GenuineIntel"},
        {"processor : 0\r\nvendor_id : AuthenticAMD\r\n", "AuthenticAMD"},
        {"vendor_id: CentaurHauls", "CentaurHauls"},
        {"vendor_idx\t: wrong\nvendor_id\t: right\n", "right"},
        {"processor\t: 0\nCPU implementer\t: 0x41\n", ""},
        {"vendor_id\t:\n", ""},
        {"", ""},
    };
    for (const auto& [text, vendor] : cases)
        EXPECT_EQ(VendorFromCpuInfo(text), vendor) << text;
}

// The facts come from the running machine, so only loose bounds are checked. 16u * 1024 KB is 16
// MiB.
TEST(SystemInfo, ThisComputer) {
    const SystemFacts facts = ReadSystemFacts();
    EXPECT_FALSE(facts.PlatformName.empty());
    EXPECT_GT(facts.MajorVersion, 0);
    EXPECT_GT(facts.TotalMemoryKB, 16u * 1024);
    EXPECT_FALSE(facts.ProcessorType.empty());
#if defined(__i386__) || defined(__x86_64__) || defined(_M_IX86) || defined(_M_X64)
    // On x86, vendor strings such as GenuineIntel are twelve characters long.
    EXPECT_EQ(facts.VendorId.size(), 12u);
#endif
}

} // namespace
} // namespace quellory
