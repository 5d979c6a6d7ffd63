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
    info_ = filePath.isEmpty()
                ? std::nullopt
                : quellory::ReadVersionInfo(std::filesystem::path(filePath.toStdU16String()));
}

QString TVersionInfo::StringValue(const QString& name) const {
    if (!info_)
        return kNotAvailable;
    return QString::fromStdString(info_->StringValue(name.toStdString()));
}
