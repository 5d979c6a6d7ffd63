// SPDX-License-Identifier: MIT
// The computer's facts as the Windows API gives them: the true Windows version even without a
// compatibility manifest, the x64 processor type, and the vendor the system recorded.
#include "core/system_info.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace quellory {
namespace {

TEST(WindowsSystemInfo, ThisComputer) {
    const SystemFacts facts = ReadSystemFacts();
    EXPECT_EQ(facts.PlatformName, "Windows NT");
    // Windows 10 and 11 both call themselves 10.0; GetVersionEx would say 6.2 to a program
    // without a manifest that names them.
    EXPECT_EQ(facts.MajorVersion, 10);
    EXPECT_EQ(facts.MinorVersion, 0);
    EXPECT_GT(facts.BuildNumber, 0);
    EXPECT_EQ(facts.ProcessorType, "8664");

    MEMORYSTATUSEX memory{};
    memory.dwLength = sizeof memory;
    ASSERT_TRUE(GlobalMemoryStatusEx(&memory));
    EXPECT_EQ(facts.TotalMemoryKB, memory.ullTotalPhys / 1024);

    char vendor[64] = {};
    DWORD size = sizeof vendor;
    ASSERT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                           "VendorIdentifier", RRF_RT_REG_SZ, nullptr, vendor, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(facts.VendorId, vendor);
}

} // namespace
} // namespace quellory
