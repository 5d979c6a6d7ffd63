// SPDX-License-Identifier: MIT
// The libjpeg-turbo decoder behind DecodeJpeg. The library leaves through longjmp on errors, so
// every library call sits in one function whose frame holds no C++ object with a destructor;
// the output buffer belongs to the caller's frame.
#include "core/jpeg_decoder.h"

#include "core/file_error.h"
#include "core/jpeg_scans.h"
#include "core/native_file.h"
#include "core/program_text.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <jpeglib.h>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>

namespace quellory {

namespace {

enum class Outcome { Decoded, LibraryError, TooLarge, TooManyScans, OutOfMemory };

struct ErrorManager {
    jpeg_error_mgr Library; // first member: libjpeg's pointer to it is a pointer to this
    std::jmp_buf Jump;
    Outcome Failure;
    int Code;
    char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Fail(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->Failure = Outcome::LibraryError;
    errors->Code = info->err->msg_code;
    info->err->format_message(info, errors->Message);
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

// Called between the rows of every pass, including the passes that only read scans in.
void CountScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
        auto* errors = reinterpret_cast<ErrorManager*>(info->err);
        errors->Failure = Outcome::TooManyScans;
        std::longjmp(errors->Jump, 1);
    }
}

// Called once the size is known; returns where the rows go, or null when memory is short.
// It runs while a longjmp may still come, so it must not throw.
using AllocateFn = std::uint8_t* (*)(void* owner, int width, int height,
                                     std::size_t stride) noexcept;

struct Job {
    J_COLOR_SPACE Space;
    int BytesPerPixel;
    ShownSize Shown;
    AllocateFn Allocate;
    void* Owner;
    std::span<const std::uint8_t> Data{};
    int Code = 0;
    char Message[JMSG_LENGTH_MAX] = {};
    unsigned Width = 0, Height = 0;
};

// libjpeg hands out a few rows per call at most; asking for a batch saves calls.
constexpr JDIMENSION kRowsPerCall = 16;

// The smallest scale in eighths at which the output still covers what is shown, or the whole
// picture where it is smaller than that.
void ChooseScale(jpeg_decompress_struct& info, ShownSize shown) {
    const auto wanted = [](JDIMENSION own, int side) {
        return side > 0 ? std::min(own, static_cast<JDIMENSION>(side)) : own;
    };
    const JDIMENSION width = wanted(info.image_width, shown.Width);
    const JDIMENSION height = wanted(info.image_height, shown.Height);
    info.scale_denom = 8;
    for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num) {
        jpeg_calc_output_dimensions(&info);
        if (info.output_width >= width && info.output_height >= height)
            return;
    }
}

// CMYK as Adobe's programs write it is stored inverted (0 is full ink); plain CMYK is not.
void CmykToRgb(const JSAMPLE* cmyk, std::uint8_t* out, JDIMENSION width, J_COLOR_SPACE space,
               bool inverted) {
    int red = 0, green = 1, blue = 2, step = 3;
    if (space != JCS_EXT_RGB) {
        step = 4;
        if (space == JCS_EXT_BGRX) {
            red = 2;
            blue = 0;
        } else { // JCS_EXT_XRGB
            red = 1;
            green = 2;
            blue = 3;
        }
    }
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, out += step) {
        // How much of the paper each ink leaves showing: 255 where there is none of it.
        const auto paper = [&](int i) {
            return inverted ? cmyk[i] : 255 - cmyk[i];
        };
        const int black = paper(3);
        out[red] = static_cast<std::uint8_t>((paper(0) * black + 127) / 255);
        out[green] = static_cast<std::uint8_t>((paper(1) * black + 127) / 255);
        out[blue] = static_cast<std::uint8_t>((paper(2) * black + 127) / 255);
        if (step == 4)
            out[space == JCS_EXT_BGRX ? 3 : 0] = 0xFF;
    }
}

Outcome Run(Job& job) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&errors.Library);
    errors.Library.error_exit = Fail;
    errors.Library.emit_message = OnMessage;
    errors.Library.output_message = Discard;
    progress.progress_monitor = CountScans;
    if (setjmp(errors.Jump) != 0) {
        jpeg_destroy_decompress(&info);
        job.Code = errors.Code;
        std::copy(std::begin(errors.Message), std::end(errors.Message), job.Message);
        return errors.Failure;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxDecoderMemory;
    info.progress = &progress;
    jpeg_mem_src(&info, job.Data.data(), static_cast<unsigned long>(job.Data.size()));
    jpeg_read_header(&info, TRUE);
    job.Width = info.image_width;
    job.Height = info.image_height;
    if (info.image_width > kMaxPictureSide || info.image_height > kMaxPictureSide) {
        jpeg_destroy_decompress(&info);
        return Outcome::TooLarge;
    }
    // libjpeg turns YCCK into CMYK but neither into RGB: that last step is ours.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : job.Space;
    ChooseScale(info, job.Shown);
    jpeg_start_decompress(&info);

    const std::size_t stride = std::size_t{info.output_width} * job.BytesPerPixel;
    std::uint8_t* const pixels = job.Allocate(job.Owner, static_cast<int>(info.output_width),
                                              static_cast<int>(info.output_height), stride);
    if (pixels == nullptr) {
        jpeg_destroy_decompress(&info);
        return Outcome::OutOfMemory;
    }
    // CMYK rows go through a buffer of the library's, which it frees itself on every path.
    JSAMPARRAY cmykRows =
        cmyk ? info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                      info.output_width * 4, kRowsPerCall)
             : nullptr;
    JSAMPROW rows[kRowsPerCall];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION count = std::min(kRowsPerCall, info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = cmyk ? cmykRows[i] : pixels + (first + i) * stride;
        const JDIMENSION read = jpeg_read_scanlines(&info, rows, count);
        for (JDIMENSION i = 0; cmyk && i < read; ++i)
            CmykToRgb(cmykRows[i], pixels + (first + i) * stride, info.output_width, job.Space,
                      info.saw_Adobe_marker != 0);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Outcome::Decoded;
}

