// SPDX-License-Identifier: MIT
// The embedded pictures, read and decoded through the core as the program does.
#include "embedded_pictures.h"

#include "core/embedded_resources.h"
#include "core/style_pictures.h"

#include <QTest>

QByteArray EmbeddedBytes(const char* name) {
    // Looks the name up among the embedded resources of type "JPEG".
    const auto bytes = quellory::FindEmbeddedResource("JPEG", name);
    if (!bytes) {
        // qFail records the failure but does not return from the caller's test function, so the
        // caller goes on with an empty array.
        QTest::qFail(qPrintable(QStringLiteral("no embedded picture %1").arg(name)), __FILE__,
                     __LINE__);
        return {};
    }
    // The QByteArray constructor copies the bytes.
    return QByteArray(reinterpret_cast<const char*>(bytes->data()),
                      static_cast<qsizetype>(bytes->size()));
}

QImage Embedded(const QString& name) {
    try {
        const quellory::Picture picture =
            quellory::LoadPicture({}, {quellory::PictureKind::Embedded, name.toStdString()});
        // Each pixel takes 3 bytes, so a row of width 10 spans 30 bytes. The wrapping QImage does
        // not own picture.Rgb, but convertToFormat returns a new image that does, so the result
        // outlives picture.
        return QImage(picture.Rgb.data(), picture.Width, picture.Height, picture.Width * 3,
                      QImage::Format_RGB888)
            .convertToFormat(QImage::Format_RGB32);
    } catch (const quellory::PictureError& error) {
        // A decoding error is recorded as a test failure, and the caller gets a null image.
        QTest::qFail(error.what(), __FILE__, __LINE__);
        return {};
    }
}
