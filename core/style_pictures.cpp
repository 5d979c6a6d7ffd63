// SPDX-License-Identifier: MIT
// Choosing and loading the picture of a driver style.
#include "core/style_pictures.h"

#include "core/embedded_resources.h"
#include "core/file_error.h"
#include "core/jpeg_decoder.h"
#include "core/native_file.h"
#include "core/program_text.h"

#include <random>
#include <system_error>

namespace quellory {

namespace {

namespace fs = std::filesystem;

constexpr int kFirstCustomSuit = 25;
constexpr int kLastCustomSuit = 32;
constexpr const char* kPictureType = "JPEG";

fs::path CustomSuitFile(const fs::path& suitsDir, const std::string& name) {
    return suitsDir / (name + ".jpg");
}

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Runs `decode` on the JPEG data of `source`; a custom suit file is closed again when it
// returns or throws, and a failure names the file.
template <typename DecodeFn>
auto Load(const fs::path& suitsDir, const PictureSource& source, DecodeFn decode) {
    if (source.Kind == PictureKind::CustomSuit) {
        const fs::path file = CustomSuitFile(suitsDir, source.Name);
        std::error_code error;
        const detail::FilePtr stream = detail::OpenForReading(file, error);
        if (!stream)
            throw PictureError(QUELLORY_TRANSLATE_NOOP("PictureError", "Cannot open file \"%1\"."),
                               {Utf8(file)}, ReasonText(error));
        try {
            return decode(JpegInput(stream.get()));
        } catch (PictureError& failure) {
            failure.Reason =
                failure.Reason.empty() ? Utf8(file) : failure.Reason + "\n" + Utf8(file);
            throw;
        }
    }
    const auto bytes = FindEmbeddedResource(kPictureType, source.Name);
    if (!bytes)
        throw PictureError(QUELLORY_TRANSLATE_NOOP("PictureError", "Resource %1 not found"),
                           {source.Name});
    return decode(JpegInput(*bytes));
}

} // namespace

PictureError::PictureError(std::string text, std::vector<std::string> arguments, std::string reason)
    : std::runtime_error(FormatText(text, arguments)), Text(std::move(text)),
      Arguments(std::move(arguments)), Reason(std::move(reason)) {}

fs::path SuitsDirFor(const fs::path& executable) {
    std::error_code error;
    fs::path program = fs::absolute(executable, error);
    if (error)
        program = executable;
    // Error messages show the folder to players: in the system's own separators, also when
    // the executable's path came with slashes (Qt gives it so on Windows).
    fs::path suitsDir = program.parent_path() / "data" / "custom_suits" / "";
    return suitsDir.make_preferred();
}

bool PrepareSuitsDir(const fs::path& suitsDir, std::error_code& error) {
    fs::create_directories(suitsDir, error);
    if (error)
        return false;
    // A name no picture has, and another should a file of that name be there already.
    std::random_device random;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const fs::path probe = suitsDir / (".quellory-" + std::to_string(random()) + ".tmp");
        // Closed at once: Windows removes no file that is open.
        const bool created =
            detail::CreateExclusive(probe, fs::perms::owner_read | fs::perms::owner_write, error) !=
            nullptr;
        if (created) {
            std::error_code ignored;
            fs::remove(probe, ignored);
            return true;
        }
        if (error != std::errc::file_exists)
            return false;
    }
    return false;
}

bool HasCustomSuit(const fs::path& suitsDir, int style) {
    if (style < kFirstCustomSuit || style > kLastCustomSuit)
        return false;
    std::error_code error;
    return fs::is_regular_file(CustomSuitFile(suitsDir, std::to_string(style)), error);
}

PictureSource PictureFor(const fs::path& suitsDir, int style) {
    if (HasCustomSuit(suitsDir, style))
        return {PictureKind::CustomSuit, std::to_string(style)};
    if (style < 0 || style > kLastStyle)
        return {PictureKind::Embedded, "QLRLOGO"};
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string name = "DRIVER";
    name += kHexDigits[style / 16];
    name += kHexDigits[style % 16];
    return {PictureKind::Embedded, name};
}

Picture LoadPicture(const fs::path& suitsDir, const PictureSource& source) {
    return Load(suitsDir, source, [](JpegInput input) { return DecodeJpeg(input); });
}

PicturePixels LoadPicturePixels(const fs::path& suitsDir, const PictureSource& source,
                                ShownSize shown) {
    return Load(suitsDir, source,
                [shown](JpegInput input) { return DecodeJpegPixels(input, shown); });
}

} // namespace quellory