// What the user reads when a picture does not fit into memory; the reason is the system's.
PictureError NotEnoughMemory() {
    return PictureError(
        QUELLORY_TRANSLATE_NOOP("PictureError", "There is not enough memory to show the picture"),
        {}, ReasonText(std::make_error_code(std::errc::not_enough_memory)));
}

void Throw(const Job& job, Outcome outcome) {
    switch (outcome) {
    case Outcome::Decoded:
        return;
    case Outcome::LibraryError:
        throw PictureError(QUELLORY_TRANSLATE_NOOP("PictureError", "JPEG error #%1"),
                           {std::to_string(job.Code)}, job.Message);
    case Outcome::TooLarge:
        throw PictureError(
            QUELLORY_TRANSLATE_NOOP("PictureError",
                                    "The picture is too large: %1 x %2 pixels, at most %3 x %3 "
                                    "are shown"),
            {std::to_string(job.Width), std::to_string(job.Height),
             std::to_string(kMaxPictureSide)});
    case Outcome::TooManyScans:
        throw PictureError(
            QUELLORY_TRANSLATE_NOOP(
                "PictureError", "The picture has more than %1 scans, more than any picture needs"),
            {std::to_string(kMaxScans)});
    case Outcome::OutOfMemory:
        throw NotEnoughMemory();
    }
}

// Whether `jpeg` has more scans than any picture needs. Every scan is a pass over the whole
// picture: such a file is refused before the first.
bool HasTooManyScans(std::span<const std::uint8_t> jpeg) {
    return detail::CountScansUpTo(jpeg, kMaxScans) > kMaxScans;
}

// The rest of the file, read into one allocation of the size its open handle gives: a file
// larger than kMaxJpegFileSize is refused before a byte of it is read. The bytes come in pieces
// that double in size, and the reading stops early, with what has come in, once that holds
// too many scans: a large file of many small scans then costs no more than a small one.
std::span<const std::uint8_t> ReadRest(std::FILE* file, std::unique_ptr<std::uint8_t[]>& bytes) {
    std::error_code error;
    const std::optional<std::uint64_t> size = detail::BytesLeft(file, error);
    if (!size)
        throw PictureError(
            QUELLORY_TRANSLATE_NOOP("PictureError", "The picture file cannot be read"), {},
            ReasonText(error));
    if (*size > kMaxJpegFileSize)
        throw PictureError(
            QUELLORY_TRANSLATE_NOOP("PictureError", "The picture file is larger than %1 MB"),
            {std::to_string(kMaxJpegFileSize / (1024 * 1024))});
    const auto wanted = static_cast<std::size_t>(*size);
    bytes = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
    std::size_t count = 0;
    for (std::size_t piece = 64 * 1024; count < wanted; piece *= 2) {
        const std::size_t asked = std::min(piece, wanted - count);
        const std::size_t read = std::fread(bytes.get() + count, 1, asked, file);
        count += read;
        if (std::ferror(file) != 0)
            throw PictureError(
                QUELLORY_TRANSLATE_NOOP("PictureError", "The picture file cannot be read"), {},
                ReasonText(LastSystemError()));
        // A file that became shorter meanwhile gives what it still holds.
        if (read < asked || HasTooManyScans({bytes.get(), count}))
            break;
    }
    return {bytes.get(), count};
}

void Decode(JpegInput input, Job& job) {
    // A picture too large for the memory left is refused like any other that cannot be shown.
    try {
        std::unique_ptr<std::uint8_t[]> fileBytes;
        job.Data = input.File != nullptr ? ReadRest(input.File, fileBytes) : input.Bytes;
        if (HasTooManyScans(job.Data))
            Throw(job, Outcome::TooManyScans);
        Throw(job, Run(job));
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory();
    }
}

// The libjpeg output space that puts 0xFFRRGGBB words into memory in this machine's order.
constexpr J_COLOR_SPACE kRgb32Space =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

} // namespace

Picture DecodeJpeg(JpegInput input, ShownSize shown) {
    Picture picture;
    Job job{JCS_EXT_RGB, 3, shown,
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
    Decode(input, job);
    return picture;
}

PicturePixels DecodeJpegPixels(JpegInput input, ShownSize shown) {
    PicturePixels pixels;
    Job job{kRgb32Space, 4, shown,
            [](void* owner, int width, int height, std::size_t stride) noexcept -> std::uint8_t* {
                auto& target = *static_cast<PicturePixels*>(owner);
                // No zero fill: the decoder writes every byte.
                target.Data.reset(new (std::nothrow)
                                      std::uint8_t[stride * static_cast<std::size_t>(height)]);
                target.Width = width;
                target.Height = height;
                target.Stride = stride;
                return target.Data.get();
            },
            &pixels};
    Decode(input, job);
    return pixels;
}

} // namespace quellory
