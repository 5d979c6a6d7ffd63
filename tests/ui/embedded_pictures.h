// SPDX-License-Identifier: MIT
// The program's embedded pictures for the window tests: their bytes, to stand in for a custom
// suit file, and their pixels as the core decodes them, to compare with what the preview shows.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The bytes of an embedded picture; empty, after a test failure, when there is none.
QByteArray EmbeddedBytes(const char* name);

// An embedded picture as the core decodes it; a null image, after a test failure, when it
// cannot be loaded.
QImage Embedded(const QString& name);
