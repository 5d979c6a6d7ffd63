// SPDX-License-Identifier: MIT
// The system information the main window holds as `SysInfo`: the computer's platform, version,
// memory and processor, read afresh each time they are asked for.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class TSysInfo {
public:
    struct Facts {
        QString PlatformName; // "Windows NT", "Linux"
        int MajorVersion = 0;
        int MinorVersion = 0;
        int BuildNumber = 0;
        quint64 TotalMemoryKB = 0; // installed physical memory, not the free part
        QString ProcessorType;     // "Intel Pentium", "x86_64"
        QString VendorId;          // "GenuineIntel"
    };
    using Source = std::function<Facts()>;

    // Reads this computer.
    TSysInfo();
    // Reads `source` instead, e.g. fixed facts.
    explicit TSysInfo(Source source);

    Facts Read() const { return m_source(); }

private:
    Source m_source;
};

// The memory line of the About box: the total in whole megabytes (remainder dropped) and " Mb".
QString MemoryText(quint64 totalMemoryKB);

// The platform line of the About box: name, version and build, "Windows NT 5.1.2600".
QString PlatformText(const TSysInfo::Facts& facts);
