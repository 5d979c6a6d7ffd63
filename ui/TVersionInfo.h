// SPDX-License-Identifier: MIT
// The version information reader the main window holds as `VerInfo`: pointed at an executable
// file, it gives that file's version strings as the About box reads them.
#pragma once

#include "core/version_info.h"

#include <QString>
#include <optional>

class TVersionInfo {
public:
    // The text of every string while the file has no version information at all, in the
    // user's language.
    static QString NotAvailableText();

    // A reader pointed at no file: every string reads as not available.
    TVersionInfo() = default;
    explicit TVersionInfo(const QString& filePath);

    // Points the reader at `filePath`; the file is read when a string is first asked for.
    void SetFilePath(const QString& filePath);
    const QString& FilePath() const { return m_filePath; }

    bool HasVersionInfo() const { return Info().has_value(); }

    // The string `name` under the file's first translation: NotAvailableText() when the file has no
    // version information, empty when only this string is missing.
    QString StringValue(const QString& name) const;

    QString CompanyName() const { return StringValue(QStringLiteral("CompanyName")); }
    QString FileDescription() const { return StringValue(QStringLiteral("FileDescription")); }
    QString FileVersion() const { return StringValue(QStringLiteral("FileVersion")); }
    QString InternalName() const { return StringValue(QStringLiteral("InternalName")); }
    QString LegalCopyright() const { return StringValue(QStringLiteral("LegalCopyright")); }
    QString LegalTrademarks() const { return StringValue(QStringLiteral("LegalTrademarks")); }
    QString OriginalFilename() const { return StringValue(QStringLiteral("OriginalFilename")); }
    QString ProductName() const { return StringValue(QStringLiteral("ProductName")); }
    QString ProductVersion() const { return StringValue(QStringLiteral("ProductVersion")); }
    QString Comments() const { return StringValue(QStringLiteral("Comments")); }

private:
    // The main window points its reader at the program while it starts, but only the About
    // box reads the strings: reading the executable waits until then.
    const std::optional<quellory::VersionInfo>& Info() const;

    QString m_filePath;
    mutable bool m_read = false;
    mutable std::optional<quellory::VersionInfo> m_info;
};
