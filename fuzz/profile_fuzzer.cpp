// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the profile reader as a file, then saves what was read to a new
// copy, checking that the fields stay in range and the copy differs only in the two fields.
#include "core/profile_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path& WorkDir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "quellory-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool InPatchedRange(std::size_t offset) {
    return offset == 12 || (offset >= 308 && offset < 316);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path loaded = WorkDir() / "loaded.ply";
    const fs::path copy = WorkDir() / "copy.ply";
    {
        std::ofstream out(loaded, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fs::remove(copy);

    const auto fields = quellory::ReadProfile(loaded);
    Check(fields.has_value());
    Check(fields->DriverStyle >= -1 && fields->DriverStyle <= 33);
    Check(fields->NumberPlate.size() <= 8);
    Check(fields->NumberPlate.find('\0') == std::string::npos);

    // Save a changed style so that the style byte is written whenever it was known.
    quellory::ProfileFields changed = *fields;
    if (changed.DriverStyle >= 0)
        changed.DriverStyle = 33 - changed.DriverStyle;
    Check(quellory::WriteProfile(copy, loaded, changed));

    const auto before = ReadAll(loaded);
    const auto after = ReadAll(copy);
    Check(before.size() == size);
    Check(after.size() == std::max<std::size_t>(size, 316));
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::uint8_t original = i < size ? data[i] : 0;
        if (!InPatchedRange(i))
            Check(after[i] == original);
    }
    // An unknown style leaves byte 12 alone; in a file too short to have one, the zeros that
    // extend it up to the plate make it style 0.
    const int expectedStyle = changed.DriverStyle >= 0 ? changed.DriverStyle : size > 12 ? -1 : 0;
    const auto reread = quellory::ReadProfile(copy);
    Check(reread && reread->DriverStyle == expectedStyle &&
          reread->NumberPlate == changed.NumberPlate);
    return 0;
}
