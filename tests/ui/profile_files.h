// SPDX-License-Identifier: MIT
// Files for the window tests: profiles made to measure, what a save should make of them, and
// writing and reading back any file's bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTest>

inline constexpr int kProfileSize = 1024;

// A profile with the given style byte and plate bytes; every other byte follows a pattern, so
// that a byte written in the wrong place shows.
inline QByteArray Profile(quint8 style, const QByteArray& plate, int size = kProfileSize) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 37 + 11) % 253 + 1);
    }
    if (size > 12) {
        bytes[12] = static_cast<char>(style);
    }
    for (int i = 0; i < 8 && 308 + i < size; ++i) {
        bytes[308 + i] = i < plate.size() ? plate[i] : '\0';
    }
    return bytes;
}

// What a save makes of `before`: the style byte (unless the style is unknown) and the eight
// plate bytes, nothing else.
inline QByteArray Patched(QByteArray before, int style, const QByteArray& plate) {
    if (style >= 0) {
        before[12] = static_cast<char>(style);
    }
    for (int i = 0; i < 8; ++i) {
        before[308 + i] = i < plate.size() ? plate[i] : '\0';
    }
    return before;
}

inline void WriteFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes.data(), bytes.size()), bytes.size());
    QVERIFY(file.commit());
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
