// SPDX-License-Identifier: MIT
// The libjpeg-turbo decoder behind DecodeJpeg. The library leaves through longjmp on errors, so
// every library call sits in one function whose frame holds no C++ object with a destructor;
// the output buffer belongs to the caller's frame.
#include "core/jpeg_decoder.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <jpeglib.h>
#include <new>
#include <string>

namespace quellory {

namespace {

struct ErrorManager {
    jpeg_error_mgr Library; // first member: libjpeg's pointer to it is a pointer to this
    std::jmp_buf Jump;
    int Code;
};

[[noreturn]] void Fail(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->Code = info->err->msg_code;
    std::longjmp(errors->Jump, 1);
}

// libjpeg reports missing or damaged data (a truncated file, a bad Huffman code, a stray
// marker) as a warning and carries on with made-up pixels. Shown to the user, that is garbage
// passed off as the picture, so a warning fails the decode with its code. Trace messages
// (levels above 0) are ignored.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0)
        Fail(info);
}

void Discard(j_common_ptr) {}

// Called once the size is known; returns where the rows go, or null when memory is short.
// It runs while a longjmp may still come, so it must not throw.
using AllocateFn = std::uint8_t* (*)(void* owner, int width, int height,
                                     std::size_t stride) noexcept;

enum class Outcome { Decoded, LibraryError, TooLarge, OutOfMemory };

struct Job {
    const JpegInput* Input;
    J_COLOR_SPACE Space;
    int BytesPerPixel;
    AllocateFn Allocate;
    void* Owner;
    int Code = 0;
    unsigned Width = 0, Height = 0;
};

// libjpeg hands out a few rows per call at most; asking for a batch saves calls.
constexpr JDIMENSION kRowsPerCall = 16;

Outcome Run(Job& job) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.Library);
    errors.Library.error_exit = Fail;
    errors.Library.emit_message = OnMessage;
    errors.Library.output_message = Discard;
    if (setjmp(errors.Jump) != 0) {
        jpeg_destroy_decompress(&info);
        job.Code = errors.Code;
        return Outcome::LibraryError;
    }
    jpeg_create_decompress(&info);
    if (job.Input->File != nullptr)
        jpeg_stdio_src(&info, job.Input->File);
    else
        jpeg_mem_src(&info, job.Input->Bytes.data(),
                     static_cast<unsigned long>(job.Input->Bytes.size()));
    jpeg_read_header(&info, TRUE);
    job.Width = info.image_width;
    job.Height = info.image_height;
    if (info.image_width > kMaxPictureSide || info.image_height > kMaxPictureSide) {
        jpeg_destroy_decompress(&info);
        return Outcome::TooLarge;
    }
    info.out_color_space = job.Space;
    jpeg_start_decompress(&info);

    const std::size_t stride = std::size_t{info.output_width} * job.BytesPerPixel;
    std::uint8_t* const pixels = job.Allocate(job.Owner, static_cast<int>(info.output_width),
                                              static_cast<int>(info.output_height), stride);
    if (pixels == nullptr) {
        jpeg_destroy_decompress(&info);
        return Outcome::OutOfMemory;
    }
    JSAMPROW rows[kRowsPerCall];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION count = std::min(kRowsPerCall, info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = pixels + (first + i) * stride;
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Outcome::Decoded;
}

void Decode(Job& job) {
    switch (Run(job)) {
    case Outcome::Decoded:
        return;
    case Outcome::LibraryError:
        throw PictureError("JPEG error #" + std::to_string(job.Code));
    case Outcome::TooLarge:
        throw PictureError("The picture is too large: " + std::to_string(job.Width) + " x " +
                           std::to_string(job.Height) + " pixels, at most " +
                           std::to_string(kMaxPictureSide) + " x " +
                           std::to_string(kMaxPictureSide) + " are shown");
    case Outcome::OutOfMemory:
        throw std::bad_alloc();
    }
}

// The libjpeg output space that puts 0xFFRRGGBB words into memory in this machine's order.
constexpr J_COLOR_SPACE kRgb32Space =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

} // namespace

Picture DecodeJpeg(JpegInput input) {
    Picture picture;
    Job job{&input, JCS_EXT_RGB, 3,
            [](void* owner, int width, int height, std::size_t stride) noexcept -> std::uint8_t* {
                auto& target = *static_cast<Picture*>(owner);
                try {
                    target.Rgb.resize(stride * static_cast<std::size_t>(height));
                } catch (...) {
                    return nullptr;
                }
                target.Width = width;
                target.Height = height;
                return target.Rgb.data();
            },
            &picture};
    Decode(job);
    return picture;
}

void DecodeJpegPixels(JpegInput input, PixelLayout layout, PicturePixels& pixels) {
    const bool rgb24 = layout == PixelLayout::Rgb24;
    if (pixels.Layout != layout)
        pixels.Data.reset();
    pixels.Layout = layout;
    Job job{&input, rgb24 ? JCS_EXT_RGB : kRgb32Space, rgb24 ? 3 : 4,
            [](void* owner, int width, int height, std::size_t stride) noexcept -> std::uint8_t* {
                auto& target = *static_cast<PicturePixels*>(owner);
                if (target.Data == nullptr || target.Width != width || target.Height != height) {
                    // No zero fill: the decoder writes every byte.
                    target.Data.reset(new (std::nothrow)
                                          std::uint8_t[stride * static_cast<std::size_t>(height)]);
                }
                target.Width = width;
                target.Height = height;
                target.Stride = stride;
                return target.Data.get();
            },
            &pixels};
    Decode(job);
}

PicturePixels DecodeJpegPixels(JpegInput input, PixelLayout layout) {
    PicturePixels pixels;
    DecodeJpegPixels(input, layout, pixels);
    return pixels;
}

} // namespace quellory
