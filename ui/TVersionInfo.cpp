// SPDX-License-Identifier: MIT
// The version information reader: the core reads the file, this class gives its strings the
// About box's rules.
#include "ui/TVersionInfo.h"

#include <filesystem>

TVersionInfo::TVersionInfo(const QString& filePath) {
    SetFilePath(filePath);
}

void TVersionInfo::SetFilePath(const QString& filePath) {
    filePath_ = filePath;
    read_ = false;
    info_.reset();
}

const std::optional<quellory::VersionInfo>& TVersionInfo::Info() const {
    if (!read_) {
        info_ = filePath_.isEmpty()
                    ? std::nullopt
                    : quellory::ReadVersionInfo(std::filesystem::path(filePath_.toStdU16String()));
        read_ = true;
    }
    return info_;
}

QString TVersionInfo::StringValue(const QString& name) const {
    const std::optional<quellory::VersionInfo>& info = Info();
    if (!info)
        return kNotAvailable;
    return QString::fromStdString(info->StringValue(name.toStdString()));
}
