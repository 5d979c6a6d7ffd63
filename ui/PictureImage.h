// SPDX-License-Identifier: MIT
// A picture the core decoded, as an image Qt can show without converting or copying it.
#pragma once

#include "core/style_pictures.h"

#include <QImage>

// The decoder's words are already in the layout of QImage::Format_RGB32: the image takes over
// the buffer as it is and frees it when the last copy of the image goes.
QImage ImageOf(quellory::PicturePixels pixels);
