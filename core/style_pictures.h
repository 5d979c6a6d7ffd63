// SPDX-License-Identifier: MIT
// The driver-style pictures: which picture shows a style (an embedded one, or for the custom
// suits 25 to 32 a picture file beside the program) and loading it as a bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace quellory {

enum class PictureKind { CustomSuit, Embedded };

// Kind CustomSuit: Name is the style in decimal and the file is <suitsDir><Name>.jpg.
// Kind Embedded: Name is the resource name, "DRIVER" and two hex digits, or "QLRLOGO".
struct PictureSource {
    PictureKind Kind;
    std::string Name;
};

// A decoded bitmap, rows top to bottom.
struct Picture {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgb; // Width * Height * 3 bytes, R G B
};

// A picture that cannot be found, opened or decoded. what() is the program's message in
// English; Text is that message before its %1, %2, ... were filled in with Arguments, by which
// the window finds it in the user's language (core/program_text.h). Reason says why in the
// system's or the decoder's own words and names the file, for the error box's informative text;
// it is UTF-8.
struct PictureError : std::runtime_error {
    explicit PictureError(std::string text, std::vector<std::string> arguments = {},
                          std::string reason = {});

    std::string Text;
    std::vector<std::string> Arguments;
    std::string Reason;
};

// The size a picture is shown at, in pixels. A picture larger than that is decoded at the
// smallest of the decoder's scales (1/8 to 8/8) that still covers it, which costs far less
// than decoding every pixel only to shrink them away; a side of 0 means the picture's own.
struct ShownSize {
    int Width = 0, Height = 0;
};

// The driver styles the program knows and has a picture of: 0 to kLastStyle.
inline constexpr int kLastStyle = 33;

// The custom-suit folder of the program at `executable`: data/custom_suits/ beside it, with a
// trailing separator. A relative `executable` is taken from the current working directory
// once, here; the result does not depend on it later.
std::filesystem::path SuitsDirFor(const std::filesystem::path& executable);

// Makes the custom-suit folder when it is missing and tells whether this user can add pictures
// to it; `error` says why not. The system is asked by adding an empty file and removing it
// again, so that permission bits, access control lists and read-only drives all have their say.
bool PrepareSuitsDir(const std::filesystem::path& suitsDir, std::error_code& error);

// Whether a custom suit picture file exists for `style`; never for styles outside 25..32.
bool HasCustomSuit(const std::filesystem::path& suitsDir, int style);

// The picture that shows `style`: its custom suit when there is one, the logo for a style
// outside 0..33, otherwise its embedded picture.
PictureSource PictureFor(const std::filesystem::path& suitsDir, int style);

// Decodes the picture anew on every call; throws PictureError.
Picture LoadPicture(const std::filesystem::path& suitsDir, const PictureSource& source);

// A decoded bitmap as the window shows it: one 32-bit word per pixel, 0xFFRRGGBB in the
// machine's byte order, the layout of QImage::Format_RGB32, so that it is shown without
// converting it. Rows top to bottom.
struct PicturePixels {
    int Width = 0, Height = 0;
    std::size_t Stride = 0;               // bytes from the start of one row to the next
    std::unique_ptr<std::uint8_t[]> Data; // Height * Stride bytes
};

// LoadPicture for the window: in its pixel words, decoded for the size it is shown at.
PicturePixels LoadPicturePixels(const std::filesystem::path& suitsDir, const PictureSource& source,
                                ShownSize shown = {});

} // namespace quellory
