// SPDX-License-Identifier: MIT
// The yardstick of the picture benchmarks: libjpeg-turbo on its own, with nothing of ours.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <span>
#include <vector>

// The least any program must do to have the picture: libjpeg-turbo decoding it to RGB
// triplets in a buffer that already exists. The pictures measured are sound, so libjpeg's own
// error exit is good enough here. `eighths` is the decoder's scale, whole by default.
inline void DecodeBare(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& rgb,
                       unsigned eighths = 8) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    info.scale_num = eighths;
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t{info.output_width} * 3;
    rgb.resize(stride * info.output_height);
    constexpr JDIMENSION kRowsPerCall = 16;
    JSAMPROW rows[kRowsPerCall];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION count = std::min(kRowsPerCall, info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = rgb.data() + (first + i) * stride;
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}
