// SPDX-License-Identifier: MIT
// The system information: the core reads the computer, this class hands the facts to the UI.
#include "ui/TSysInfo.h"

#include "core/system_info.h"

#include <QCoreApplication>
#include <utility>

namespace {

// Builds the UI's Facts from the core's facts in the struct's field order; the standard strings
// are taken as UTF-8 and the vendor id as Latin-1.
TSysInfo::Facts ReadThisComputer() {
    const quellory::SystemFacts facts = quellory::ReadSystemFacts();
    return {QString::fromStdString(facts.PlatformName),
            facts.MajorVersion,
            facts.MinorVersion,
            facts.BuildNumber,
            facts.TotalMemoryKB,
            QString::fromStdString(facts.ProcessorType),
            QString::fromLatin1(facts.VendorId)};
}

} // namespace

// Binds ReadThisComputer, so every Read() asks the computer again rather than keeping the first
// answer.
TSysInfo::TSysInfo() : m_source(ReadThisComputer) {}

TSysInfo::TSysInfo(Source source) : m_source(std::move(source)) {}

QString MemoryText(quint64 totalMemoryKB) {
    // Integer division drops the remainder: 1572863 KB gives 1535 Mb, not 1536.
    return QCoreApplication::translate("TFrmAbout", "%1 Mb").arg(totalMemoryKB / 1024);
}

QString PlatformText(const TSysInfo::Facts& facts) {
    // Each arg fills the lowest remaining marker, so name, major, minor and build go in that
    // order.
    return QStringLiteral("%1 %2.%3.%4")
        .arg(facts.PlatformName)
        .arg(facts.MajorVersion)
        .arg(facts.MinorVersion)
        .arg(facts.BuildNumber);
}
