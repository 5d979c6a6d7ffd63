// SPDX-License-Identifier: MIT
// The version information reader: the core reads the file, this class gives its strings the
// About box's rules.
#include "ui/TVersionInfo.h"

#include <QCoreApplication>
#include <filesystem>

TVersionInfo::TVersionInfo(const QString& filePath) {
    SetFilePath(filePath);
}

void TVersionInfo::SetFilePath(const QString& filePath) {
    m_filePath = filePath;
    m_read = false;
    m_info.reset();
}

const std::optional<quellory::VersionInfo>& TVersionInfo::Info() const {
    if (!m_read) {
        m_info =
            m_filePath.isEmpty()
                ? std::nullopt
                : quellory::ReadVersionInfo(std::filesystem::path(m_filePath.toStdU16String()));
        m_read = true;
    }
    return m_info;
}

QString TVersionInfo::NotAvailableText() {
    return QCoreApplication::translate("TVersionInfo", "Value Not Available");
}

QString TVersionInfo::StringValue(const QString& name) const {
    const std::optional<quellory::VersionInfo>& info = Info();
    if (!info)
        return NotAvailableText();
    return QString::fromStdString(info->StringValue(name.toStdString()));
}
